/*
 * Builds the strip of seven icon buttons that slides out and back at the HUD's expand button, and
 * runs what a tap on them opens. addWidget() makes the strip hidden and untouchable; a release on
 * the expand button reaches slideRow(), which moves and fades the strip and ends in
 * onWidgetMoveDone() or onWidgetMoveBack(). rowMoving_ is set for the length of a slide and blocks
 * a second one. A tap on an icon plays a short jump before its action, so allButtonCallback(),
 * onIconJumpDone() and runIconAction() follow one another.
 */
#include <array>

#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Actions.h"
#include "main/MainScene.h"
#include "net/data/DayTask.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/guide/GuideCatalogueUI.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "util/GlobalUtils.h"

namespace act = engine::act;
using engine::TouchEvent;
using engine::Vec2;
using engine::Widget;

namespace {

/// Over the HUD's own popups.
constexpr int kHelpDepth = 396;
// Shared by the move and the fade, so that both end together.
constexpr float kSlideSeconds = 0.35f;
constexpr float kStripInset = 60;
constexpr engine::Size kRowSize{870, 150};
constexpr float kRowRightEdge = 860;
constexpr float kButtonGap = 10;
constexpr float kIconLift = 10;
constexpr int kMechaEquipment = 5;
constexpr int kCommanderFromHud = 2;

struct IconLook {
    const char* name;
    const char* picture;
    const char* captionId;
};

/// By `GameMainUI::RowIcon`.
constexpr std::array<IconLook, 7> kIconLooks{{
    {"HelpButton", "wbk/ui/common/ui_icon_help.png", "STR_BUTTON_GUIDE"},
    {"SettingButton", "wbk/ui/common/ui_icon_setting.png", "STR_BUTTON_SETTING"},
    {"MailButton", "wbk/ui/common/ui_icon_mail.png", "STR_BUTTON_EMAIL"},
    {"RankingButton", "wbk/ui/common/ui_icon_ranking.png", "STR_BUTTON_RANKING"},
    {"BagButton", "wbk/ui/common/ui_icon_bag.png", "STR_TITLE_ITEM"},
    {"MechaButton", "wbk/ui/common/ui_icon_j.png", "STR_NAME_FLY1"},
    {"CommanderButton", "wbk/ui/common/ui_icon_commander.png", "STR_COMMANDER_NAME"},
}};

/// A caption stands 5 right of the button's middle, at the size of the row's other captions; the texts are short
/// enough to keep clear of the tile's borders.
constexpr float kCaptionShift = 5;

engine::Label* makeCaption(const char* textId, float buttonWidth) {
    const LabelHandle caption = engine::Label::create();
    caption->setFontSize(24);
    caption->setOutline(engine::colors::black, 1);
    caption->setPosition(buttonWidth / 2 + kCaptionShift, 40);
    caption.show(textId);
    return caption;
}

}  // namespace

void GameMainUI::addWidget() {
    lightStrip_ = engine::ImageView::create("wbk/ui/common/ui_pic_light_l.png");
    lightStrip_->setAnchorPoint({0, 0});
    lightStrip_->setPosition(-kStripInset, 0);
    lightStrip_->setVisible(false);
    layout_.widget("ImageView_510")->addChild(lightStrip_);

    auto* row = engine::ScrollView::create(kRowSize);
    // The row itself takes no touches; setRowTouchable() switches the buttons in it.
    row->setTouchEnabled(false);
    const float cornerWidth = layout_.widget("upBg")->getContentSize().width;
    row->setPosition(lightStrip_->getContentSize().width - 790 - cornerWidth / 2, -20);
    lightStrip_->addChild(row);

    // getRowIcon() uses the RowIcon value as an index into this list, so it has to start empty and
    // be filled in the order of kIconLooks.
    rowButtons_.clear();
    for (size_t i = 0; i < kIconLooks.size(); ++i) {
        row->addChild(rowButtons_.emplace_back(makeRowButton(static_cast<RowIcon>(i))));
    }
    setRowTouchable(false);
}

