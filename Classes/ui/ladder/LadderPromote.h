#pragma once

#include "ui/BaseUI.h"

class LadderMainUI;

/// The full-screen effect of a new league, or of a league's star stones received. The first touch removes it.
class LadderPromote : public BaseUI {
public:
    static LadderPromote* create() { return engine::make<LadderPromote>(); }
    bool init() override;
    void onEnter() override;
    bool handleTouchBegan(const engine::Touch& touch) override;

    LadderMainUI* getLadderMainUI() const { return hub_; }
    void setLadderMainUI(LadderMainUI* hub) { hub_ = hub; }

    /// For a server league, 1 to 7.
    void showPromoteEffect(int group);
    void showGetRewardEffect(int count);
    void setScreenAdapte() { fitToWindow(); }

private:
    void close();

    LadderMainUI* hub_ = nullptr;
    int count_ = 0;
};
