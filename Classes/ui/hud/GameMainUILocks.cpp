/*
 * Decides which HUD buttons are bound, shown and touchable in a given situation. setMainButton()
 * is the common refresh: it records the row's state as the expand button's name, binds the
 * handlers again, applies the level locks and brings the reminders up to date.
 * setBottomUnVisible() strips the HUD down and sets reduced_, which setMainButton() and
 * setBottomWidget() check so that they do not bring stripped parts back. The bounty button is made
 * on demand as a picture button plus a menu item, and the two have to be switched and removed
 * together.
 */
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/UserData.h"
#include "data/game/WantedData.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "net/data/Wanted.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/bounty/WantedUI.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "util/GlobalUtils.h"

namespace {

constexpr int kLadderLevel = 7;
constexpr int kDailyTaskLevel = 10;

constexpr const char* kWantedIcon = "wbk/ui/common/ui_icon_tongji.png";
constexpr int kWantedDepth = 2;
constexpr int kCaptionDepth = 3;
/// Before the stage map, which takes every touch for itself.
constexpr int kWantedMenuPriority = -500;

constexpr const char* kReturnIcon = "wbk/ui/common/ui_icon_jidi.png";
constexpr float kPressedReturnScale = 1.06f;
constexpr int kReturnMenuTag = 11;

}  // namespace

void GameMainUI::setMainButton(std::string_view rowState) {
    expandButton_->setName(std::string(rowState));
    expandButton_.onTouch(std::bind_front(&GameMainUI::mainCallback, this));
    // This method runs at the end of each slide, so the tag is looked up first to add the light
    // just once.
    if (!expandButton_->getNodeByTag(kGlowTag)) {
        engine::Armature* light = playing("UI_Panel_03", "ui_mean_light_02");
        light->setAnchorPoint({1, 0.5f});
        light->setPosition(75, 15);
        expandButton_->addChild(light, 0, kGlowTag);
    }

    bindHomeButtons();
    const bool onStageMap = MainScene::shareInstance()->getSubState() == SubState::StageHud;
    setWantedButtonIsEnable(onStageMap && UserData::shareInstance()->getIsWantedUnlock());
    // On a reduced HUD this would switch the ladder and daily task buttons on again at a
    // sufficient level.
    if (!reduced_) applyLevelLocks();
    checkOpenRateCommandButton();

    showAchieveTip();
    showNewMailTip();
    showAttackedTip();
    showLadderTip();
    showLoginRewardTip();
    showDailyTaskTip();
}

void GameMainUI::bindHomeButtons() {
    bind({"AchieveButton", "Button_1343"}, &GameMainUI::achivementCallback);
    bind({"LadderButton", "Button_1344"}, &GameMainUI::ladderCallback);
    bind({"mapIcon"}, &GameMainUI::mapCallback);
    bind({"ShopButton", "Button_1351"}, &GameMainUI::shopCallback);
    bind({"storeButton", "Button_1403"}, &GameMainUI::staraddCallback);
    bind({"dailyTaskBtn"}, &GameMainUI::dailyTaskCallback);
    bind({"ClassIcon"}, &GameMainUI::viewExperienceCallback);
    bind({"AttackedButton"}, &GameMainUI::attackedBtnClk);

    // The twelve widgets share one handler, so the tag is what tells the resources apart.
    const auto describe = [this](ResourceTag tag, std::initializer_list<const char*> names) {
        for (const char* name : names) layout_.widget(name)->setTag(tag);
        bind(names, &GameMainUI::viewResourceCallback);
    };
    describe(kCrystalTag, {"CrystalIcon", "ImageView_1045", "CrystalLoadingBar"});
    describe(kGasTag, {"GasIcon", "ImageView_1046", "GasLoadingBar"});
    describe(kPopulationTag, {"PersonIcon", "ImageView_1047", "PersonLoadingBar"});
    describe(kEnergyTag, {"PowerIcon", "ImageView_1048", "PowerLoadingBar"});
}

