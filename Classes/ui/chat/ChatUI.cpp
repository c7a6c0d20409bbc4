/*
 * Runs the chat window: initLayer loads the layout and wires its buttons, then initData shows the
 * world channel. A change of channel goes through updateChatMessagePanel, which resets the send
 * area and ends in refreshLines; that throws the old list away and builds a new one from the chat
 * data. Rows carry their index as a tag, and a tap on a sender turns the tag back into a message
 * for the user card. The input box, user card, picker and legion hub are held through weak
 * handles, and code tests these before use because each may be absent.
 */
#include "ui/chat/ChatUI.h"

#include <fmt/format.h>

#include "core/BuildingFactory.h"
#include "data/game/ChatData.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/LegionData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "net/data/Chat.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/chat/ChatContentWidget.h"
#include "ui/chat/ChatExpressionUI.h"
#include "ui/chat/ChatHelpUI.h"
#include "ui/chat/ChatText.h"
#include "ui/chat/ChatUserInfoUI.h"
#include "ui/host/GameUI.h"
#include "ui/legion/LegionEnterUI.h"
#include "ui/legion/LegionPictures.h"
#include "ui/widget/InputBox.h"

namespace act = engine::act;

namespace {

constexpr engine::Vec2 kInputAt{438, 517};
constexpr engine::Vec2 kPickerOffset{-44, 72};
constexpr float kWorldLineGap = 10;
constexpr int kNoteHallLevel = 5;
constexpr float kHeaderBadgeScale = 1.5f;
constexpr float kHeaderGlyphScale = 0.4f;
constexpr float kHeaderY = 38;
constexpr float kLevelAfterIcon = 0.2f;
constexpr const char* kSelectedTab = "wbk/ui/common/ui_btn_green_selected_main.png";
constexpr const char* kOtherTab = "wbk/ui/common/ui_btn_blue_selected_main.png";
// Greyer than typed text, which is white, and still well apart from the box.
constexpr engine::Color kHintColor{150, 162, 178};

bool inLegion() {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::InLegion) != 0;
}

}  // namespace

bool ChatUI::init() {
    makeModal();
    return true;
}

// Must run before the other methods that touch layout_. The input box is made last, as it is added
// to that layout.
void ChatUI::initLayer() {
    const int64_t start = engine::nowMs();
    layout_ = loadFitted("wbk/ui/ui_chat.json");
    engine::log("loadingtime is %d", static_cast<int>(engine::nowMs() - start));
    layout_.button("Button_Enter_WorldChat").show("STR_BUTTON_WORLD_CHANNEL");
    layout_.button("Button_Enter_WorldChat").onTap(Sound::Selected, [this] { enterWorldChatCallback(); });
    layout_.button("Button_Enter_LegionChat").show("STR_BUTTON_LEGION_CHANNEL");
    layout_.button("Button_Enter_LegionChat").onTap(Sound::Selected, [this] { enterLegionChatCallback(); });
    // The layout's own scroll view is never shown; newList takes its size and position from it.
    layout_.widget("ScrollView_Chat")->setVisible(false);
    layout_.widget("ImageView_BackGround")->setTouchEnabled(true);
    layout_.button("ChatOutside").onTap([this] { slideOut(); });
    setChatEditVisiable(true);
}

void ChatUI::initData() {
    // Calls the redraw directly, because selectChannel would return early: channel_ already starts
    // as kWorld.
    channel_ = kWorld;
    updateChatMessagePanel();
}

void ChatUI::setEditBoxPosition(engine::Vec2 point) {
    // The zero point stands for the default place, so the box cannot be put at the origin this
    // way.
    if (input_) input_->setPosition(point == engine::Vec2{} ? kInputAt : point);
}

// Hiding destroys the box together with its typed text. Showing makes a new one at the default
// place, so a position given to setEditBoxPosition is lost in between; with a box already there,
// showing changes nothing.
void ChatUI::setChatEditVisiable(bool visible) {
    if (!visible) {
        if (input_) input_->removeFromParent();
        input_ = nullptr;
        return;
    }
    if (input_) return;
    const float scale = getTargetScale().x;
    engine::EditBox* box = makeInputBox(
        "ChatInputBox", {.size = {412, 40}, .background = "wbk/ui/common/ui_pic_enter.png", .maxLength = kLongestLine},
        scale);
    box->setPosition(kInputAt);
    box->field().setPlaceholder(text("STR_CHAT_INPUT_HINT"));
    box->field().setPlaceholderColor(kHintColor);
    layout_->addChild(box);
    // Stored before the next call, which reaches the box through input_.
    input_ = box;
    updateSendInformation();
}

