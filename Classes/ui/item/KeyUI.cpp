/*
 * Runs a popup in which the player types a code, sends it to the server and sees what it earned.
 * initData loads the layout and builds the input box, so it has to come before setButton, which
 * binds buttons of that layout. A tap on OkButton sends the text and starts the loading state,
 * which the reply handler ends. A successful reply is turned into reward lines, and these are
 * drawn as a centred row of framed icons in the same popup.
 */
#include "ui/item/KeyUI.h"

#include "data/game/ItemData.h"
#include "data/table/TextReader.h"
#include "main/MainScene.h"
#include "net/data/Code.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/item/ItemLook.h"
#include "ui/widget/InputBox.h"

namespace {

// Space between neighbouring reward frames. Both the placing of the frames and the centring of the
// row use it.
constexpr float kLineGap = 10;
constexpr const char* kCurrencyFrame = "wbk/ui/common/ui_pic_wupin_blue4.png";

// Qualities outside 2 to 5 fall back to the frame that the currencies use.
const char* itemFrame(int quality) {
    switch (quality) {
        case 2: return "wbk/ui/common/ui_pic_wupin_green2.png";
        case 3: return "wbk/ui/common/ui_pic_wupin_blue3.png";
        case 4: return "wbk/ui/common/ui_pic_wupin_purple2.png";
        case 5: return "wbk/ui/common/ui_pic_wupin_yellow2.png";
        default: return kCurrencyFrame;
    }
}

}  // namespace

void KeyUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_keyUI.json");
    const LabelHandle title = layout_.label("title");
    title.show("STR_TITLE_KEY");
    const ImageHandle mark = layout_.image("ImageView_25");
    // The title's text is set first because its width decides where the mark goes. With both
    // anchored at their centres this leaves a gap of 20: a title 200 wide at x 300 and a mark 30
    // wide give 300 + 100 + 20 + 15 = 435.
    mark->setPosition(
        {title->getPositionX() + title->getContentSize().width / 2 + 20 + mark->getContentSize().width / 2,
         title->getPositionY()});

    box_ = makeInputBox(
        "CodeBox", {.size = {412, 40}, .background = "wbk/ui/common/ui_pic_enter.png", .maxLength = kMostCharacters},
        1);
    box_->field().setPlaceholder(text("STR_TEXT_KEY"));
    layout_.image("ImageView_27")->addChild(box_);
    // Stays inactive until addGetItem turns it on for the result.
    layout_.button("exitButton").setActive(false);
}

void KeyUI::setButton() {
    for (const char* close : {"closeButton", "Button_30"}) {
        layout_.button(close).onTap(Sound::Close, [this] { CloseCallback(); });
    }
    layout_.button("OkButton").show("STR_BUTTON_DETERMINE");
    layout_.button("OkButton").onTap(Sound::Selected, [this] { sendCallback(); });
}

bool KeyUI::handleTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

void KeyUI::CloseCallback() {
    removeCallback();
}

void KeyUI::sendCallback() {
    const std::string code = box_->getText();
    if (code.empty()) return;
    // The handler is registered before the request goes out, so it is in place when the reply
    // comes.
    onReply(MessageId::ReceiveCodeReply, this, &KeyUI::sendHandleCallback);
    VQNet::CGReceiveCodeData request;
    request.set_code(code);
    send(request);
    // The text was copied into code above, so clearing the box does not affect the request.
    resetInputBox(*box_);
    MainScene::shareInstance()->startLoginLoading();
}

