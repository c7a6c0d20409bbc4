#pragma once

struct LegionInfoMessage;
namespace VQNet {
class CGApplyLegionData;
}

/// What a tap on a legion's join button comes to, checked in this order: the player's own legion, prestige, a full
/// legion, a legion that takes no one.
struct JoinAnswer {
    /// The text id of the tip that refuses the join, or null.
    const char* refusal = nullptr;
    /// Whether the application goes out; a legion of an unknown kind takes none and says nothing.
    bool send = false;
    /// Whether it waits for an officer, so that the lists stay as they are.
    bool needsApproval = false;
};

JoinAnswer answerToJoin(const LegionInfoMessage& legion);
VQNet::CGApplyLegionData applicationFor(const LegionInfoMessage& legion);