void ChatUI::selectChannel(Channel channel) {
    // A tap on the tab already chosen keeps the typed text, which a redraw would clear.
    if (channel == channel_) return;
    channel_ = channel;
    updateChatMessagePanel();
}

void ChatUI::updateChatMessagePanel() {
    // Comes first because it brings back the input box that an open legion hub had removed; the
    // steps below then set that box up.
    closeCallback();
    updateSendInformation();
    const bool world = channel_ == kWorld;
    layout_.widget("Panel_World")->setVisible(world);
    layout_.widget("Panel_Legion")->setVisible(!world);
    layout_.button("Button_Enter_WorldChat")->loadTextureNormal(world ? kSelectedTab : kOtherTab);
    layout_.button("Button_Enter_LegionChat")->loadTextureNormal(world ? kOtherTab : kSelectedTab);
    if (!world) fillLegionHeader();
    // Has to follow updateSendInformation, which makes the box touchable whatever the channel.
    showWhetherTypable();
    refreshLines();
}

/// The legion channel of a player in no legion takes no typing; its box says why, and Send looks idle.
void ChatUI::showWhetherTypable() {
    const bool typable = channel_ == kWorld || inLegion();
    if (input_) {
        input_->setTouchEnabled(typable);
        input_->field().setPlaceholder(text(typable ? "STR_CHAT_INPUT_HINT" : "STR_CHAT_INPUT_NO_LEGION"));
    }
    layout_.button("Button_Send_world")->setBright(typable);
}

void ChatUI::refreshLines() {
    // The list is replaced rather than updated, so its scroll position starts anew with each
    // refresh.
    if (list_) list_->removeFromParent();
    // Membership may have changed since the last redraw, so the header and the input box are
    // brought up to date along with the lines.
    if (channel_ == kLegion) {
        fillLegionHeader();
        showWhetherTypable();
    }
    if (channel_ == kWorld) {
        updateWorldChatMessagePanel();
    } else {
        updateLegionChatMessagePanel();
    }
}

void ChatUI::updateWorldChatMessagePanel() {
    fillList(*newList(), shownLines(), false);
}

/// A player in no legion sees a note in place of the lines.
void ChatUI::updateLegionChatMessagePanel() {
    // Made before the membership test because the note panel is added to this list through list_.
    engine::ScrollView* list = newList();
    if (!inLegion()) return createChatItemLegionNotePanel();
    fillList(*list, shownLines(), true);
}

// Returns a copy in the deque's order. That order gives the rows their tags, so a tag names the
// right message only while the deque is as it was when the rows were built; redraw after changing
// it.
std::vector<ChatMessage> ChatUI::shownLines() const {
    const ChatData* chat = GameData::shareInstance()->getChatData();
    const auto& lines = channel_ == kWorld ? chat->getWorldMsgDeque() : chat->getArmyMsgDeque();
    return {lines.begin(), lines.end()};
}

engine::ScrollView* ChatUI::newList() {
    const engine::Size size = layout_.widget("ScrollView_Chat")->getContentSize();
    auto* list = engine::ScrollView::create(size);
    list->setName(channel_ == kWorld ? "WorldChatList" : "LegionChatList");
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setPosition(layout_.widget("ScrollView_Chat")->getPosition());
    // The card was placed beside a row, so it goes as soon as the rows move.
    list->onScroll([this](engine::ScrollView::Event) { removeUserCard(); });
    layout_->addChild(list);
    list_ = list;
    return list;
}