// Currencies come first in a fixed order, then the items in the order of the reply; addGetItem
// draws them left to right. A currency of zero gets no line, while an item gets one whatever its
// count. Money 500, crystal 0 and one item of quality 3 give two lines, the second in the blue3
// frame.
std::vector<GetItemData> KeyUI::rewardLines(const VQNet::GCReceiveCodeData& reply) {
    std::vector<GetItemData> lines;
    const auto currency = [&lines](int amount, const char* icon, GetItemKind kind) {
        if (amount != 0) lines.push_back({.frame = kCurrencyFrame, .icon = icon, .count = amount, .kind = kind});
    };
    currency(reply.money(), "wbk/ui/common/ui_icon_star_01.png", GetItemKind::Resource);
    currency(reply.crystal(), "wbk/ui/common/ui_icon_crystal.png", GetItemKind::Resource);
    currency(reply.ti(), "wbk/ui/common/ui_icon_tai.png", GetItemKind::Resource);
    currency(reply.atom(), "wbk/ui/common/ui_icon_yuanzi.png", static_cast<GetItemKind>(4));
    currency(reply.prestige(), "wbk/ui/common/ui_icon_rongyu.png", GetItemKind::Resource);
    for (const auto& item : reply.itemdata()) {
        lines.push_back({.frame = itemFrame(item.quality()),
                         .icon = ItemData::getItemIconPath(item.icon(), item.itemtype()),
                         .count = item.itemnum(),
                         .kind = item.itemtype() == ItemKind::Spar ? GetItemKind::LargeItem : GetItemKind::Item});
    }
    return lines;
}

void KeyUI::sendHandleCallback(const VQNet::GCReceiveCodeData& reply) {
    // Loading stops before the result is checked, so a refused code also ends the wait and leaves
    // the popup open for another try.
    MainScene::shareInstance()->stopLoginLoading();
    if (!reply.issuccess()) return;
    lines_ = rewardLines(reply);
    addGetItem();
}

void KeyUI::addGetItem() {
    layout_.label("getTitle").show("STR_TITLE_SUCCESS");
    const ButtonHandle exit = layout_.button("exitButton");
    exit.setActive(true);
    exit.show("STR_BUTTON_DETERMINE");
    exit.onTap(Sound::Close, [this] { CloseCallback(); });

    const LabelHandle row = layout_.label("Label_35");
    float width = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const GetItemData& line = lines_[i];
        engine::ImageView* frame = engine::ImageView::create(line.frame);
        width = frame->getContentSize().width;
        frame->setAnchorPoint({0, 0.5f});
        // Frames are anchored at their left edge, so with a width of 80 they start at 0, 90, 180
        // and so on.
        frame->setPosition({static_cast<float>(i) * (width + kLineGap), 0});
        row->addChild(frame);
        const bool item = line.kind == GetItemKind::Item || line.kind == GetItemKind::LargeItem;
        const engine::Vec2 at = item                                 ? engine::Vec2{0, 0}
                                : line.kind == GetItemKind::Resource ? engine::Vec2{width / 2, 0}
                                                                     : engine::Vec2{width / 2, -8};
        engine::ImageView* icon =
            ItemLook::addImage(*frame, line.icon, item ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0.5f}, at);
        icon->setScale(item ? 0.4f : line.kind == GetItemKind::Resource ? 0.9f : 0.8f);
        ItemLook::addLabel(*frame, std::to_string(line.count), true, 18, {1, 1}, {width - 10, -5});
    }
    const auto count = static_cast<float>(lines_.size());
    if (lines_.empty()) return;
    // Moves the row left by half its full width, taking the last frame's width for all of them.
    // Three frames of 80 span 3 * 80 + 2 * 10 = 260, so the shift is 120 + 10 = 130. The shift
    // starts from the current position, so running it twice would move the row twice.
    row->setPositionX(row->getPositionX() - (count * width) / 2 - (count - 1) * kLineGap / 2);
    layout_.image("ImageView_22").setPresent(false);
    // With rewards on show, OkButton can't send another code and exitButton takes over closing the
    // popup.
    for (const char* name : {"closeButton", "Button_30", "OkButton"}) layout_.button(name)->setTouchEnabled(false);
    box_->setTouchEnabled(false);
    box_->setVisible(false);
    layout_.image("ImageView_32")->setVisible(true);
}
