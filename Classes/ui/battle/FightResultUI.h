#pragma once

#include <cstdint>

#include "ui/BaseUI.h"

class GameUI;

enum class FightResultState : int { Win = 0, Lose = 1 };

/// Closes a battle: victory or defeat, the gains, the commander's experience filling up, and the troops lost, which it
/// also takes out of the player's army.
class FightResultUI : public BaseUI {
public:
    static FightResultUI* create() { return engine::make<FightResultUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host);
    void initData(FightResultState state);

    /// One step of the experience animation.
    void changeExp(float dt);
    /// Whether the experience animation runs.
    bool isExpAnimating() const { return isScheduled(&FightResultUI::changeExp); }
    int64_t getShownExp() const { return current_; }
    int64_t getExpThreshold() const { return threshold_; }

private:
    void setBackButton();
    /// The tutorial's arrow and touch window on the back button.
    void guideToBackButton();
    void setText();
    void setLostItem(bool won);
    void addGains();
    void addGainItem(int slot, const std::string& icon, int64_t value, int quality, float scale);
    void setExperience(bool won);
    void showExpBar();
    void setLostTroops();
    /// Shrinks the window of a lost battle to its lines, the defeat line being `failHeight` high.
    void fitDefeatWindow(float failHeight);
    void setBackCallback();

    Layout layout_;
    engine::Weak<GameUI> host_;
    int64_t start_ = 0;
    int64_t current_ = 0;
    int64_t threshold_ = 0;
    int64_t target_ = 0;
    int64_t gain_ = 0;
    int ticks_ = 0;
    bool levelUpPending_ = false;
    bool atCap_ = false;
};