// Works in two passes. Positions count from the bottom of the inner area, so the height of every
// row must be known before the first can be placed.
void ChatUI::fillList(engine::ScrollView& list, const std::vector<ChatMessage>& lines, bool legion) {
    std::vector<ChatContentWidget*> rows;
    float total = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        const ChatMessage& line = lines[index];
        ChatContentWidget* row = ChatContentWidget::create();
        row->setName(fmt::format("ChatLine{}", index));
        row->setChatText(line.content);
        row->initItemData();
        row->initData();
        // In the world channel a sender counts as a legion member when either the name or the UUID
        // is filled in.
        row->setIsLegion(legion || !line.legion.name.empty() || !line.legion.legionUUID.empty());
        row->setLegionIcon(legionlook::regiment(line.legion.badgeFloor));
        row->setLegionGlyph(legionlook::glyphSmall(line.legion.badgeGlyph));
        row->setUserLegionName(line.legion.name);
        row->setModeType(line.modType);
        // enterUserInforCallback uses this tag as the index into shownLines.
        row->setButtonTag(static_cast<int>(index));
        row->setEnterUserSelector([this](engine::Widget* sender) { enterUserInforCallback(sender); });
        row->setEnterHelpSelector([this](engine::Widget*) { enterUserHelpCallback(); });
        if (!legion) row->setbuttonUntouch(!card_);
        row->setUserLevel(line.level);
        row->setUserName(line.fromRoleName);
        row->setLastChatTime(line.lastChatTime);
        row->addchatContent();
        // Read after addchatContent, so that the text counts in the height.
        total += row->getContentSize().height;
        rows.push_back(row);
    }
    // Past the view, the world list gets 10 px a line of room to scroll past its last line; the legion list only the
    // rows' own height. Below that both keep the view's height.
    const float gaps = kWorldLineGap * static_cast<float>(rows.size());
    // Ten rows of 60 px in a view of 400 make total 600 and gaps 100: the world list becomes 700
    // high, the legion list 600.
    const float view = list.getContentSize().height;
    const float height = total + gaps > view ? (legion ? total : total + gaps) : view;
    list.setInnerSize({list.getContentSize().width, height});
    // The rows lie one under another from the top of that height.
    float top = height;
    // In that world list the first row lands at 700 - 60 = 640 and the last at 100, so the whole
    // gap lies below the last line and none between the rows.
    for (ChatContentWidget* row : rows) {
        top -= row->getContentSize().height;
        row->setPosition({0, top});
        list.addChild(row);
    }
}

void ChatUI::fillLegionHeader() {
    const bool member = inLegion();
    // The header's widgets are reused, so each one is switched both ways here: hidden for a player
    // in no legion, shown again once there is one.
    layout_.button("Button_Enter_Legion").setActive(member);
    if (member) layout_.button("Button_Enter_Legion").onTap(Sound::Selected, [this] { enterLegionCallback(); });
    const ChatLegionInfo& legion = GameData::shareInstance()->getChatData()->getChatLegionInfo();
    const ImageHandle icon = layout_.image("ImageView_Legion_Icon");
    icon->setVisible(member);
    layout_.image("ImageView_459")->setVisible(member);
    layout_.label("Label_Legion_Name")->setVisible(member);
    layout_.label("Label_Legion_Level")->setVisible(member);
    if (!member) return;
    icon->loadTexture(legionlook::regiment(legion.badgeFloor));
    icon->setScale(kHeaderBadgeScale);
    const ImageHandle glyph = layout_.image("ImageView_459");
    glyph->loadTexture(legionlook::glyph(legion.badgeGlyph));
    glyph->setScale(kHeaderGlyphScale);
    glyph->setZOrder(2);
    const LabelHandle level = layout_.label("Label_Legion_Level");
    // The texts are set before anything is placed, since the places below depend on the widths
    // these texts give the labels.
    level.showNumber(fmt::format("LV{}", legion.legionLevel));
    const LabelHandle name = layout_.label("Label_Legion_Name");
    name.showText(chattext::shown(legion.legionName));
    // One line at y 38: the level a fifth of the badge's width past its place, the name 20 px after the level, the
    // button 50 px after the name. The layout anchors the badge by its right edge, so the level clears it.
    const auto endOf = [](const engine::Widget& widget) {
        // The right edge whatever the anchor: at x 100 with anchor 0.5 and width 40 it is 100 +
        // 0.5 * 40 = 120.
        return widget.getPositionX() + (1 - widget.getAnchorPoint().x) * widget.getContentSize().width;
    };
    level->setPosition({icon->getPositionX() + kLevelAfterIcon * icon->getContentSize().width, kHeaderY});
    // Adding the anchor's share of the width puts the left edge at the wanted spot. If the level
    // ends at 200 and the name is 80 wide with anchor 0.5, x is 200 + 20 + 40 = 260 and the name
    // runs from 220 to 300.
    name->setPosition({endOf(*level) + 20 + name->getAnchorPoint().x * name->getContentSize().width, kHeaderY});
    const ButtonHandle enter = layout_.button("Button_Enter_Legion");
    enter->setPosition({endOf(*name) + 50 + enter->getAnchorPoint().x * enter->getContentSize().width, kHeaderY});
}

