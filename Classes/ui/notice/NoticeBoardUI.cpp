/*
 * Draws the board of server notices and sends the player's claims and purchases back to the
 * server. An answer to `requestData` is stored in the shared `NoticeData`, from which `showNotice`
 * rebuilds the list and `showNoticeContent` the page of the selected notice. Each reward row is a
 * `NoticeShowItem` that fills its own widgets, while the board keeps the rows in `rows_` and binds
 * their buttons by index. A claim and a purchase use the same message, and `pendingRow_` links its
 * answer to the row that sent it. The time state of a row must be set before its content, because
 * the content setters end by deciding which buttons show.
 */
#include "ui/notice/NoticeBoardUI.h"

#include <fmt/format.h>

#include <cmath>

#include "data/game/GameData.h"
#include "data/game/NoticeData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/io/Files.h"
#include "main/MainScene.h"
#include "net/data/Notice.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/item/ItemPopup.h"
#include "ui/reward/RewardCards.h"
#include "ui/reward/RewardLook.h"
#include "util/FontName.h"
#include "util/Time.h"

namespace {

constexpr float kListGap = 12;
constexpr float kContentFontSize = 20;
constexpr engine::Color kRunning{155, 251, 27};
constexpr engine::Color kOver{244, 47, 13};
constexpr engine::Color kUpcoming{243, 199, 16};

/// The names of a reward's lines, in the order of `NoticeData::getGetItemDatas`: the resources above 0, then the items.
std::vector<std::string> lineNames(const ResourceData& reward) {
    std::vector<std::string> names;
    // The order here has to stay that of the reward lines, since `setObjectIntoItem` pairs a name
    // with its line by position alone. Swapping two entries would put a wrong name under a right
    // icon.
    for (const auto& [amount, textId] : {std::pair{reward.crystal, "STR_NOTICE_REWARD_CRYSTAL"},
                                         {reward.gas, "STR_NOTICE_REWARD_GAS"},
                                         {reward.ti, "STR_NOTICE_REWARD_TITANIUM"},
                                         {reward.atom, "STR_NOTICE_REWARD_ATOMS"},
                                         {reward.money, "STR_NOTICE_REWARD_STARS"}}) {
        // An amount of 0 has no line, so it must not add a name either; a spare name would shift
        // all the names after it.
        if (amount > 0) names.push_back(TextReader::shareInstance()->getText(textId));
    }
    for (const ItemInfomation& item : reward.item) {
        // An item's own name wins; the text table is asked only when that name is empty.
        names.push_back(item.name.empty() ? TextReader::shareInstance()->getText(item.nameStringId) : item.name);
    }
    return names;
}

}  // namespace

// The numbers in the file names do not follow the notice types: type 2 loads layout 4, type 3
// loads layout 2 and type 4 loads layout 3.
const char* NoticeShowItem::layoutOf(int noticeType) {
    switch (noticeType) {
        case 1: return "wbk/ui/NoticeShowItemUI_1.json";
        case 2: return "wbk/ui/NoticeShowItemUI_4.json";
        case 3: return "wbk/ui/NoticeShowItemUI_2.json";
        case 4: return "wbk/ui/NoticeShowItemUI_3.json";
        default: return nullptr;
    }
}

void NoticeShowItem::initWithType(int type) {
    noticeType = type;
    // The kind is the type less one, so type 3 gives 2, `kGoal`. A type outside 1 to 4 falls back
    // to `kReward`, and no layout is loaded for it.
    kind = type >= 1 && type <= 4 ? type - 1 : kReward;
    if (const char* layout = layoutOf(type)) row = readLayout(layout);
    if (kind == kOffer) {
        const ButtonHandle buy = row.button("Button_buy");
        buy->loadTextures("wbk/ui/common/ui_btn_send_normal.png", "wbk/ui/common/ui_btn_send_selected.png",
                          "wbk/ui/common/ui_btn_send_normal.png");
        buy->setTitleFontName(FontName::getTextFont());
    }
}

// Needs `initWithType` and `setOpenState` first: the slots are looked up in the loaded row, and
// the last step reads the time state.
void NoticeShowItem::setRewardContentInfo(const WelfareData& welfare, const OpenCard& open) {
    setObjectIntoItem(welfare.resourceData, open);
    refleshContentInfo(welfare.isReceived);
}

