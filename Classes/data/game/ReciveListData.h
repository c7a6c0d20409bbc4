/*
 * Collects mail receivers in arrival order and keeps duplicates, so a fresh list needs clearVector
 * first.
 */
#pragma once

#include <vector>

#include "data/record/SocialRecords.h"

/// The people that a mail can be addressed to.
class ReciveListData {
public:
    void addReciveMessageInfo(const VQNet::ReciveListData& wire) {
        receivers_.push_back(ReciveMessage::fromWire(wire));
    }
    void clearVector() { receivers_.clear(); }
    const std::vector<ReciveMessage>& getItemVector() const { return receivers_; }

    const std::vector<ReciveMessage>& getmailMessageVector() const { return receivers_; }
    // Replaces the whole list, where addReciveMessageInfo extends it.
    void setmailMessageVector(std::vector<ReciveMessage> value) { receivers_ = std::move(value); }

private:
    std::vector<ReciveMessage> receivers_;
};