// Needs a fresh list in list_, which updateLegionChatMessagePanel makes just before.
void ChatUI::createChatItemLegionNotePanel() {
    const Layout note = readLayout("wbk/ui/ui_chatItemLegionNote.json");
    const Layout background = note.widget("Panel_BackGround");
    const uint32_t hallType = GameData::getBuildingTypeFromEum(BuildingEum::INTERFACE_LOCATION);
    // Without an armature the note still appears, with its texts but no building.
    if (engine::Armature* hall = BuildingFactory::shareInstance()->createBuildingArmature(hallType, kNoteHallLevel)) {
        hall->setAnchorPoint({0.5f, 0.55f});
        background.image("ImageView_InterfaceLocation")->addChild(hall);
    }
    note.label("Label_Note_1").show("STR_HINT_LEGION_NOTE_1");
    note.label("Label_Note_2").show("STR_HINT_LEGION_NOTE_2");
    note->setPosition({0, 0});
    list_->addChild(note);
}

// Empties the send area and wires its buttons, both for a new input box and for a redrawn channel.
void ChatUI::updateSendInformation() {
    layout_.textField("TextField_Input_Info").setActive(false);
    if (input_) {
        input_->setText("");
        // Touch comes back on without a look at the membership, so a caller that shows the legion
        // channel has to run showWhetherTypable afterwards.
        input_->setTouchEnabled(true);
    }
    layout_.button("Button_Expression_world").onTap([this] { enterExpressionCallback(); });
    layout_.button("Button_Expression_world")->setTouchEnabled(false);
    layout_.button("Button_Send_world").show("STR_BUTTON_SEND");
    layout_.button("Button_Send_world").onTap(Sound::SendMail, [this] { sendMessageCallback(); });
}

void ChatUI::sendMessageCallback() {
    // There is no box while the legion hub is open, and an empty one sends nothing.
    if (!input_ || input_->getText().empty()) return;
    VQNet::CGChatMsgData request;
    request.set_chattype(channel_ == kLegion ? ChatChannel::Legion : ChatChannel::World);
    // Counts characters, not bytes: 100 characters of three bytes each go out whole as 300 bytes.
    request.set_content(chattext::firstCharacters(input_->getText(), kLongestLine));
    request.set_frompassportid(UserData::shareInstance()->getUserID());
    request.set_fromrolename(UserData::shareInstance()->getNickName());
    send(request);
    input_->setText("");
}

// Serves as the hub's close handler and as the first step of each panel redraw, so every step has
// to work with no picker and no hub open.
void ChatUI::closeCallback() {
    removeExpressionUI();
    if (hub_) hub_->removeFromParent();
    hub_ = nullptr;
    GameData::shareInstance()->getLegionData()->clearItemVector();
    // Makes a box only if there is none; text typed into an existing box survives this call.
    setChatEditVisiable(true);
}

void ChatUI::enterLegionCallback() {
    // The box is taken away for as long as the hub is open; closeCallback makes a new one.
    setChatEditVisiable(false);
    // A second tap must not stack another hub on the first.
    if (hub_) return;
    LegionEnterUI* hub = LegionEnterUI::create(true);
    addChild(hub);
    hub_ = hub;
    GameData::shareInstance()->getLegionData()->initSelfTechnologyData();
    hub->setIsHasLegion(GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::InLegion) == 1);
    hub->initBtnTitle();
    hub->setCurPageNum(0);
    hub->InitData();
    hub->MyOrListBtnClk();
    hub->setCloseHandler([this] { closeCallback(); });
}

