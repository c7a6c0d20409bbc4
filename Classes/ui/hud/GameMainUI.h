#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ui/BaseUI.h"

class DescribeWidget;
class GameUI;
struct ChatMessage;

namespace engine {
class Armature;
class MenuItem;
}  // namespace engine

namespace VQNet {
class GCOpenActivityPannelData;
class GCOpenStoreData;
class GCOpenWantedPanelData;
class GCUnlockWantedData;
}  // namespace VQNet

/// The HUD over the home base and, reduced, over the stage map.
///
/// It never polls the stores: apart from its clock, a figure or a reminder changes only when its refresh is called. The
/// sources are split by topic, as the sections below are.
class GameMainUI : public BaseUI {
public:
    /// The states of the icon row, which the expand button carries as its name.
    static constexpr std::string_view kRowCollapsed = "MOVETO";
    static constexpr std::string_view kRowExpanded = "MOVEBACK";
    /// The activity type for which the HUD, and not some other screen, answers the activity panel's reply.
    static constexpr int kActivityAskedByHud = 5;

    static GameMainUI* create() { return engine::make<GameMainUI>(); }
    bool init() override;

    // Building. The host calls these in this order, with `setPlayerLoadingBar` and `setLeftResourceTime`, and for the
    // home base then `addWidget`, `setMainButton` and `setChatText`.
    void setGameUIDelegate(GameUI* host);
    void initData();
    void setText();
    void setButton();

    // Widgets that guides point at.
    Layout getLayout() const { return layout_; }
    engine::Widget* getShopButton() const { return layout_.widget("ShopButton"); }
    engine::Widget* getMapButton() const { return layout_.widget("mapIcon"); }
    engine::Widget* getAchieveButton() const { return layout_.widget("AchieveButton"); }
    engine::Widget* getLadderButton() const { return layout_.widget("LadderButton"); }
    engine::Widget* getDailyTaskButton() const { return layout_.widget("dailyTaskBtn"); }

    // Figures.
    /// Experience, level and prestige; celebrates a new level or rank.
    void setPlayerLoadingBar();
    /// Also shows or hides the warning about resources above capacity.
    void setCrystalLoadingBar();
    void setGasLoadingBar();
    void setEnergyLoadingBar();
    void setPersonLoadingBar();
    void setStarLoadingBar();
    void updateMonsterName();
    /// The HUD marks new mail with a dot and shows no count, so this changes nothing.
    void updateMailNum(int /*count*/) {}

    // Countdowns.
    /// Restarts the countdown to the loss of resources above capacity from the stored values.
    void setLeftResourceTime();
    void setMaintainTime(int64_t ms, bool visible);

    // Buttons that other screens press too; the sender may be null.
    void staraddCallback(engine::Widget* sender, engine::TouchEvent event);
    void mapCallback(engine::Widget* sender, engine::TouchEvent event);
    void ladderCallback(engine::Widget* sender, engine::TouchEvent event);
    /// Opens or closes the icon row. False when the HUD has no button for that.
    bool pressExpandButton() {
        if (expandButton_.exists()) mainCallback(expandButton_, engine::TouchEvent::Released);
        return expandButton_.exists();
    }
    /// Closes the first-purchase popup, when it is open.
    void closePresentCallback();

    /// Whether the request for the building shop is in flight.
    bool getSendMsgLock() const { return sendMsgLock_; }
    void setSendMsgLock(bool locked) { sendMsgLock_ = locked; }
    int getActivityType() const { return activityType_; }
    void setActivityType(int type) { activityType_ = type; }
    /// Keeps two values for the activity screen.
    void setRechargeNotice(int first, int second) { activityNotice_ = {first, second}; }

    // Reminders.
    void showAchieveTip();
    void showLadderTip();
    void showWantedTip();
    void showLoginRewardTip();
    void showDailyTaskTip();
    void showAttackedTip();
    void showNewMailTip();
    /// Takes the number of buildings that can be built.
    void updateShopNum(int count);
    /// Points at the button that fulfils a daily task of that kind, opening the icon row if need be.
    void showDailyTaskGuide(int kind);

    // The icon row and the chat strip.
    void addWidget();
    void setChatText();
    void updateChatLayer();

    // What is shown and takes touches.
    /// Binds the home base's buttons, records the icon row's state and refreshes the locks and reminders.
    void setMainButton(std::string_view rowState);
    /// Shows the ladder and the daily tasks once the player's level allows them.
    void applyLevelLocks();
    void setRechargeButton(bool show);
    void setSignInButton(bool show);
    void setNoticeButton(bool show);
    void setRateButtonEnable(bool enable);
    void setWantedButtonIsEnable(bool enable);
    /// Reduces the HUD to what the stage map needs, for good.
    void setBottomUnVisible();
    void setPVEUIBackButton(bool show);
    /// Clears the bottom bar away for a building's menu, or brings it back.
    void setBottomWidget(bool show);
    void setAllButtonTouchable(bool touchable) { getTouchGroup()->setTouchEnabled(touchable); }

private:
    using Listener = void (GameMainUI::*)(engine::Widget*, engine::TouchEvent);
    /// The buttons of the icon row, from right to left; each has its value as its tag.
    enum class RowIcon { Help, Settings, Mail, Rankings, Inventory, Mecha, Commander };
    enum class ReminderSize { Full, Small };
    /// The tags of the resource widgets, by which the description popup knows them.
    enum ResourceTag { kCrystalTag = 1, kGasTag = 2, kPopulationTag = 3, kEnergyTag = 4 };
    /// The tag of the glow that a button shows while it is pressed or lit.
    static constexpr int kGlowTag = 0;

