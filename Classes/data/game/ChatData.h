#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/record/SocialRecords.h"

namespace VQNet {
class GCOpenChatPanelData;
}  // namespace VQNet

/// The world and legion chat, newest line first, and the emoticons.
class ChatData {
public:
    /// Puts the line into the queue of its channel.
    void addChatMessageInfo(const VQNet::GCChatMsgData& line);
    void addWorldMsgInfo(const VQNet::GCChatMsgData& line) { world_.push_front(ChatMessage::fromWire(line)); }
    void addArmyMsgInfo(const VQNet::GCChatMsgData& line) { legion_.push_front(ChatMessage::fromWire(line)); }
    void clearAllDeque();
    const std::deque<ChatMessage>& getWorldMsgDeque() const { return world_; }
    const std::deque<ChatMessage>& getArmyMsgDeque() const { return legion_; }

    void setChatLegionInfo(const VQNet::GCOpenChatPanelData& panel);
    void setNewLegionInfo(const LegionInfoMessage& legion) { legionInfo_ = {legion, legion.level, legion.name}; }
    const ChatLegionInfo& getChatLegionInfo() const { return legionInfo_; }

    /// The ten emoticons, "&&00" to "&&09".
    static const std::vector<ExpressionInfo>& getExpressionVector();
    /// Empty for an unknown code.
    static std::string getNormalImagePath(const std::string& code);
    static std::string getSelectedImagePath(const std::string& code);

private:
    std::deque<ChatMessage> world_;
    std::deque<ChatMessage> legion_;
    ChatLegionInfo legionInfo_;
};