void ChatUI::enterUserInforCallback(engine::Widget* sender) {
    const std::vector<ChatMessage> lines = shownLines();
    const int index = sender->getTag();
    // The lines are fetched again at the tap, so the tag is checked against their present number.
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    const ChatMessage& line = lines[static_cast<size_t>(index)];
    // At most one card is open; the old one goes before card_ is overwritten, or nothing here
    // could remove it any more.
    removeUserCard();

    ChatUserInfoUI* card = ChatUserInfoUI::create();
    // The values go in before setUserInfoPanel, which builds the title and the entries from them
    // at once.
    card->setGameUIDelegate(host_);
    card->setRemoveCallback([this] { removeUserCard(); });
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    // Only a card opened from the world channel can be marked as a legion member's; from the
    // legion channel this is false.
    card->setIsLegion(channel_ == kWorld && (!line.legion.name.empty() || !line.legion.legionUUID.empty()));
    card->setIsFriend(true);
    card->setUserName(line.fromRoleName);
    card->setLevelNumber(line.level);
    card->setHumanUUID(line.fromPassportId);
    // A tap on the line's background places the card by the sender button it holds.
    const engine::Widget* anchor = sender;
    if (sender->getName() == "ImageView_BackGround") {
        if (const auto button = Layout(sender).widget("Button_Enter_UserInfo"); button.exists()) anchor = button.get();
    }
    // The sender sits inside a scrolled list, so its corner goes through world space to reach this
    // window's coordinates, in which the card is placed.
    const engine::Vec2 corner = anchor->convertToWorldSpace({0, 0});
    card->setUserInfoPanel(convertToNodeSpace(corner) + engine::Vec2{20, 10});
    addChild(card);
    card_ = card;
}

void ChatUI::enterUserHelpCallback() {
    // The help popup does not open over a user card.
    if (card_) return;
    ChatHelpUI* help = ChatHelpUI::create();
    help->setName("ChatHelp");
    help->initData(getTargetSize());
    help->setCloseButton();
    help->setSoliderPanel();
    addChild(help);
}

/// Opens the picker, or closes it when it is open.
void ChatUI::enterExpressionCallback() {
    if (picker_) return removeExpressionUI();
    ChatExpressionUI* picker = ChatExpressionUI::create();
    picker->initData();
    picker->setInputExpressionButton([this](engine::Widget* emoticon) { inputExpressionCallback(emoticon); });
    picker->setExpressionPanel();
    // Moves the picker 44 px left and 72 px up from where it stands after loading.
    picker->setPosition(picker->getPosition() + kPickerOffset);
    addChild(picker);
    picker_ = picker;
}

/// The code joins the layout's own text field, which the send button does not read.
void ChatUI::inputExpressionCallback(engine::Widget* emoticon) {
    const std::vector<ExpressionInfo>& emoticons = ChatData::getExpressionVector();
    const int index = emoticon->getTag();
    // The tag was given from this same table; any other tag adds nothing.
    if (index < 0 || index >= static_cast<int>(emoticons.size())) return;
    const Handle<engine::TextField> field = layout_.textField("TextField_Input_Info");
    field->setText(field->getText() + emoticons[static_cast<size_t>(index)].code);
}

void ChatUI::removeExpressionUI() {
    if (picker_) picker_->removeFromParent();
    picker_ = nullptr;
}

// Also runs on every scroll event, mostly with no card open, so the test is needed.
void ChatUI::removeUserCard() {
    if (card_) card_->removeFromParent();
    card_ = nullptr;
}

void ChatUI::slideOut() {
    const float height = engine::windowSize().height;
    // Moves the window down by its full height in 0.2 seconds; onMoveDone runs only after the
    // move, so the window stays open until then.
    runAction(act::sequence({act::moveTo(0.2f, {0, -height}), act::call([this] { onMoveDone(); })}));
}

void ChatUI::onMoveDone() {
    // The host is a plain pointer that setGameUIDelegate must have set; without it the window is
    // not closed.
    if (engine::softAssert(host_ != nullptr, "m_gameUIDelegate must isn't null!!!")) host_->closeChat();
}