void NoticeShowItem::setBuyContentInfo(const BuyItemData& offer, const OpenCard& open) {
    setObjectIntoItem(offer.resourceData, open);
    // Kept in the row because `buyButtonCallback` compares it with the player's stars before
    // anything is sent.
    price = offer.price;
    row.label("Label_consum_num").showText(fmt::format("{}", price));
    refleshContentInfo(offer.isBuy);
}

void NoticeShowItem::setWitchCondition(const ConditionsData& goal, int conditionType, const OpenCard& open) {
    goalId = goal.id;
    setObjectIntoItem(goal.resourceData, open);
    row.label("Label_description").showText(goal.conditionTitle);
    // An open goal behaves like a free reward, with a button or a mark for received. One that is
    // not open yet has neither, and offers the way to the store only under condition type 0, which
    // counts purchases.
    if (goal.isOpen == 1) return refleshContentInfo(goal.isReceived);
    row.button("Button_get").setActive(false);
    row.image("ImageView_alreadyGet")->setVisible(false);
    row.button("Button_purchase").setActive(conditionType == 0);
}

/// Shows up to three reward lines; a reward without any line shows no slot at all.
void NoticeShowItem::setObjectIntoItem(const ResourceData& reward, const OpenCard& open) {
    const std::vector<GetItemData> lines = NoticeData::getGetItemDatas(reward);
    const std::vector<std::string> names = lineNames(reward);
    // Lines beyond the third are not shown, though they still count in the index arithmetic below.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const bool shown = slot <= static_cast<int>(lines.size());
        row.image(fmt::format("ImageView_kuang_{}", slot)).setPresent(shown);
        if (!shown) continue;
        // The lines list the resources first, then the items.
        const size_t item = static_cast<size_t>(slot - 1) - (lines.size() - reward.item.size());
        const auto line = static_cast<size_t>(slot - 1);
        // The item index is unsigned and wraps for a resource line, which the size check turns
        // into null. With two resources and one item, slot 1 gives 0 - 2, a huge number, so no
        // item is passed; slot 3 gives 2 - 2 = 0, the first item.
        setItemContent(slot, lines[line], item < reward.item.size() ? &reward.item[item] : nullptr,
                       line < names.size() ? names[line] : std::string(), open);
    }
}

void NoticeShowItem::setItemContent(int slot, const GetItemData& line, const ItemInfomation* item,
                                    const std::string& name, const OpenCard& open) {
    const ImageHandle frame = row.image(fmt::format("ImageView_kuang_{}", slot));
    const ImageHandle icon = row.image(fmt::format("ImageView_object_{}", slot));
    const LabelHandle count = row.label(fmt::format("Label_num_{}", slot));
    frame->loadTexture(line.frame);
    icon->loadTexture(line.icon);
    frame->setTag(slot);
    if (line.kind == GetItemKind::Item && item) {
        // The handler holds its own copies of the item and of the callback, so a later tap does
        // not depend on the reward record that filled the slot.
        frame.onTap(Sound::Selected, [open, card = *item] { open(card); });
    } else {
        // A resource has no card to open, so its frame takes no touches.
        frame->setTouchEnabled(false);
        icon->setScale(1);
    }
    // A single piece shows no figure; the count appears from 2 upwards.
    count->setVisible(line.count >= 2);
    if (line.count >= 2) count.showText(fmt::format("{}", line.count));
    // Every reward is named under its slot, a resource as well as an item: a count alone does not say what it is.
    const LabelHandle caption = row.label(fmt::format("Label_name_{}", slot));
    caption->setVisible(!name.empty());
    caption.showText(name);
}

// Works out what a row shows from its time state and `done`, where 1 means claimed or bought.
// Outside the running time both the mark and the button are hidden, even for a reward already
// received.
void NoticeShowItem::refleshContentInfo(int done) {
    const bool running = timeState == NoticeTimeState::Running;
    const bool finished = running && done == 1;
    switch (kind) {
        case kReward:
            row.image("ImageView_alreadyGet")->setVisible(finished);
            row.button("Button_get").setActive(running && !finished);
            break;
        case kOffer:
            row.image("ImageView_alreadyBuy")->setVisible(finished);
            row.button("Button_buy").setActive(running && !finished);
            row.image("ImageView_starstone")->setVisible(running && !finished);
            row.label("Label_consum_num")->setVisible(running && !finished);
            break;
        // Both goal kinds come here. The store button is put away because this state is for goals
        // that are open; `setWitchCondition` shows it itself for the others.
        default:
            row.image("ImageView_alreadyGet")->setVisible(finished);
            row.button("Button_get").setActive(running && !finished);
            row.button("Button_purchase").setActive(false);
            break;
    }
}