engine::Button* GameMainUI::makeRowButton(RowIcon icon) {
    const int tag = static_cast<int>(icon);
    const IconLook& look = kIconLooks[tag];
    const ButtonHandle button =
        engine::Button::create("wbk/ui/common/ui_pic_base.png", "wbk/ui/common/ui_pic_base_selected.png");
    const engine::Size size = button->getContentSize();
    button->setName(look.name);
    button->setTag(tag);
    button->setAnchorPoint({0, 0});
    // Buttons are laid from right to left. With a width of 110 a step is 120, so tag 0 stands at x
    // = 740, tag 1 at 620 and tag 6 at 20.
    button->setPosition(kRowRightEdge - static_cast<float>(tag + 1) * (size.width + kButtonGap), 0);
    button.onTap(Sound::Button, [this, icon] { allButtonCallback(icon); });

    auto* picture = engine::ImageView::create(look.picture);
    // getRowIcon() finds the picture by this name.
    picture->setName("ICON");
    picture->setPosition(size.centre() + Vec2(0, kIconLift));
    button->addChild(picture);
    button->addChild(makeCaption(look.captionId, size.width));
    return button;
}

/// Null on a HUD without the row.
Widget* GameMainUI::getRowIcon(RowIcon icon) const {
    return rowButtons_.empty() ? nullptr : rowButtons_[static_cast<size_t>(icon)]->findWidget("ICON");
}

Vec2 GameMainUI::expandedStripPosition() const {
    return {-kStripInset - lightStrip_->getContentSize().width, 0};
}

void GameMainUI::setRowTouchable(bool touchable) {
    for (engine::Button* button : rowButtons_) button->setTouchEnabled(touchable);
}

void GameMainUI::showExpandButton(bool expanded) {
    const char* face = expanded ? "wbk/ui/common/ui_btn_up.png" : "wbk/ui/common/ui_btn_up_selected.png";
    expandButton_->loadTextures(face, face);
}

// Press and release do different work: the press shows the hint and plays the sound even while the
// row is moving, whereas the release is dropped until the slide has ended. showDailyTaskGuide()
// calls this with both events in turn to open the row without a finger.
void GameMainUI::mainCallback(Widget* /*sender*/, TouchEvent event) {
    if (!isBaseReady()) return;
    if (event == TouchEvent::Pressed) {
        showPressHint();
        GlobalUtils::playEffect(Sound::Menu);
    } else if (event == TouchEvent::Released && !rowMoving_) {
        resetMap();
        slideRow();
    }
}

void GameMainUI::showPressHint() {
    const char* movement = isRowExpanded() ? "ui_mean_click_close_01" : "ui_mean_click_open_01";
    // A hint that already fits the row's state is kept; otherwise it is replaced, so that the
    // button does not gather hints.
    if (pressHint_ && pressHint_->getCurrentMovement() == movement) return;

    expandButton_->removeChild(pressHint_);
    pressHint_ = playing("UI_Panel_03", movement);
    pressHint_->setAnchorPoint({1, 0.5f});
    pressHint_->setPosition(75, 15);
    expandButton_->addChild(pressHint_);
}

void GameMainUI::slideRow() {
    // The direction is fixed here and captured for the arrival, since the row's new state is not
    // handed to setMainButton() until the slide is over.
    const bool expanding = !isRowExpanded();
    rowMoving_ = true;
    setRowTouchable(false);
    showExpandButton(expanding);
    if (expanding) GameData::shareInstance()->setIsShowMailArmatureTip(false);

    const auto slide = act::moveTo(kSlideSeconds, expanding ? expandedStripPosition() : Vec2(kStripInset, 0));
    const auto arrive = act::call([this, expanding] { expanding ? onWidgetMoveDone() : onWidgetMoveBack(); });
    const auto fade = expanding ? act::fadeIn(kSlideSeconds) : act::fadeOut(kSlideSeconds);
    lightStrip_->stopAllActions();
    // addWidget() leaves the strip hidden, so the first slide has to show it.
    lightStrip_->setVisible(true);
    // The arrival follows the parallel pair, so rowMoving_ is cleared after both the move and the
    // fade are done.
    lightStrip_->runAction(act::sequence({act::parallel({slide, fade}), arrive}));
}