void GameMainUI::applyLevelLocks() {
    const int level = GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::PlayerLevel);
    // At level 8 the ladder is open and the daily tasks are not; from level 10 both are.
    setActive({"LadderButton", "Button_1344"}, level >= kLadderLevel);
    setActive({"dailyTaskBtn"}, level >= kDailyTaskLevel);
}

void GameMainUI::setActive(std::initializer_list<const char*> names, bool active) {
    for (const char* name : names) layout_.widget(name).setActive(active);
}

void GameMainUI::setRechargeButton(bool show) {
    bind({"PresentButton", "Button_1349"}, &GameMainUI::setPresentCallback);
    setActive({"PresentButton", "Button_1349"}, show);
}

void GameMainUI::setSignInButton(bool show) {
    bind({"signInBtn"}, &GameMainUI::signInTouchCallback);
    setActive({"signInBtn"}, show);
}

void GameMainUI::setNoticeButton(bool show) {
    bind({"noticeBtn"}, &GameMainUI::noticeCallback);
    setActive({"noticeBtn"}, show);
    // The reminder follows the game's own flag, not the value of show.
    remind(layout_.widget("noticeBtn"), GameData::shareInstance()->getIsShowNoticeTip(), ReminderSize::Small);
}

void GameMainUI::setRateButtonEnable(bool enable) {
    layout_.widget("ImageView_1398")->setVisible(enable);
    bind({"PingjiaIcon"}, &GameMainUI::commentCallback);
    setActive({"PingjiaIcon"}, enable);
}

/// The game asks for no rating at any level.
void GameMainUI::checkOpenRateCommandButton() {
    setRateButtonEnable(false);
}

void GameMainUI::setWantedButtonIsEnable(bool enable) {
    // Nothing to switch off yet: without this test, a refresh away from the stage map would build
    // the button just to disable it.
    if (!wantedButton_ && !enable) return;
    if (!wantedButton_) addWantedButton();

    ButtonHandle(wantedButton_.get()).setActive(enable);
    // The menu item lies in the same place as the button but is a separate node, so it has to be
    // switched as well.
    wantedItem_->setEnabled(enable);
    wantedItem_->setVisible(enable);
    if (enable) showWantedTip();
}

/// The bounty button takes the place of the achievements button, which the stage map does not show.
void GameMainUI::addWantedButton() {
    const engine::Widget* achievements = getAchieveButton();
    wantedButton_ = engine::Button::create(kWantedIcon);
    wantedButton_->setName("WantedButton");
    // The position is copied from the achievements button, and both this button and the menu below
    // go to that button's parent, so that the same coordinates hold for them.
    wantedButton_->setPosition(achievements->getPosition());
    wantedButton_->setTouchListener([this](engine::Widget* sender, engine::TouchEvent event) {
        GlobalUtils::AddButtonScaleAction(sender, event);
        if (event == engine::TouchEvent::Released) wantedTouchCallback();
    });
    achievements->getParent()->addChild(wantedButton_, kWantedDepth);

    const LabelHandle caption = engine::Label::create();
    caption->setFontSize(24);
    caption->setOutline(engine::colors::black, 1);
    caption->setPosition(layout_.label("AchieveLabel")->getPosition());
    caption.show("STR_HINT_WANTED_4");
    wantedButton_->addChild(caption, kCaptionDepth);

    // The item reacts through its menu, whose priority puts it before the stage map. Both it and
    // the button end in wantedTouchCallback().
    wantedItem_ = engine::MenuItem::createWithPictures(kWantedIcon, kWantedIcon, {}, [this] {
        GlobalUtils::playEffect(Sound::Button);
        wantedTouchCallback();
    });
    engine::Menu* menu = engine::Menu::create({wantedItem_.get()});
    menu->setTouchPriority(kWantedMenuPriority);
    menu->setPosition(wantedButton_->getPosition());
    achievements->getParent()->addChild(menu);
}

void GameMainUI::wantedTouchCallback() {
    // Paired with stopLoginLoading() in openWantedPanelCallback(), which takes the loading state
    // off when the reply arrives.
    MainScene::shareInstance()->startLoginLoading();
    send(VQNet::CGOpenWantedPanelData());
}

