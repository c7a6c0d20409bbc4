/*
 * Shows login-day and level-up rewards as a scrolling list with a claim picture per row, beside
 * two further tabs that just swap pictures and texts. The layout is loaded in initData, not in
 * init, so initData must run before the methods that look widgets up. Choosing a reward tab goes
 * through switchTab to a request, and the reply comes back through tabRewardHandleCallback, which
 * replaces records_ and rebuilds the rows. A claim runs from receiveCallback to a request and back
 * to applyClaim, which finds the row by id. records_ and claimPictures_ share row indexes, while
 * mayAskTab_ and mayClaim_ hold back a second request until the first is answered.
 */
#include "ui/reward/ActivityUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "data/game/ActivityData.h"
#include "data/game/ItemData.h"
#include "data/table/TextReader.h"
#include "engine/io/Files.h"
#include "main/MainScene.h"
#include "net/data/Activity.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/item/ItemPopup.h"
#include "ui/reward/RewardCards.h"
#include "ui/reward/RewardLook.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

// These values are sent to the server as the activity type and compared with record.type, so they
// have to agree with the server's numbers.
enum ActivityKind { kLoginDays = 5, kLevelUp = 6 };
constexpr float kRowGap = 10;
constexpr float kStripGap = 20;
// An offset from the layout's own position, not a point on the screen.
constexpr engine::Vec2 kListPosition{70, 50};

struct Tab {
    const char* button;
    const char* caption;
};
// The order fixes the tab numbers: entry i is tab i + 1, which is how selectTab finds the button
// to light up.
constexpr Tab kTabs[] = {{"LogionButton", "STR_BUTTON_LOGION_REWARD"},
                         {"LevelButton", "STR_BUTTON_UPGRADE_REWARD"},
                         {"RankButton", "STR_BUTTON_RANK_UPGRADE"},
                         {"LadderButton", "STR_BUTTON_LADDER_MATCH"}};

bool compare_UUID(const ActivityDetailData& a, const ActivityDetailData& b) {
    return a.uuid < b.uuid;
}

// Turns the id text of a reply back into a number. The whole text must be a number that fits an
// int: "12" gives 12, while "12a", an empty text or an overflowing value gives -1.
int idOf(const std::string& text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : -1;
}

}  // namespace

bool ActivityUI::init() {
    makeModal();
    return true;
}

void ActivityUI::initData() {
    // The layout lies on a clear layer: the base stays as bright as it was behind the screen.
    layout_ = loadFitted("wbk/ui/ui_activityUI.json");
    const bool english = RewardLook::english();
    layout_.image("ImageView_35")->loadTexture(RewardLook::common("ui_pic_w_03", english));
    layout_.image("RankBg")->loadTexture(RewardLook::common("ui_pic_b02", english));
    layout_.image("ladderBg")->loadTexture(RewardLook::common("ui_pic_b05", english));
    // These three pictures are hidden in English; the tab handlers may reload one of them but
    // don't change its visibility.
    for (const char* name : {"ImageView_42", "ImageView_47", "ImageView_48"}) layout_.image(name)->setVisible(!english);
    layout_.image("RankBg")->setVisible(false);
    layout_.image("ladderBg")->setVisible(false);
}

// The mark appears for the level-up type with a non-zero count. A call with another type hides it,
// whatever its count.
void ActivityUI::setNotice(int type, int count) {
    layout_.image("ImageView_55")->setVisible(count != 0 && type == kLevelUp);
}

void ActivityUI::setCloseButton(std::function<void()> close) {
    // Both buttons get their own copy of the callback, so it must not be moved into the first one.
    for (const char* name : {"deleteButton", "Button_29"}) layout_.button(name).onTap(Sound::Close, close);
}

void ActivityUI::setAllButton() {
    for (int i = 0; i < 4; ++i) {
        const ButtonHandle tab = layout_.button(kTabs[i].button);
        tab->setTitleText(text(kTabs[i].caption));
        tab.setActive(false);
    }
    // Bound, but the tabs stay hidden.
    const auto bind = [this](const char* name, void (ActivityUI::*handler)()) {
        // The listener is set directly instead of through onTap because the sound belongs to the
        // press and the handler to the release.
        ButtonHandle tab = layout_.button(name);
        tab->setTouchListener([this, handler](engine::Widget*, engine::TouchEvent event) {
            if (event == engine::TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Tab);
            if (event == engine::TouchEvent::Released) (this->*handler)();
        });
    };
    bind("LogionButton", &ActivityUI::logionRewardCallback);
    bind("LevelButton", &ActivityUI::upgradeRewardCallback);
    bind("RankButton", &ActivityUI::rankUpgradeCallback);
    bind("LadderButton", &ActivityUI::ladderMatchCallback);
}