// The layout has to be loaded before the panel is set up, which looks its widgets up in it. The
// reply handlers are registered here, but nothing is asked of the server until `requestData` is
// called.
bool NoticeBoardUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/NoticeBoardUI_1.json");
    dimBackground();
    loadNoticeBoardUIPanel();
    onReply(MessageId::OpenActivityNoticePannelReply, this, &NoticeBoardUI::requestHandleCallback);
    onReply(MessageId::ReceiveActivityNoticeReply, this, &NoticeBoardUI::receiveHandleCallback);
    return true;
}

void NoticeBoardUI::loadNoticeBoardUIPanel() {
    layout_.label("title").show("STR_NOTICE");
    layout_.label("contentTitle").show("STR_ACTIVITY_CONTENT");
    layout_.image("consumInfo")->setVisible(false);
    const LabelHandle total = layout_.label("Label_Num");
    const LabelHandle caption = layout_.label("Label_consum");
    // The caption is anchored at its right edge and ends 10 before the number's left edge. For a
    // number at x 300, 80 wide and anchored at 0.5, that edge is at 260 and the caption ends at
    // 250.
    caption->setAnchorPoint({1, 0.5f});
    caption->setPosition({total->getPositionX() - total->getContentSize().width * total->getAnchorPoint().x - 10,
                          total->getPositionY()});
    bindCloseButton(layout_.button("closeBtn"), layout_.image("closeImg"), [this] { closeBtnClk(); });
    layout_.scroll("rightScrollview")->onScroll([this](engine::ScrollView::Event) { showMoreBelow(); });
}

void NoticeBoardUI::requestData() {
    VQNet::CGOpenActivityNoticePannelData request;
    request.set_serverid(fmt::format("{}", UserData::shareInstance()->getServerId()));
    send(request);
}

void NoticeBoardUI::requestHandleCallback(const VQNet::GCOpenActivityNoticePannelData& reply) {
    GameData::shareInstance()->getNoticeData()->setActivityNoticeData(reply);
    // The earlier selection is kept across a refresh; if the new list is too short for it,
    // `showNotice` falls back to the first notice.
    showNotice(selected_);
}

void NoticeBoardUI::showNotice(int selected) {
    const std::vector<ActivityNoticeData>& notices =
        GameData::shareInstance()->getNoticeData()->getActivityNoticeData();
    // An empty list also ends at 0, which is no valid index then, so the page is drawn only after
    // the check at the end.
    if (selected < 0 || selected >= static_cast<int>(notices.size())) selected = 0;
    selected_ = selected;
    const Handle<engine::ListView> list = layout_.list("leftListView");
    list->setItemGap(kListGap);
    // The list is rebuilt at every selection, because the highlight is a different background
    // picture set while the items are made.
    list->removeAllItems();
    for (size_t i = 0; i < notices.size(); ++i) {
        const ActivityNoticeData& notice = notices[i];
        const Layout item = readLayout("wbk/ui/NoticeListItem.json");
        const ImageHandle picture = item.image("Bg");
        picture->loadTexture(RewardLook::common(static_cast<int>(i) == selected ? "ui_pic_z7" : "ui_pic_z6"));
        picture->setTag(static_cast<int>(i));
        picture.onTap(Sound::Selected, [this, i] { noticeTouchCallBack(static_cast<int>(i)); });
        item.label("Title").showText(notice.title);
        const ImageHandle image = item.image("Image");
        // Only a name that `isPlainName` accepts is turned into a picture path; the page's own
        // picture follows the same rule.
        image->loadTexture(!notice.image.empty() && engine::files::isPlainName(notice.image)
                               ? RewardLook::common(notice.image)
                               : std::string());
        // The notice's picture stands against the item's right edge.
        image->setPositionX(item->getContentSize().width - image->getContentSize().width / 2);
        const LabelHandle state = item.label("State");
        // A notice of type 0 gets no state text. For the others, whatever is neither running nor
        // over counts as upcoming.
        if (notice.noticeType != 0) {
            const bool running = notice.timeState == NoticeTimeState::Running;
            const bool over = notice.timeState == NoticeTimeState::Over;
            state.show(running ? "STR_ACTIVITY_UNDER_WAY" : over ? "STR_ACTIVITY_OVER" : "STR_ACTIVITY_UPCOMING");
            state->setColor(running ? kRunning : over ? kOver : kUpcoming);
            state->setOutline({0, 0, 0}, 1);
        }
        list->addItem(item);
    }
    if (!notices.empty()) showNoticeContent(notices[static_cast<size_t>(selected)]);
}

