/*
 * Declares a screen that reads a new name, checks its length and handles the server's answer.
 */
#pragma once

#include "ui/BaseUI.h"

namespace VQNet {
class GCAlterCharacterNameData;
}

/// Where a new player names the commander, during the tutorial.
class RenameUI : public BaseUI {
public:
    // Both limits are inclusive and count bytes; the upper one also caps the input box.
    static constexpr int kMinBytes = 3;
    static constexpr int kMaxBytes = 20;
    static constexpr int kErrorTag = 111;

    static RenameUI* create() { return engine::make<RenameUI>(); }
    bool init() override;

    static bool isAcceptable(const std::string& name);

private:
    void renameCallback();
    void renameFinish(const VQNet::GCAlterCharacterNameData& reply);

    Layout layout_;
    engine::EditBox* nameBox_ = nullptr;
};