void ActivityUI::logionRewardCallback() {
    switchTab(1, kLoginDays);
}

void ActivityUI::upgradeRewardCallback() {
    switchTab(2, kLevelUp);
}

// Lights one tab and dims the other three. Tabs count from 1 and kTabs from 0, so selectTab(2)
// gives kTabs[1], the LevelButton, the "_s" face. tab_ is what switchTab later compares with to
// decide on the loading display.
void ActivityUI::selectTab(int tab) {
    for (int i = 0; i < 4; ++i) {
        const std::string face = RewardLook::common(i + 1 == tab ? "ui_btn_y_s" : "ui_btn_y_n");
        layout_.button(kTabs[i].button)->loadTextures(face, face);
    }
    tab_ = tab;
}

// Takes the whole list off the screen, not just its rows; the rank and ladder tabs have no list of
// their own.
void ActivityUI::removeRows() {
    if (list_) list_->removeFromParent();
}

// Needs no request: everything this tab shows is set here. Since it records tab 3, going back to a
// reward tab counts as a change and brings up the loading display.
void ActivityUI::rankUpgradeCallback() {
    selectTab(3);
    const bool english = RewardLook::english();
    layout_.image("ImageView_35")->loadTexture(RewardLook::common("ui_pic_w_02", english));
    if (english) {
        layout_.image("ImageView_71")->loadTexture(RewardLook::common("ui_pic_w_02_1", true));
        layout_.image("ImageView_40")->loadTexture(RewardLook::common("ui_pic_w_03_1", true));
    } else {
        layout_.image("ImageView_71")->loadTexture(RewardLook::common("ui_pic_b04"));
        layout_.image("ImageView_40")->loadTexture(RewardLook::common("ui_pic_w_07"));
    }
    layout_.label("Label_72")->setVisible(!english);
    layout_.label("Label_72").show("STR_DESCRIBE_RANKING");
    layout_.image("RankBg")->setVisible(true);
    layout_.image("ladderBg")->setVisible(false);
    layout_.image("ImageView_48")->loadTexture("wbk/ui/icon/item/prop/Icon_Box_Spar_Purple_2.png");
    removeRows();
}

void ActivityUI::ladderMatchCallback() {
    selectTab(4);
    layout_.image("ImageView_35")->loadTexture(RewardLook::common("ui_pic_w_01", RewardLook::english()));
    layout_.image("RankBg")->setVisible(false);
    layout_.image("ladderBg")->setVisible(true);
    layout_.label("Label_43").show("STR_INFO_UPGRADE_REWARD");
    removeRows();
}

// Builds one row for each record. The layout's own ItemScrollview merely lends its size; the rows
// go into a separate list in the touch group.
void ActivityUI::addLogionItem() {
    const ScrollHandle frame = layout_.scroll("ItemScrollview");
    if (!list_) {
        engine::ScrollView* list = engine::ScrollView::create(frame->getContentSize());
        list->setName("ActivityList");
        list->setDirection(engine::ScrollView::Direction::Vertical);
        // A point of the centred layout, though the list lies in the touch group over it.
        list->setPosition(layout_->getPosition() + kListPosition);
        getTouchGroup()->addChild(list);
        list_ = list;
    }
    engine::ScrollView* list = list_;
    // A list that is being reused still holds its earlier rows, and the new ones would otherwise
    // lie on top of them.
    list->getInnerContainer()->removeAllChildren();
    // Sorting has to come before the loop: the tap callbacks and claimPictures_ keep row numbers,
    // which must mean the same record for as long as the rows stand.
    std::ranges::sort(records_, compare_UUID);
    claimPictures_.clear();

    const bool english = RewardLook::english();
    const int count = static_cast<int>(records_.size());
    for (int i = 0; i < count; ++i) {
        const ActivityDetailData& record = records_[static_cast<size_t>(i)];
        const Layout row = readLayout("wbk/ui/ui_activityItemUI.json");
        const float height = row->getContentSize().height;
        // Set inside the loop because the row height is known only once a row layout is loaded.
        list->setInnerSize({frame->getInnerSize().width, static_cast<float>(count) * (height + kRowGap)});
        // Rows hang from the top, and y grows upwards. With 3 rows of height 100 the inner height
        // is 330, so they sit at 230, 120 and 10. The height is read back from the list so that
        // the first row touches whatever top the list really has.
        row->setPosition({0, list->getInnerSize().height - height - static_cast<float>(i) * (height + kRowGap)});
        list->getInnerContainer()->addChild(row);

        const Layout head = row.widget("ImageView_23");
        head.image("ImageView_27")
            ->loadTexture(RewardLook::common(record.type == kLoginDays ? "ui_pic_w_04" : "ui_pic_w_08", english));
        head.label("DayLabel")
            .showText(record.type == kLoginDays ? text("STR_INFO_LABEL") + record.name + text("STR_HINT_DAYS")
                                                : record.name);
        const ImageHandle claim = head.image("ImageView_24");
        // Three states: a closed record hides the picture, an open one already received shows it
        // without touch, and an open one not yet received can be tapped to claim.
        if (record.isOpen) {
            claim->setVisible(true);
            claim->loadTexture(RewardLook::common(record.isReceived ? "ui_pic_w_05" : "ui_pic_w_06", english));
            claim->setTag(i);
            if (record.isReceived) {
                claim->setTouchEnabled(false);
            } else {
                claim.onTap(Sound::Selected, [this, i] { receiveCallback(i); });
            }
        } else {
            claim.setActive(false);
        }
        // Hidden pictures are stored too; skipping them would shift the indexes against records_.
        claimPictures_.push_back(claim);
        addStrip(row.widget("ItemScrollview"), record, i);
    }
}