// Each piece is one line of the text before wrapping, and its width is divided by the line width
// and rounded up. For widths 850, 400 and 0 at width 400 the sum is 3 + 1 + 0 = 4. A piece
// narrower than 1 but above 0 still counts as one line. The width must be at least 1, since its
// whole part is the divisor.
int NoticeBoardUI::countLines(const std::vector<float>& pieceWidths, float width) {
    int lines = 0;
    for (const float piece : pieceWidths) {
        if (piece <= 0) continue;
        const int whole = static_cast<int>(piece);
        lines += std::max(1, whole / static_cast<int>(width) + (whole % static_cast<int>(width) != 0 ? 1 : 0));
    }
    return lines;
}

float NoticeBoardUI::contentHeight(const std::string& content) {
    engine::Label* probe = engine::Label::create("asdfsd", FontName::getTextFont(), kContentFontSize);
    // The line height is read while the probe still holds its first text, before the pieces of the
    // content replace it.
    const float lineHeight = probe->getContentSize().height;
    std::vector<float> widths;
    size_t start = 0;
    // The comparison includes the size, so a content ending in a line break yields a last, empty
    // piece. For "ab\ncd", of size 5, the pieces start at 0 and 3, and the next start, 6, ends the
    // loop.
    while (start <= content.size()) {
        const size_t end = std::min(content.find('\n', start), content.size());
        const std::string piece = content.substr(start, end - start);
        probe->setText(piece);
        widths.push_back(piece.empty() ? 0 : probe->getContentSize().width);
        start = end + 1;
    }
    // Every counted line takes the font's height plus 1. Empty lines are not counted, so an empty
    // content has height 0.
    return static_cast<float>(countLines(widths, kTextWidth)) * (lineHeight + 1);
}

void NoticeBoardUI::viewItemInformationCallback(const ItemInfomation& item) {
    openRewardCard(*this, item, cards_);
}

