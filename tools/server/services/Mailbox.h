#pragma once

#include "net/data/Legion.pb.h"
#include "server/core/Player.h"

namespace standin {

/// Puts a legion mail from `sender` into the reader's inbox and tells the reader.
void fileLegionMail(Player reader, Player sender, const VQNet::LegionInfoData& legion, const std::string& content);

}  // namespace standin