// Fills a row's horizontal strip with the money first, if there is any, and then the items. The
// cast is unchecked, so the widget passed in must be a scroll view.
void ActivityUI::addStrip(const Layout& strip, const ActivityDetailData& record, int row) {
    auto* scroll = static_cast<engine::ScrollView*>(strip.get());
    scroll->setDirection(engine::ScrollView::Direction::Horizontal);
    int entries = 0;
    float frameWidth = 0;
    const auto addEntry = [&](const std::string& framePicture) {
        engine::ImageView* frame = engine::ImageView::create();
        frame->loadTexture(framePicture);
        frame->setAnchorPoint({0, 0});
        // Read after the texture is loaded, since the size comes from the picture. The last width
        // also sets the strip's inner width, which relies on the frames being equally wide: at 80,
        // three entries stand at 0, 100 and 200 in a strip of 300.
        frameWidth = frame->getContentSize().width;
        frame->setPosition({static_cast<float>(entries) * (frameWidth + kStripGap), 0});
        scroll->getInnerContainer()->addChild(frame);
        ++entries;
        return frame;
    };
    const auto addCount = [](engine::ImageView* frame, int count) {
        engine::Label* label = engine::Label::create(fmt::format("{}", count), FontName::getNumberFont(), 20);
        // Anchored at its top right corner, so a longer number grows to the left and stays inside
        // the frame's right edge.
        label->setAnchorPoint({1, 1});
        label->setPosition({70, 23});
        frame->addChild(label, 2);
    };
    if (record.award.money > 0) {
        engine::ImageView* frame = addEntry(RewardLook::common("ui_pic_wupin_blue1"));
        engine::ImageView* icon = engine::ImageView::create();
        icon->loadTexture(RewardLook::common("ui_icon_star_01"));
        icon->setAnchorPoint({0, 0});
        icon->setPosition({18, 15});
        frame->addChild(icon);
        addCount(frame, record.award.money);
    }
    for (size_t k = 0; k < record.award.items.size(); ++k) {
        const ItemInfomation& item = record.award.items[k];
        engine::ImageView* frame = addEntry(RewardLook::qualityFrame(item.quality));
        engine::ImageView* icon = engine::ImageView::create();
        icon->loadTexture(ItemData::getItemIconPath(item.icon, item.itemType));
        icon->setAnchorPoint({0, 0});
        icon->setPosition({7, 5});
        icon->setScale(0.5f);
        icon->setName(fmt::format("{}", row));
        icon->setTag(static_cast<int>(k));
        // k counts the items alone, not the money frame before them, so it indexes award.items
        // directly.
        ImageHandle(icon).onTap(Sound::Selected, [this, row, k] { viewInformationCallback(row, k); });
        frame->addChild(icon);
        addCount(frame, item.num);
    }
    scroll->setInnerSize({static_cast<float>(entries) * (frameWidth + kStripGap), scroll->getInnerSize().height});
}

/// An icon past the end of its row's items opens nothing.
void ActivityUI::viewInformationCallback(int row, size_t item) {
    if (row < 0 || row >= static_cast<int>(records_.size())) return;
    const std::vector<ItemInfomation>& items = records_[static_cast<size_t>(row)].award.items;
    if (item < items.size()) openRewardCard(*this, items[item], cards_);
}