void NoticeBoardUI::showNoticeContent(const ActivityNoticeData& notice) {
    const ScrollHandle scroll = layout_.scroll("rightScrollview");
    scroll->setContentSize(kContentSize);
    // The inner size is reset first, so that a short page shown after a long one does not keep the
    // long one's scroll range.
    scroll->setInnerSize(kContentSize);
    layout_.label("noticeTime").showText(notice.timeTitle);
    std::string span = Time::getStandTimeString(notice.startTime);
    const std::string end = Time::getStandTimeString(notice.endTime);
    // The end is left out when it is 0 or formats as "0"; the span is then the start alone.
    if (notice.endTime != 0 && end != "0") span += " -- " + end;
    layout_.label("timeInfo").showNumber(span);

    const LabelHandle text = layout_.label("contentInfo");
    text.showText("");
    const LabelHandle timeInfo = layout_.label("timeInfo");
    engine::TextStyle look = text->getStyle();
    look.color = timeInfo->getStyle().color;
    // The text takes over the colour of the time line above it, and its font size is set to the
    // one that `contentHeight` measures with.
    text->setStyle(look);
    text->setColor(timeInfo->getColor());
    text->setFontSize(kContentFontSize);
    const float height = contentHeight(notice.content);
    text.showText(notice.content);
    // The text area is twice the counted height, while the rows below are placed by the counted
    // height alone.
    text->setTextArea({kTextWidth, 2 * height});
    text->setPositionY(kContentSize.height);
    layout_.image("consumInfo")->setVisible(false);

    const Layout rows = layout_.widget("itemNode");
    rows->removeAllChildren();
    rows_.clear();
    // Cleared together with the rows: an index kept from the earlier page would let a late answer
    // mark a row of this one.
    pendingRow_ = -1;
    const NoticeShowItem::OpenCard openCard = [this](const ItemInfomation& item) { viewItemInformationCallback(item); };
    // Sets the time state before the caller fills in the content, and binds the index that the row
    // will get in `rows_`. That index is right only if the caller adds the row before making the
    // next one.
    const auto make = [&] {
        NoticeShowItem item;
        item.initWithType(notice.noticeType);
        item.uuid = notice.uuid;
        item.setOpenState(notice.timeState);
        bindRow(item, rows_.size());
        return item;
    };
    // Stays 0 for a notice type without a branch below, and the holder then gets no size.
    float rowsHeight = 0;
    if (notice.noticeType == 1) {
        NoticeShowItem item = make();
        item.setRewardContentInfo(notice.welfare, openCard);
        addRow(std::move(item), {0, 0});
        rowsHeight = NoticeShowItem::kHeight;
    } else if (notice.noticeType == 2) {
        NoticeShowItem item = make();
        item.setBuyContentInfo(notice.buyItem, openCard);
        addRow(std::move(item), {0, 0});
        rowsHeight = NoticeShowItem::kHeight;
    } else if (notice.noticeType == 3) {
        // Only these two condition types show a running total: the purchased amount for 0, the
        // spent amount for 1.
        if (notice.conditionType == 0 || notice.conditionType == 1) {
            const bool purchases = notice.conditionType == 0;
            layout_.image("consumInfo")->setVisible(true);
            layout_.label("Label_Num").showNumber(purchases ? notice.money : notice.cost);
            layout_.label("Label_consum")
                .show(purchases ? "STR_NOTICE_CUMULATIVE_PURCHASE" : "STR_NOTICE_CUMULATIVE_COST");
        }
        const size_t count = notice.conditions.size();
        for (size_t i = 0; i < count; ++i) {
            NoticeShowItem item = make();
            item.setWitchCondition(notice.conditions[i], notice.conditionType, openCard);
            // Positions grow upwards, so the first goal gets the greatest height. With three goals
            // the rows stand at 212, 106 and 0.
            addRow(std::move(item), {0, static_cast<float>(count - 1 - i) * NoticeShowItem::kHeight});
        }
        rowsHeight = static_cast<float>(count) * NoticeShowItem::kHeight;
    }
    rows->setContentSize({rowsHeight > 0 ? kContentSize.width : 0, rowsHeight});
    // The rows count from the holder's top left corner, where it is placed, and stack upwards from there.
    rows->setAnchorPoint({0, 1});

    // The rows hang below the text; a longer page scrolls, the text on top.
    const float total = height + rowsHeight + 20;
    // With a text of 100 and one row of 106 the total is 226, which fits into 275. The row starts
    // at 275 - 100 - 20 - 106 = 49 and ends at 155, 20 below the text's foot at 175.
    rows->setPosition({0, kContentSize.height - height - 20 - rowsHeight});
    // A page that is too long is measured from its foot instead. A text of 300 with two rows gives
    // 532: the rows fill 0 to 212, and the text runs from 232 up to 532.
    if (total > kContentSize.height) {
        scroll->setInnerSize({kContentSize.width, total});
        rows->setPosition({0, 0});
        text->setPositionY(total);
    }
    // The page goes to its top before the cue is set, because the cue is read from the scroll
    // offset.
    scroll->scrollToTop();
    showMoreBelow();

    // The picture's top stands this far above the page's foot; a page that ends above it leaves room for it.
    constexpr float kPictureReach = 90;
    const ImageHandle picture = layout_.image("NoticePicture");
    const bool plain = !notice.image.empty() && engine::files::isPlainName(notice.image);
    picture->loadTexture(plain ? RewardLook::common(notice.image) : std::string());
    // Shown only if the page leaves 90 free at its foot, that is for a total of up to 185.
    picture->setVisible(plain && total + kPictureReach <= kContentSize.height);
}

/// Shows the cue under the page while some of it lies below the view.
void NoticeBoardUI::showMoreBelow() {
    const ScrollHandle scroll = layout_.scroll("rightScrollview");
    // The offset is negative while part of the page lies below the view. Less than one unit counts
    // as the end, so an offset of -0.5 hides the cue.
    layout_.widget("MoreBelow")->setVisible(scroll->getOffset().y < -1);
}