void GameMainUI::openWantedPanelCallback(const VQNet::GCOpenWantedPanelData& reply) {
    // The data is stored before the board is opened, and updateWantedContent() comes last, once
    // there is a board to fill.
    if (WantedData* bounty = GameData::shareInstance()->getWantedData()) bounty->updateWantedItem(reply.wanted());
    MainScene::shareInstance()->stopLoginLoading();
    // The board covers the map as every screen does: a building left selected would draw its bar over the board.
    resetMap();
    host()->openWantedUI();
    if (WantedUI* bounty = host()->getWantedUI()) bounty->updateWantedContent();
}

void GameMainUI::unlockWantedCallback(const VQNet::GCUnlockWantedData& push) {
    if (!push.unlock()) return;
    engine::log("###Unlock wanted###");
    // The HUD may be gone by the time the effect ends, hence the weak handle instead of a captured
    // this.
    GlobalUtils::playUnlockWantedEffect([hud = engine::Weak<GameMainUI>(this)] {
        if (hud) hud->setWantedButtonIsEnable(true);
    });
}

void GameMainUI::setBottomUnVisible() {
    reduced_ = true;
    layout_.widget("ImageView_510").setPresent(false);
    layout_.widget("upBg").setPresent(false);
    setActive({"AchieveButton", "Button_1343", "LadderButton", "Button_1344", "ShopButton", "Button_1351",
               "storeButton", "Button_1403", "mapIcon", "dailyTaskBtn", "AttackedButton", "AttackedLabelPlate",
               "AttackedLabel", "PingjiaIcon", "ImageView_1398"},
              false);
    setRechargeButton(false);
    setSignInButton(false);
    setNoticeButton(false);
}

void GameMainUI::setPVEUIBackButton(bool show) {
    const Layout corner = layout_.widget("PVEBackBg");
    corner->setVisible(show);
    // The menu is made once and found again by its tag; later calls change the corner's visibility
    // alone.
    if (!show || corner->getNodeByTag(kReturnMenuTag)) return;

    // The same picture at 1.06 times its size serves as the pressed look.
    engine::Sprite* pressed = engine::Sprite::create(kReturnIcon);
    if (pressed) pressed->setScale(kPressedReturnScale);
    auto* item =
        engine::MenuItem::create(engine::Sprite::create(kReturnIcon), pressed, nullptr, [this] { setBackCallback(); });
    item->setName("ReturnHomeButton");
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(layout_.widget("JiDiIcon")->getPosition());
    corner->addChild(menu, 0, kReturnMenuTag);
}

void GameMainUI::setBackCallback() {
    GlobalUtils::playEffect(Sound::Button);
    if (wantedButton_) {
        wantedButton_->removeFromParent();
        // The parent is the menu made in addWantedButton(). It is the button's sibling, not its
        // child, so it would stay behind if the button alone went. The two are made together,
        // which is why the test on wantedButton_ covers both.
        wantedItem_->getParent()->removeFromParent();
    }
    setPVEUIBackButton(false);
    host()->closePVE();
    MainScene::shareInstance()->startLoading(TransitionKind::HomeBase);
}

void GameMainUI::setBottomWidget(bool show) {
    // These three are switched on a reduced HUD too, so they come before the return below.
    layout_.widget("ImageView_193")->setVisible(show);
    layout_.widget("Button_1720")->setTouchEnabled(show);
    layout_.widget("chatIcon")->setTouchEnabled(show);
    if (reduced_) return;

    // An expanded row only looks collapsed meanwhile, and comes back as it was.
    setRowTouchable(show && isRowExpanded());
    // The row's state is not changed here, so when show is true again the strip can go back to its
    // expanded position.
    if (isRowExpanded()) {
        showExpandButton(show);
        lightStrip_->setPosition(show ? expandedStripPosition() : engine::Vec2());
    }
    layout_.widget("ImageView_510")->setVisible(show);
    layout_.widget("upBg")->setVisible(show);
    expandButton_->setTouchEnabled(show);
    setActive({"mapIcon"}, show);
}