// Sends the claim for a row. Nothing is sent while an earlier claim awaits its reply, or for a
// type other than the two reward kinds, which have no request here.
void ActivityUI::receiveCallback(int row) {
    if (row < 0 || row >= static_cast<int>(records_.size())) return;
    selected_ = row;
    const ActivityDetailData& record = records_[static_cast<size_t>(row)];
    if (!mayClaim_ || (record.type != kLoginDays && record.type != kLevelUp)) return;
    // Cleared before sending, so a second tap can't claim twice; applyClaim sets it again.
    mayClaim_ = false;
    // The id travels as decimal text, and idOf reverses this when the reply names it.
    const std::string id = fmt::format("{}", record.uuid);
    if (record.type == kLoginDays) {
        onReply(MessageId::ReceiveLoginRewardReply, this, &ActivityUI::receiveHandleCallback);
        VQNet::CGReceiveLoginRewardData request;
        request.set_id(id);
        send(request);
    } else {
        onReply(MessageId::ReceiveLevelRewardReply, this, &ActivityUI::receiveLevelHandleCallback);
        VQNet::CGReceiveLevelRewardData request;
        request.set_id(id);
        send(request);
    }
}

void ActivityUI::receiveHandleCallback(const VQNet::GCReceiveLoginRewardData& reply) {
    applyClaim(reply.id(), reply.success());
}

void ActivityUI::receiveLevelHandleCallback(const VQNet::GCReceiveLevelRewardData& reply) {
    applyClaim(reply.id(), reply.success());
}

/// The reply names its activity; the row of that id is marked, whichever was tapped last.
void ActivityUI::applyClaim(const std::string& id, bool success) {
    // Released before any return, so that a refused claim or an unknown id doesn't block later
    // claims.
    mayClaim_ = true;
    if (!success) return;
    const int claimed = idOf(id);
    int matched = -1;
    // Bounded by both lists, because the match is used as an index into each.
    for (size_t i = 0; i < records_.size() && i < claimPictures_.size(); ++i) {
        if (records_[i].uuid == claimed) matched = static_cast<int>(i);
    }
    // If the list has been replaced since the claim was sent, the id may be missing; then no row
    // is marked and no reward is shown.
    if (matched < 0) return;
    const ImageHandle& picture = claimPictures_[static_cast<size_t>(matched)];
    picture->loadTexture(RewardLook::common("ui_pic_w_05", RewardLook::english()));
    picture->setTouchEnabled(false);
    showGetItemUI(records_[static_cast<size_t>(matched)]);
    GlobalUtils::playEffect(Sound::Achievement);
}

void ActivityUI::showGetItemUI(const ActivityDetailData& record) {
    if (GameUI* host = MainScene::shareInstance()->getGameUI())
        host->addGetItemUI(ActivityData::getGetItemDatas(record));
}

// Asks for a tab's records. The tab's look changes when the reply arrives, not here, and further
// calls are ignored until then.
void ActivityUI::switchTab(int tab, int activityType) {
    if (!mayAskTab_) return;
    // Each tab's own handler takes the reply; a tab chosen later replaces the one before.
    if (tab == 1) {
        onReply(MessageId::OpenActivityPannelReply, this, &ActivityUI::logionRewardHandleCallback);
    } else {
        onReply(MessageId::OpenActivityPannelReply, this, &ActivityUI::upgradeRewardHandleCallback);
    }
    VQNet::CGOpenActivityPannelData request;
    request.set_activitytype(activityType);
    send(request);
    mayAskTab_ = false;
    // Asking again for the tab already shown refreshes it without the loading display; the reply
    // stops the display in either case.
    if (tab != tab_) MainScene::shareInstance()->startLoginLoading();
}

void ActivityUI::logionRewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply) {
    tabRewardHandleCallback(reply, 1);
}

void ActivityUI::upgradeRewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply) {
    tabRewardHandleCallback(reply, 2);
}

// Shared end of both reward tabs. records_ must be replaced before addLogionItem, which reads it,
// and the old list goes first so that the new rows start in a fresh state.
void ActivityUI::tabRewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply, int tab) {
    records_ = ActivityData::updateActivityPanelData(reply);
    selectTab(tab);
    mayAskTab_ = true;
    MainScene::shareInstance()->stopLoginLoading();
    layout_.image("ImageView_35")
        ->loadTexture(RewardLook::common(tab == 1 ? "ui_pic_w_03" : "ui_pic_w_11", RewardLook::english()));
    // Opening the level-up tab clears the mark that setNotice put up for it.
    if (tab == 2) layout_.image("ImageView_55")->setVisible(false);
    layout_.image("RankBg")->setVisible(false);
    layout_.image("ladderBg")->setVisible(false);
    removeRows();
    addLogionItem();
}