/// Binds a new row's buttons before its state is shown, which may put some of them away again.
void NoticeBoardUI::bindRow(const NoticeShowItem& item, size_t index) {
    // Each kind of row has its own buttons and pictures.
    const Layout& row = item.row;
    // The handlers capture the index and not the row: the row is moved into `rows_` afterwards,
    // and that vector may move its elements again as it grows.
    if (row.has("Button_get"))
        row.button("Button_get").onTap(Sound::Achievement, [this, index] { getBottonCallback(index); });
    if (row.has("Button_buy")) row.button("Button_buy").onTap(Sound::Buy, [this, index] { buyButtonCallback(index); });
    if (row.has("Button_purchase"))
        row.button("Button_purchase").onTap(Sound::Buy, [this] { purchaseBottonCallback(); });
    // Pictures with words in them are exchanged for their English versions, each only if this kind
    // of row has it.
    if (RewardLook::english()) {
        const auto picture = [&row](const char* name, const char* file) {
            if (row.has(name)) row.image(name)->loadTexture(RewardLook::common(file, true));
        };
        picture("ImageView_alreadyGet", "ui_icon_lingqu");
        picture("ImageView_alreadyBuy", "ui_icon_lingqu");
        picture("ImageView_get", "ui_pic_z9");
        picture("ImageView_purchase", "ui_pic_w_18");
        if (row.has("Button_buy")) row.button("Button_buy")->setTitleText("Buy");
    }
}

void NoticeBoardUI::addRow(NoticeShowItem item, engine::Vec2 position) {
    item.row->setPosition(position);
    item.row->setTouchEnabled(false);
    // The widget is attached before the item is moved into `rows_`; after the move `item.row`
    // could no longer be relied on.
    layout_.widget("itemNode")->addChild(item.row);
    rows_.push_back(std::move(item));
}

void NoticeBoardUI::getBottonCallback(size_t row) {
    if (row >= rows_.size()) return;
    const NoticeShowItem& item = rows_[row];
    VQNet::CGReceiveActivityNoticeData request;
    request.set_uuid(item.uuid);
    request.set_noticetype(item.noticeType);
    // A notice can hold several goals under one uuid, so a goal's claim also names the goal; the
    // other kinds are identified by the uuid and the type.
    if (item.kind == NoticeShowItem::kGoal) request.set_conditionid(item.goalId);
    pendingRow_ = static_cast<int>(row);
    send(request);
}

void NoticeBoardUI::buyButtonCallback(size_t row) {
    if (row >= rows_.size()) return;
    const NoticeShowItem& item = rows_[row];
    const int64_t stars = UserData::shareInstance()->getStarNum();
    // With too few stars nothing is sent, and the popup names the gap: 30 stars against a price of
    // 50 reports 20 missing.
    if (stars < item.price) return showLackStar(static_cast<int>(item.price - stars));
    VQNet::CGReceiveActivityNoticeData request;
    request.set_uuid(item.uuid);
    request.set_noticetype(2);
    // Remembered before sending, as for a claim, so that `receiveHandleCallback` finds the row.
    pendingRow_ = static_cast<int>(row);
    send(request);
}

void NoticeBoardUI::receiveHandleCallback(const VQNet::GCReceiveActivityNoticeData& reply) {
    // An answer with no row waiting is ignored, which covers one that arrives after the page was
    // redrawn.
    if (pendingRow_ < 0 || pendingRow_ >= static_cast<int>(rows_.size())) return;
    // The row counts as done only if the reply reports success and its count is 0; otherwise it is
    // shown as still open.
    const int done = reply.success() && reply.count() == 0 ? 1 : 0;
    // The exchange clears the pending row while reading it, so one request changes its row once at
    // most.
    rows_[static_cast<size_t>(std::exchange(pendingRow_, -1))].refleshContentInfo(done);
}

void NoticeBoardUI::showLackStar(int missing) {
    // A second tap does not stack another popup while the first is open.
    if (shortage_) return;
    shortage_ = LackStarStoneUI::open(*this, missing, [this] { openShopCallBack(); });
}

void NoticeBoardUI::purchaseBottonCallback() {
    openShopCallBack();
}

void NoticeBoardUI::openShopCallBack() {
    // The store is opened through the HUD's own handler for adding stars, as if its button had
    // been released. Without a HUD that step is skipped, but the board closes all the same.
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) {
        hud->staraddCallback(nullptr, engine::TouchEvent::Released);
    }
    closeBtnClk();
}

void NoticeBoardUI::closeBtnClk() {
    // The host does the closing; without one the call does nothing.
    if (host_) host_->closeNoticeUI();
}
