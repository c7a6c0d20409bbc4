#pragma once

#include "net/data/Legion.pb.h"
#include "net/data/Mail.pb.h"
#include "server/core/Player.h"

namespace standin {

/// Puts a legion mail from `sender` into the reader's inbox and tells the reader.
void fileLegionMail(Player reader, Player sender, const VQNet::LegionInfoData& legion, const std::string& content);
/// Files the report of a battle that the player fought as the attacker, unread and of now, and tells the player.
void fileAttackReport(Player player, VQNet::MailData report);
/// The same for a battle that the player's base was attacked in.
void fileDefenceReport(Player player, VQNet::MailData report);

}  // namespace standin
