/*
 * Drives a modal notice whose wording, buttons and colours follow from one HintState. A table
 * holds a row for each state; wordingOf looks the row up, and both showTexts and setMenuButton
 * read it, so that texts and buttons agree. The calls build on each other: initData loads the
 * layout, initText stores the state and fills in the texts, and setMenuButton replaces the
 * layout's buttons with menu buttons that take touches ahead of the shield.
 */
#include "ui/widget/CommonHintUI.h"

#include <algorithm>
#include <array>

#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Menu.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace act = engine::act;

namespace {

// The lower number is asked first, so the menu buttons at -1024 get a touch before the shield at
// -512 can stop it. With the order turned round the notice could not be answered.
constexpr int kShieldPriority = -512;
constexpr int kButtonPriority = -1024;
constexpr int kButtonDepth = 10;
constexpr float kAlarmButtonShift = -20;

constexpr const char* kOk = "STR_BUTTON_DETERMINE";
constexpr const char* kReconnect = "STR_BTN_RECONNECT";
constexpr const char* kCalmPanel = "wbk/ui/common/ui_pic_ks01.png";
constexpr const char* kAlarmPanel = "wbk/ui/common/ui_pic_ks02.png";

struct ButtonFaces {
    const char* normal;
    const char* pressed;
};

constexpr ButtonFaces kCalmButton{"wbk/ui/common/ui_btn_off_normal.png", "wbk/ui/common/ui_btn_off_selected.png"};
constexpr ButtonFaces kAlarmButton{"wbk/ui/common/ui_btn_red_normal.png", "wbk/ui/common/ui_btn_red_selected.png"};

struct Wording {
    HintState state;
    /// Null for the server's name.
    const char* title;
    const char* body;
    const char* layoutButton;
    const char* menuButton;
    /// Null where there is only the one.
    const char* secondMenuButton = nullptr;
};

// One row for each state, found by its state and not by its index, since the enum's values skip 4.
// The button columns differ where the layout's own button and the menu button offer different
// things: ConnectionFailed reads OK on the former and reconnect on the latter.
constexpr std::array<Wording, 7> kWordings{{
    {HintState::UpdateNeeded, "STR_HINT_UPDATE", "STR_UPDATE", "STR_BUTTON_UPDATE", kReconnect},
    {HintState::UnderAttack, "STR_HINT_ATTACKED", "STR_HINT_ATTACKED_1", kOk, kOk},
    {HintState::ConnectionLost, "STR_HINT_DISCONNECT", "STR_HINT_CONNECT_NOW", kReconnect, kReconnect},
    {HintState::ConnectionFailed, "STR_HINT_DISCONNECT", "STR_HINT_CONNECT_NOW", kOk, kReconnect},
    {HintState::Maintenance, nullptr, "STR_DESCRIBE_MAINTAIN", kOk, kOk},
    {HintState::GuestWarning, "STR_WARM_PROMPT", "STR_LOST_GUEST_HINT", kOk, kOk, "STR_BUTTON_CANCEL"},
    {HintState::AccountUnreadable, "STR_HINT_ACCOUNT_UNREADABLE", "STR_ACCOUNT_UNREADABLE", kOk, "STR_BUTTON_LOGIN",
     "STR_BUTTON_PLAY_AS_GUEST"},
}};

bool liesInsideTheLoginScreen(HintState state) {
    return state == HintState::GuestWarning || state == HintState::AccountUnreadable;
}

// Yields nothing for a value without a row, and otherwise a copy, because the login screen's
// change of caption cannot be made in the constant table.
std::optional<Wording> wordingOf(HintState state) {
    const auto found =
        std::find_if(kWordings.begin(), kWordings.end(), [state](const Wording& each) { return each.state == state; });
    if (found == kWordings.end()) return std::nullopt;

    Wording wording = *found;
    // On the login screen there is no session to take up again.
    if (state == HintState::ConnectionLost && UserData::shareInstance()->getIsLoginLayer()) {
        wording.layoutButton = wording.menuButton = kOk;
    }
    return wording;
}

}  // namespace

bool CommonHintUI::init() {
    makeModal(kShieldPriority);
    return true;
}

void CommonHintUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_commonHintUI.json");
    const ImageHandle panel = layout_.image("ImageView_22");
    panel->setScale(0.5f);
    panel->runAction(act::back(engine::Ease::Out, act::scaleTo(0.5f, 1)));
}

// Needs initData before it. The state is stored first because showTexts reads it, and the texts
// are shown before the title is measured, as its width depends on them.
void CommonHintUI::initText(HintState state) {
    state_ = state;
    if (!liesInsideTheLoginScreen(state)) fitToWindow();
    layout_->setPosition(getTargetSize().centre() - kDesignSize.centre());
    showTexts();

    const LabelHandle title = layout_.label("Title");
    const ImageHandle icon = layout_.image("ImageView_25");
    // Title and icon together stand centred in the title bar, as every popup's title does.
    constexpr float kIconGap = 3;
    // A title 100 wide and an icon 30 wide make 133: the title starts at -66.5 and the icon's
    // centre lies at 51.5, so that its right edge ends at 66.5.
    const float pairWidth = title->getContentSize().width + kIconGap + icon->getContentSize().width;
    title->setPositionX(-pairWidth / 2);
    icon->setPositionX(title->getPositionX() + title->getContentSize().width + icon->getContentSize().width / 2 + 3);
}

void CommonHintUI::showTexts() {
    const std::optional<Wording> wording = wordingOf(state_);
    if (!wording) return;

    const LabelHandle title = layout_.label("Title");
    const LabelHandle body = layout_.label("Label_27");
    const ButtonHandle button = layout_.button("Button_28");
    wording->title ? title.show(wording->title) : title.showText(serverName_);
    body.show(wording->body);
    button.show(wording->layoutButton);

    const bool alarm = state_ == HintState::UnderAttack;
    layout_.image("ImageView_22")->loadTexture(alarm ? kAlarmPanel : kCalmPanel);
    if (!alarm) return;
    title->setColor(engine::colors::red);
    body->setColor(engine::colors::red);
    button->setTitleColor(engine::colors::red);
    button->loadTextures(kAlarmButton.normal, kAlarmButton.pressed);
}

// The layout's buttons are switched off but still tell where the menu buttons go. For the alarm
// the lone button is first moved to 20, and the shift of -20 then brings the menu button to 0.
void CommonHintUI::setMenuButton(Handler handler) {
    const ButtonHandle first = layout_.button("Button_28");
    const ButtonHandle second = layout_.button("Button_31");
    first.setActive(false);
    second.setActive(false);

    const std::optional<Wording> wording = wordingOf(state_);
    const bool paired = wording && wording->secondMenuButton;
    const engine::Vec2 shift(state_ == HintState::UnderAttack ? kAlarmButtonShift : 0, 0);
    // The layout's button stands where the first of a pair goes, mirroring the second; a lone button takes the
    // panel's middle, the alarm's shift included.
    if (!paired) first->setPositionX(-shift.x);
    addMenuButton("HintButton", wording ? wording->menuButton : "", first->getPosition() + shift, std::move(handler));
    if (paired) {
        addMenuButton("HintCancelButton", wording->secondMenuButton, second->getPosition(), closeSelector_);
    }
}

void CommonHintUI::addMenuButton(const char* name, std::string_view textId, engine::Vec2 position, Handler handler) {
    const ButtonFaces& faces = state_ == HintState::UnderAttack ? kAlarmButton : kCalmButton;
    auto* item = engine::MenuItem::createWithPictures(faces.normal, faces.pressed, {}, std::move(handler));
    item->setName(name);

    auto* caption = engine::Label::create(text(textId), FontName::getTextFont(), 20);
    caption->setPosition(item->getContentSize().centre());
    item->addChild(caption);

    engine::Menu* menu = engine::Menu::create({item});
    menu->setTouchPriority(kButtonPriority);
    menu->setPosition(position);
    // As a child of the panel the button takes part in its opening scale.
    layout_.image("ImageView_22")->addChild(menu);
}

// For use in place of setMenuButton, which switches this same button off.
void CommonHintUI::setButton(Handler handler) {
    const ButtonHandle button = layout_.button("Button_28");
    button->setZOrder(kButtonDepth);
    button.onTap(std::move(handler));
}
