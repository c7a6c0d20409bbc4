#pragma once

#include "ui/BaseUI.h"

class GameUI;
class TipDialogUI;
struct WantedTargetInfo;
namespace VQNet {
class GCBuyWantedData;
class GCGainWantedRewardData;
class GCRefreshWantedData;
class GCVisitHumanData;
class WantedInfoData;
}  // namespace VQNet

/// The bounty: the target, its stars and reward, and the challenge, claim, redraw and buy-a-challenge actions.
class WantedUI : public BaseUI {
public:
    static constexpr engine::Size kDesign{1136, 640};

    static WantedUI* create() { return engine::make<WantedUI>(); }
    bool init() override;

    void setGameUIDelegate(GameUI* host) { host_ = host; }
    /// Shows the bounty store's target.
    void updateWantedContent();
    void initBuyPanel();
    void setBuyPanel(bool open);

private:
    /// Darkens the board behind the buy panel while the panel is open.
    void shadeBehindBuyPanel();
    void showRefreshButton(const WantedTargetInfo& target);
    void chanllegeTouchCallback();
    void receiveRewardTouchCallback();
    void refreshTouchCallback();
    /// Asks before a refresh that costs star stones. The refresh button sends at once, so nothing asks yet.
    void openRefreshDialog(int cost);
    void refreshUseMoneyConfirm();
    void refreshUseMoneyCancel();
    void addTimeBtnCallback(engine::TouchEvent event);
    void buyOkBtnClk();
    void buyCancelBtnClk();
    void closeTouchCallback();
    /// A reply's target replaces the stored one, and the HUD's reminder follows its challenges.
    void takeTarget(const VQNet::WantedInfoData& target, bool challengesChanged);

    void chanllegeNetCallback(const VQNet::GCVisitHumanData& reply);
    void receiveRewardNetCallback(const VQNet::GCGainWantedRewardData& reply);
    void refreshNetCallback(const VQNet::GCRefreshWantedData& reply);
    void buyWantedTimesCallback(const VQNet::GCBuyWantedData& reply);

    Layout layout_;
    engine::Weak<GameUI> host_;
    engine::Weak<TipDialogUI> refreshDialog_;
    engine::Vec2 starStoneMark_;
    bool markSaved_ = false;
};