    // Building and figures.
    GameUI* host() const;
    void spreadOverWindow();
    void showCaptions();
    void decorate();
    void celebrateProgress();
    static engine::Armature* playing(std::string_view armature, std::string_view movement);

    // Countdowns.
    void tick();
    void showClock();
    void tickMaintenance();
    void restoreMaintainTime();

    // Buttons and their replies.
    void bind(std::initializer_list<const char*> names, Listener listener);
    static bool isBaseReady();
    static void resetMap();
    void shopCallback(engine::Widget* sender, engine::TouchEvent event);
    void achivementCallback(engine::Widget* sender, engine::TouchEvent event);
    void dailyTaskCallback(engine::Widget* sender, engine::TouchEvent event);
    void noticeCallback(engine::Widget* sender, engine::TouchEvent event);
    void signInTouchCallback(engine::Widget* sender, engine::TouchEvent event);
    void chatCallback(engine::Widget* sender, engine::TouchEvent event);
    void setPresentCallback(engine::Widget* sender, engine::TouchEvent event);
    void rechargeCallback();
    void viewExperienceCallback(engine::Widget* sender, engine::TouchEvent event);
    void viewResourceCallback(engine::Widget* sender, engine::TouchEvent event);
    void addDescription(DescribeWidget* card, const engine::Widget& source);
    void setMilitaryRankCallback(engine::Widget* sender, engine::TouchEvent event);
    void attackedBtnClk(engine::Widget* sender, engine::TouchEvent event);
    void commentCallback(engine::Widget* sender, engine::TouchEvent event);
    void starHandleCallback(const VQNet::GCOpenStoreData& reply);
    void openShopHandleCallback(const VQNet::GCOpenStoreData& reply);
    void openActivityHandleCallback(const VQNet::GCOpenActivityPannelData& reply);

    // The icon row.
    engine::Button* makeRowButton(RowIcon icon);
    engine::Widget* getRowIcon(RowIcon icon) const;
    bool isRowExpanded() const { return expandButton_->getName() == kRowExpanded; }
    engine::Vec2 expandedStripPosition() const;
    void setRowTouchable(bool touchable);
    void showExpandButton(bool expanded);
    void mainCallback(engine::Widget* sender, engine::TouchEvent event);
    void showPressHint();
    void slideRow();
    void onWidgetMoveDone();
    void onWidgetMoveBack();
    void allButtonCallback(RowIcon icon);
    void onIconJumpDone(RowIcon icon);
    /// Help, the inventory, the mecha and the commander also take the daily-task guide off their icon.
    void runIconAction(RowIcon icon, engine::Widget& picture);
    void openHelp();

    // Reminders, chat strip and stage map.
    static void remind(engine::Widget* button, bool due, ReminderSize size = ReminderSize::Full);
    void showMailHint();
    void showChatHeading(const ChatMessage& message, bool hasLine);
    void renewChatHolder();
    void bindHomeButtons();
    void setActive(std::initializer_list<const char*> names, bool active);
    void checkOpenRateCommandButton();
    void addWantedButton();
    void wantedTouchCallback();
    void openWantedPanelCallback(const VQNet::GCOpenWantedPanelData& reply);
    void unlockWantedCallback(const VQNet::GCUnlockWantedData& push);
    void setBackCallback();

    engine::Weak<GameUI> host_;
    Layout layout_;
    /// Kept because its name changes.
    ButtonHandle expandButton_;
    engine::Weak<engine::ImageView> lightStrip_;
    std::vector<engine::Button*> rowButtons_;
    engine::Weak<engine::Armature> pressHint_;
    engine::Weak<engine::Label> chatHolder_;
    engine::Weak<engine::Button> wantedButton_;
    engine::Weak<engine::MenuItem> wantedItem_;

    // The popups that the HUD opens itself, at most one of each.
    engine::Weak<engine::Node> militaryRank_;
    engine::Weak<engine::Node> activity_;
    engine::Weak<engine::Node> firstRecharge_;
    engine::Weak<engine::Node> guideCatalogue_;
    engine::Weak<engine::Node> description_;

    std::pair<int, int> activityNotice_;
    int activityType_ = 0;
    bool sendMsgLock_ = false;
    bool starRequestAllowed_ = true;
    bool rowMoving_ = false;
    /// Whether the HUD is in its stage-map form.
    bool reduced_ = false;
    int64_t resourceSecondsLeft_ = 0;
    int64_t maintenanceSecondsLeft_ = 0;
};