void GameMainUI::onWidgetMoveDone() {
    rowMoving_ = false;
    engine::Armature* light = playing("UI_Panel_03", "ui_mean_light_01");
    light->setAnchorPoint({0, 0.5f});
    light->setPosition(400, 25);
    // onWidgetMoveBack() takes the light off by this tag, so that the next expansion does not add
    // a second one.
    lightStrip_->addChild(light, 0, kGlowTag);
    setMainButton(kRowExpanded);
    setRowTouchable(true);
}

void GameMainUI::onWidgetMoveBack() {
    rowMoving_ = false;
    lightStrip_->removeChildByTag(kGlowTag);
    setRowTouchable(false);
    setMainButton(kRowCollapsed);
}

void GameMainUI::allButtonCallback(RowIcon icon) {
    Widget* picture = getRowIcon(icon);
    const auto jump = act::jumpTo(0.1f, picture->getPosition() + Vec2(0, kIconLift), 5, 1);
    picture->runAction(act::sequence({jump, act::call([this, icon] { onIconJumpDone(icon); })}));
}

void GameMainUI::onIconJumpDone(RowIcon icon) {
    Widget* picture = getRowIcon(icon);
    runIconAction(icon, *picture);
    // The jump ends one lift above where it began. A fixed place, counted from the middle of the
    // button, keeps repeated taps from raising the icon further: after a tap it rests 20 above the
    // middle.
    picture->setPosition(picture->getParent()->getContentSize().centre() + Vec2(0, 2 * kIconLift));
}

void GameMainUI::runIconAction(RowIcon icon, Widget& picture) {
    GameData* game = GameData::shareInstance();
    // Help, Inventory, Mecha and Commander are the icons that showDailyTaskGuide() can point at,
    // so their cases take the guide away first. An icon added there needs the same here.
    const auto dropGuide = [&picture] { MainScene::shareInstance()->removeDailyTaskGuide(&picture); };
    switch (icon) {
        case RowIcon::Help: dropGuide(); return openHelp();
        case RowIcon::Settings: return host()->openSetting();
        case RowIcon::Rankings: return host()->openRanking();
        case RowIcon::Inventory: dropGuide(); return host()->openItem();
        case RowIcon::Mail:
            host()->openEmail();
            // The flag is cleared first, as showNewMailTip() reads it to hide the dot.
            game->setIsShowMailTip(false);
            return showNewMailTip();
        case RowIcon::Mecha:
            dropGuide();
            if (!game->getAllItemData()->isHaveEquipOfType(kMechaEquipment)) return showTip("STR_NOT_HAVE_MECHA");
            return host()->openMechaMainUI();
        case RowIcon::Commander:
            dropGuide();
            host()->setCommanderEnterType(kCommanderFromHud);
            return host()->openCommanderMecha();
    }
}

/// The server counts every look at the help towards a daily task.
void GameMainUI::openHelp() {
    send(VQNet::CGViewHelpData());
    // The send above comes before this test, so a tap while the catalogue is open is still
    // reported. Closing does not reset guideCatalogue_: opening again depends on the handle
    // reading as empty once the catalogue is gone.
    if (guideCatalogue_) return;
    GuideCatalogueUI* catalogue = GuideCatalogueUI::create();
    catalogue->setTargetSize(getTargetSize());
    catalogue->setOriginSize(kDesignSize);
    catalogue->initData();
    catalogue->setCloseButton([this] {
        if (guideCatalogue_) guideCatalogue_->removeFromParent();
    });
    catalogue->addviewItem();
    guideCatalogue_ = catalogue;
    addChild(catalogue, kHelpDepth);
}
