#pragma once

#include <vector>

#include "data/record/RewardRecords.h"
#include "ui/item/ItemPopup.h"

namespace engine {
class EditBox;
}

namespace VQNet {
class GCReceiveCodeData;
}

/// Takes a gift code and, once the server grants it, lists what it gave. The settings open and remove it.
class KeyUI : public ItemPopup {
public:
    static constexpr int kMostCharacters = 100;

    static KeyUI* create() { return engine::make<KeyUI>(); }
    void initData();
    void setButton();

    /// The lines of a granted code: the currencies that are not 0, then the items.
    static std::vector<GetItemData> rewardLines(const VQNet::GCReceiveCodeData& reply);

    /// Only the close buttons close it: a stray touch does nothing.
    bool handleTouchBegan(const engine::Touch& touch) override;

private:
    void CloseCallback();
    void sendCallback();
    void sendHandleCallback(const VQNet::GCReceiveCodeData& reply);
    void addGetItem();

    std::vector<GetItemData> lines_;
    engine::EditBox* box_ = nullptr;
};
