/*
 * Lists achievements, lets the player claim finished ones and leads from unfinished ones to their
 * guide. InitData asks the server; the reply fills the store in GameData, and rows_ is a reordered
 * copy from which SetInfo rebuilds the list. A claim goes from GetRewardBtnClk through
 * canGetcurrentReward to sendGetRewardData, and its reply updates the store, the rows and the
 * popup of gains. claimingId_ and mayClaim_ carry the claim from tap to reply. Tutorial steps hook
 * into the same path, with tutorialButton_ remembering the button to point at.
 */
#include "ui/reward/AchieveUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "core/EffectFactory.h"
#include "data/game/AchievementData.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "main/MainScene.h"
#include "net/data/Achievement.pb.h"
#include "net/messages/MessageManager.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/item/GetItemUI.h"
#include "ui/reward/AchieveRewardItemUI.h"
#include "ui/reward/RewardLook.h"
#include "ui/widget/TipDialogUI.h"
#include "util/GlobalUtils.h"

using engine::TouchEvent;
using engine::Widget;

namespace {

// The number of reward slots in a row's layout; entries of the strip beyond the fifth are not
// drawn.
constexpr int kStripSlots = 5;
// The effect tags let a handler find an effect that is already attached and play it again instead
// of adding another.
constexpr int kRowEffectTag = 110;
constexpr int kClaimEffectTag = 100;
// Limits for the bag check in canGetcurrentReward: how many item records fit, and how many pieces
// share one cell.
constexpr int kBagRecords = 100;
constexpr int kStackSize = 99;

// kBagFull refuses a claim outright, while kStoreFull can still be confirmed by the player.
enum ClaimCheck { kBagFull = 0, kStoreFull = 1, kFits = 2 };

bool isFinished(const AchievementInfoMessage& achievement) {
    return achievement.currentValue >= achievement.goalValue;
}

/// The reward strip: resources first, then items.
std::vector<RewardItemData> stripOf(const AchievementInfoMessage& achievement) {
    std::vector<RewardItemData> strip;
    // A count of zero adds no entry, so the strip has no gaps and its entries fill the slots from
    // the left.
    const auto add = [&](int count, const char* icon, const char* kind) {
        if (count != 0) strip.push_back({count, RewardLook::common(icon, false), kind, 0});
    };
    add(achievement.exp, "ui_icon_exp", "exp");
    add(achievement.crystal, "ui_icon_kuang", "crystal");
    add(achievement.gas, "ui_icon_qikuang", "gas");
    add(achievement.money, "ui_icon_starstone_s", "money");
    add(achievement.ti, "ui_icon_tai", "ti");
    add(achievement.honor, "ui_icon_rongyu", "honor");
    add(achievement.atom, "ui_icon_yuanzi", "atom");
    for (const PropItemData& item : achievement.items) {
        // Items carry their real type where resources carry 0; stripScale tells the two apart by
        // it.
        strip.push_back(
            {item.itemNum, ItemData::getItemIconPath(item.icon, item.itemType), item.nameStringID, item.itemType});
    }
    return strip;
}

// Picks the icon's scale by item type first, then by resource name; what matches neither keeps the
// scale it has in the layout.
float stripScale(const RewardItemData& entry, float layoutScale) {
    if (entry.itemType >= 1 && entry.itemType <= 4) return 0.3f;
    if (entry.kindName == "honor" || entry.kindName == "atom") return 0.6f;
    if (entry.kindName == "money") return 0.8f;
    return layoutScale;
}

AchievementData& store() {
    return *GameData::shareInstance()->getAllAchievementData();
}

// Sets labels drawn at `scale` side by side, `gap` apart, their run centred on `centreX`, whatever each label's anchor.
void centreRun(std::initializer_list<LabelHandle> labels, float centreX, float gap, float scale) {
    // Starting at minus one gap cancels the gap added after the last label. Widths 20, 5 and 30
    // with gap 1 give -1 + 21 + 6 + 31 = 57, so a run centred on 100 starts at 71.5.
    float total = -gap;
    for (const LabelHandle& label : labels) total += label->getContentSize().width * scale + gap;
    float left = centreX - total / 2;
    for (const LabelHandle& label : labels) {
        const float width = label->getContentSize().width * scale;
        // The anchor's share of the width is added to the left edge: a 20 wide label anchored at
        // 0.5 is placed at left + 10.
        label->setPositionX(left + width * label->getAnchorPoint().x);
        left += width + gap;
    }
}

/// Written close, "3/10", as the daily tasks write their progress, every row's centred in one column that ends clear
/// of the button beside it. The column holds "20000/20000"; a longer figure is narrowed to the column rather than
/// leave it.
void placeProgress(const Layout& row) {
    constexpr float kGap = 1;
    constexpr float kClearOfButton = 12;
    constexpr float kColumnWidth = 132;
    const LabelHandle done = row.label("ProgressNum1");
    const LabelHandle slash = row.label("XieGang");
    const LabelHandle goal = row.label("ProgressNum2");
    const float width =
        done->getContentSize().width + slash->getContentSize().width + goal->getContentSize().width + 2 * kGap;
    // A run 165 wide is scaled by 132 / 165 = 0.8; one that fits keeps scale 1. Writing the scale
    // in both cases also resets an earlier one.
    const float narrowed = width > kColumnWidth ? kColumnWidth / width : 1;
    for (const LabelHandle& label : {done, slash, goal}) label->setScale(narrowed);
    const engine::Widget& button = *row.widget("GetReward");
    const float buttonLeft = button.getPositionX() - button.getAnchorPoint().x * button.getContentSize().width;
    // With the button's left edge at 500, the column reaches from 356 to 488 and its centre is
    // 422.
    centreRun({done, slash, goal}, buttonLeft - kClearOfButton - kColumnWidth / 2, kGap * narrowed, narrowed);
}

}  // namespace

Layout AchieveItemUI::create() {
    const Layout row = readLayout("wbk/ui/AchieveItemUI_1.json");
    LoadAchieveItemPanel(row);
    return row;
}

void AchieveItemUI::LoadAchieveItemPanel(const Layout& row) {
    // The second description line and the grade stay empty: no achievement has them.
    row.label("ContentText2").showText("");
    row.label("JiBie").showText("");
}

void AchieveItemUI::loadData(const Layout& row, const AchievementInfoMessage& achievement, bool ownList) {
    // The icon's name becomes part of a file path, so a name that is not plain is not used and the
    // layout's picture stays.
    if (engine::files::isPlainName(achievement.icon)) {
        row.image("Icon")->loadTexture(fmt::format("wbk/ui/icon/achievement/{}.png", achievement.icon));
    }
    row.label("NameText").showText(achievement.name);
    row.label("ContentText1").showText(achievement.description);
    // The background carries the achievement's id as its tag; GetRewardBtnClk reads it back to
    // know which row was tapped.
    row.widget("BgKuang")->setTag(achievement.id);

    const bool finished = isFinished(achievement);
    // With numericalDisplay 1 the real figures show, capped at the goal: 12 of 10 reads 10/10.
    // Otherwise the row reads 0/1 or 1/1.
    if (achievement.numericalDisplay == 1) {
        row.label("ProgressNum1").showNumber(std::min(achievement.goalValue, achievement.currentValue));
        row.label("ProgressNum2").showNumber(achievement.goalValue);
    } else {
        row.label("ProgressNum1").showNumber(finished ? 1 : 0);
        row.label("ProgressNum2").showNumber(1);
    }
    row.label("XieGang").showNumber("/");
    row.label("RewardLbl").show("STR_ACHIEVE_ITEM_REWARD");

    const ButtonHandle state = row.button("GetReward");
    // An unfinished achievement, or one in another player's list, gets the first picture. A
    // finished one not yet received becomes claimable, and its whole background takes touches. One
    // already received matches neither branch and keeps the state the layout gives it.
    if (!finished || !ownList) {
        state->setVisible(true);
        state->loadTextureNormal(RewardLook::common("ui_btn_zy", RewardLook::english()));
    } else if (!achievement.isReceived) {
        state->setVisible(true);
        if (RewardLook::english()) state->loadTextureNormal(RewardLook::common("ui_pic_w_20", true));
        row.widget("BgKuang")->setTouchEnabled(true);
    }
    // Must follow the texts and the button's picture, because it measures the labels and the
    // button.
    placeProgress(row);

    const std::vector<RewardItemData> strip = stripOf(achievement);
    const LabelHandle caption = row.label("RewardLbl");
    // Starts 5 past the caption's right edge, whatever its anchor: at position 100, 40 wide and
    // anchored at 0.5, the cursor is 100 + 20 + 5 = 125.
    float cursor = caption->getPositionX() + caption->getContentSize().width * (1 - caption->getAnchorPoint().x) + 5;
    for (int slot = 1; slot <= kStripSlots; ++slot) {
        const ImageHandle icon = row.image(fmt::format("RewardImg{}", slot));
        const LabelHandle times = row.label(fmt::format("Num{}", slot));
        const LabelHandle count = row.label(fmt::format("RewardNum{}", slot));
        const bool shown = slot <= static_cast<int>(strip.size());
        // Unused slots are switched off as well as used ones switched on, so no placeholder from
        // the layout remains.
        for (const WidgetHandle& part : {WidgetHandle(icon), WidgetHandle(times), WidgetHandle(count)}) {
            part.setPresent(shown);
        }
        if (!shown) continue;
        const RewardItemData& entry = strip[slot - 1];
        icon->loadTexture(entry.iconPath);
        icon->setScale(stripScale(entry, icon->getScaleX()));
        const float width = icon->getContentSize().width * icon->getScaleX();
        // From here each part is placed by its centre, with 2 between parts and 5 before the next
        // entry. A 30 wide icon at cursor 125 has its centre at 140, and the "x" begins at 157.
        icon->setPositionX(cursor + width / 2);
        times.showNumber("x");
        times->setPositionX(icon->getPositionX() + width / 2 + 2 + times->getContentSize().width / 2);
        count.showNumber(entry.count);
        count->setPositionX(times->getPositionX() + times->getContentSize().width / 2 + 2 +
                            count->getContentSize().width / 2);
        cursor = count->getPositionX() + count->getContentSize().width / 2 + 5;
    }
}

bool AchieveUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ui_achieveUI.json");
    dimBackground();
    onReply(MessageId::OpenAchievementPannelReply, this, &AchieveUI::openAchievementDataHanle);
    onReply(MessageId::ReceiveAchivementReply, this, &AchieveUI::receiveAchievementDataHanle);
    onReply(MessageId::OpenAchievementRewardReply, this, &AchieveUI::openRewardAchievementDataHanle);
    LoadLegionAchievePanel();
    // Loading starts here and ends when openAchievementDataHanle gets the list, so init must be
    // followed by InitData.
    MainScene::shareInstance()->startLoginLoading();
    return true;
}

void AchieveUI::LoadLegionAchievePanel() {
    engine::softAssert(layout_.has("AchieveBtn"), "m_pAchieveBtn!!!");
    engine::softAssert(layout_.has("CloseBtn"), "m_pCloseBtn!!!");
    const ButtonHandle stages = layout_.button("AchieveBtn");
    stages->setTitleText(text("STR_ACHIEVE_MAIN_REWARD"));
    if (engine::Armature* idle = EffectFactory::shareInstance()->getYellowButtonIdleArmature()) {
        // A widget's children count from its anchor, the button's centre.
        stages->addChild(idle);
    }
    stages.onTouch([this](Widget*, TouchEvent event) { OpenRewardBtnClk(event); });
    stages.setActive(false);
    for (const char* name : {"CloseBtn", "Button_220"}) {
        layout_.button(name).onTap(Sound::Close, [this] { CloseBtnClk(); });
    }
    layout_.label("AchieveTitleLbl").show("STR_ACHIEVE_MAIN_TITLE");
    layout_.label("AchieveLbl").show("STR_ACHIEVE_MAIN_FINISH");
    layout_.label("AchieveLbl")->setVisible(false);
    layout_.label("AchieveInfoLbl")->setVisible(false);
    if (engine::Armature* backdrop = EffectFactory::shareInstance()->getSpecialBgArmature()) {
        const ImageHandle frame = layout_.image("ImageView_68");
        frame->addChild(backdrop);
    }
}

void AchieveUI::InitData(int64_t humanUUID) {
    // Id 0 asks for the player's own list. The flag later steers the order of the rows, their
    // pictures and the stages button.
    ownList_ = humanUUID == 0;
    VQNet::CGOpenAchievementPannelData request;
    request.set_humanuuid(humanUUID);
    send(request);
}

void AchieveUI::openAchievementDataHanle(const VQNet::GCOpenAchievementPannelData& reply) {
    // The store has to be filled first, since rows_ is copied from it just below.
    GameData::shareInstance()->setAchievementData(reply);
    layout_.label("AchieveInfoLbl").showNumber(fmt::format("{:.0f}", reply.finish() * 100));
    rows_ = putFrontIfComplete({store().getAchievementInfoDeque().begin(), store().getAchievementInfoDeque().end()},
                               ownList_);
    MainScene::shareInstance()->stopLoginLoading();
    SetInfo();
}

// Moves each claimable achievement to the front and leaves the others in their order. Claimable
// ones end up reversed: a, B, c, D with B and D claimable becomes B, a, c, D and then D, B, a, c.
// In another player's list nothing moves.
std::vector<AchievementInfoMessage> AchieveUI::putFrontIfComplete(const std::vector<AchievementInfoMessage>& store,
                                                                  bool ownList) {
    std::vector<AchievementInfoMessage> rows = store;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!ownList || !isFinished(rows[i]) || rows[i].isReceived) continue;
        // Rotating shifts only the entries up to i, so those after i are still where the loop
        // expects them.
        std::rotate(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i),
                    rows.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    return rows;
}

// Rebuilds the whole list from rows_. It runs after the first reply and after each successful
// claim.
void AchieveUI::SetInfo() {
    const Handle<engine::ListView> list = layout_.list("ScrollView");
    list->removeAllItems();
    const bool tutorialOnFirstRow =
        isTutorialAt(TutorialStep::PickAchievement) || isTutorialAt(TutorialStep::ClaimReward);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const AchievementInfoMessage& achievement = rows_[i];
        const Layout row = AchieveItemUI::create();
        AchieveItemUI::loadData(row, achievement, ownList_);
        const Handle<Widget> background = row.widget("BgKuang");
        // A finished row needs the separate touch events, because its glow follows press, cancel
        // and release. An unfinished row needs just the tap that opens its guide.
        if (isFinished(achievement)) {
            background->setTouchListener([this](Widget* sender, TouchEvent event) { GetRewardBtnClk(sender, event); });
        } else {
            // The id is captured by value, since rows_ can be replaced while the row's handler
            // lives on.
            background.onTap(Sound::Selected, [this, id = achievement.id] { guideCallBack(id); });
        }
        list->addItem(row);
        if (i == 0 && tutorialOnFirstRow) {
            tutorialButton_ = row.button("GetReward");
            // Claimable rows come first in the player's own list, so an unfinished first row there
            // means nothing can be claimed, and the tutorial goes on to its next step.
            if (!isFinished(achievement)) TutorialController::shareInstance()->excuteNextTutorial();
        }
    }
    if (!ownList_) layout_.button("AchieveBtn").setActive(false);
    // Runs after the loop, so it sees the step the tutorial may just have moved to.
    highlightTutorialRow(tutorialButton_);
}

/// Points the tutorial's arrow at the first row's button, and lets only that be touched.
void AchieveUI::highlightTutorialRow(const ButtonHandle& button) {
    TutorialView* view = tutorialView();
    // Without a running tutorial view, or with no visible button remembered, there is nothing to
    // point at.
    if (!view || !button.exists() || !button->isVisible()) return;
    const bool served = isTutorialAt(TutorialStep::PickAchievement) || isTutorialAt(TutorialStep::FollowGuide) ||
                        isTutorialAt(TutorialStep::ClaimReward) || isTutorialAt(TutorialStep::FollowNextGuide);
    if (!served) return;
    view->setArrow(true, {}, false, true, false, {}, 0.8f);
    // The button's position is relative to its parent, so it is the parent that converts it to
    // world space for the shield.
    const engine::Vec2 centre = button->getParent()->convertToWorldSpace(button->getPosition());
    view->setTouchShield(centre, button->getContentSize(), {0.5f, 0.5f}, false, false, {}, 1.0f);
}

// Handles every touch on a finished row: press, cancel and move affect at most the glow, and only
// a release goes on to the claim. The tapped id is kept in claimingId_, because the confirm dialog
// and the server's reply need it later.
void AchieveUI::GetRewardBtnClk(Widget* sender, TouchEvent event) {
    // Touches are ignored while a claim waits for its reply.
    if (!mayClaim_ || !sender) return;
    engine::Node* row = sender;
    engine::Node* effect = row->getChildByTag(kRowEffectTag);
    switch (event) {
        case TouchEvent::Pressed:
            // The first press creates the glow under its tag; later presses show that one and play
            // it again.
            if (effect) {
                effect->setVisible(true);
                static_cast<engine::Armature*>(effect)->play("chengjiukuang");
            } else if (engine::Armature* glow = EffectFactory::shareInstance()->getAchievementArmature()) {
                glow->setTag(kRowEffectTag);
                row->addChild(glow);
            }
            return;
        case TouchEvent::Cancelled:
            if (effect) effect->setVisible(false);
            return;
        case TouchEvent::Moved: return;
        case TouchEvent::Released: break;
    }
    claimingId_ = sender->getTag();
    GlobalUtils::playEffect(Sound::Selected);
    if (effect) effect->setVisible(false);

    const AchievementInfoMessage achievement = store().getAchievementInfo(claimingId_);
    switch (canGetcurrentReward(achievement)) {
        case kBagFull: MainScene::shareInstance()->AddTipString(text("STR_BAG_IS_FULL")); return;
        case kStoreFull:
            // After the tutorial the player must confirm a claim that overfills a store, and the
            // dialog's button then sends it. During the tutorial the claim goes out unasked, so
            // the step is not held up.
            if (UserData::shareInstance()->getIsFinishTutorial()) {
                if (TipDialogUI* dialog = confirm("STR_RESOURCE_CONTAINER_IS_FULL", {})) {
                    dialog->getSureBtn().onTap(Sound::Buy, [this, dialog] {
                        dialog->removeFromParent();
                        sureGetReward();
                    });
                }
                return;
            }
            break;
        default: break;
    }
    sendGetRewardData();
}

// Checks the bag first and the stores second, so a full bag is reported even when a store would
// overflow too. Only crystal and gas are held against a limit; the other resources are not
// checked.
int AchieveUI::canGetcurrentReward(const AchievementInfoMessage& achievement) {
    int cellsNeeded = 0;
    for (const PropItemData& item : achievement.items) {
        if (item.itemType == 1 || item.itemType == 4) ++cellsNeeded;
        // Types 2 and 3 stack, rounded up to whole cells: 99 pieces need 197 / 99 = 1 cell, 100
        // need 198 / 99 = 2. A count of 0 still takes one cell. Types 1 and 4 take one cell per
        // entry, whatever the count.
        if (item.itemType == 2 || item.itemType == 3)
            cellsNeeded += std::max(1, (item.itemNum + kStackSize - 1) / kStackSize);
    }
    const int records = static_cast<int>(GameData::shareInstance()->getAllItemData()->getItemDeque().size());
    // Never below zero, even with more than 100 records. With 97 records 3 cells are free: a
    // reward needing 3 fits, one needing 4 does not.
    const int freeCells = std::max(0, kBagRecords - records);
    if (cellsNeeded > freeCells) return kBagFull;

    const UserData& user = *UserData::shareInstance();
    // A reward without crystal never counts as overflowing, even if the store is already above its
    // limit. Filling it exactly to the limit still fits; gas follows the same rule.
    const bool crystalOverflows =
        achievement.crystal != 0 && user.getCrystalTotalNum() + achievement.crystal > user.getMaxCrystalNum();
    const bool gasOverflows = achievement.gas != 0 && user.getGasTotalNum() + achievement.gas > user.getMaxGasNum();
    return crystalOverflows || gasOverflows ? kStoreFull : kFits;
}

void AchieveUI::sureGetReward() {
    sendGetRewardData();
}

void AchieveUI::sendGetRewardData() {
    MainScene::shareInstance()->startLoginLoading();
    // Tested again here because the confirm dialog can be answered well after the tap that opened
    // it.
    if (!mayClaim_) return;
    VQNet::CGReceiveAchivementData request;
    request.set_id(claimingId_);
    send(request);
    // Stays false until receiveAchievementDataHanle gets the answer.
    mayClaim_ = false;
}

void AchieveUI::receiveAchievementDataHanle(const VQNet::GCReceiveAchivementData& reply) {
    MainScene* scene = MainScene::shareInstance();
    scene->stopLoginLoading();
    GameData::shareInstance()->setAchieveFinishNum(reply.rewardnum());
    if (GameMainUI* hud = scene->getGameMainUI()) hud->showAchieveTip();
    // Claims are allowed again before success is tested, so the player can try once more after a
    // refusal.
    mayClaim_ = true;
    if (!reply.issuccess()) return;

    GlobalUtils::playEffect(Sound::Achievement);
    const ImageHandle frame = layout_.image("ImageView_68");
    if (auto* effect = static_cast<engine::Armature*>(frame->getChildByTag(kClaimEffectTag))) {
        effect->play("lingjiangli_01");
    } else if (engine::Armature* burst = EffectFactory::shareInstance()->getGetRewardArmature()) {
        burst->setTag(kClaimEffectTag);
        frame->addChild(burst);
    }
    // Copied before the entry leaves the store, since the popup at the end still needs its
    // rewards.
    const AchievementInfoMessage claimed = store().getAchievementInfo(claimingId_);
    store().removeAchieveItem(claimingId_);
    // The reply can bring further achievements; they join the store before rows_ is copied, so the
    // rebuilt list includes them.
    for (const VQNet::AchievementInfoData& next : reply.achievement()) store().addAhievementInfoMsg(next);
    rows_ = putFrontIfComplete({store().getAchievementInfoDeque().begin(), store().getAchievementInfoDeque().end()},
                               ownList_);
    // The list goes first, so that tutorialButton_ can be set to a new row's button before the
    // popup's callback uses it.
    SetInfo();
    showGetItemUI(claimed);
}

// Turns an achievement into the lines of the gains popup: resources first, then items. Unlike the
// row's strip it has no limit of five entries. Resources share the frame of quality 1, while an
// item's frame follows its own quality.
std::vector<GetItemData> AchieveUI::rewardLines(const AchievementInfoMessage& achievement) {
    std::vector<GetItemData> lines;
    const std::string frame = RewardLook::qualityFrame(1);
    const auto add = [&](bool shown, int count, const char* icon, GetItemKind kind) {
        if (!shown) return;
        GetItemData line;
        line.frame = frame;
        line.icon = RewardLook::common(icon, false);
        line.count = count;
        line.kind = kind;
        lines.push_back(line);
    };
    add(achievement.exp != 0, achievement.exp, "ui_icon_exp", GetItemKind::Resource);
    add(achievement.crystal != 0, achievement.crystal, "ui_icon_crystal", GetItemKind::Resource);
    add(achievement.gas != 0, achievement.gas, "ui_icon_wasi", GetItemKind::Resource);
    add(achievement.money > 0, achievement.money, "ui_icon_star_01", GetItemKind::Resource);
    add(achievement.atom > 0, achievement.atom, "ui_icon_yuanzi", GetItemKind::Resource);
    add(achievement.ti > 0, achievement.ti, "ui_icon_tai", GetItemKind::Resource);
    add(achievement.honor > 0, achievement.honor, "ui_icon_rongyu", GetItemKind::Honour);
    for (const PropItemData& item : achievement.items) {
        GetItemData line;
        line.frame = RewardLook::qualityFrame(item.quality);
        line.icon = ItemData::getItemIconPath(item.icon, item.itemType);
        line.itemType = item.itemType;
        line.itemDetailType = item.itemDetail;
        line.count = item.itemNum;
        line.quality = item.quality;
        line.nameStringId = item.nameStringID;
        line.kind = item.quality == 5 ? GetItemKind::LargeItem : GetItemKind::Item;
        lines.push_back(line);
    }
    return lines;
}

void AchieveUI::showGetItemUI(const AchievementInfoMessage& achievement) {
    GameUI* host = host_;
    // With the host gone the gains are not shown; the claim itself is already done.
    if (!host) return;
    // In the tutorial the gains are taken first; then it points at the next achievement's guide.
    if (!isTutorialAt(TutorialStep::FollowNextGuide)) {
        host->addGetItemUI(rewardLines(achievement));
        return;
    }
    // The callback runs later, when this screen may be gone, so it tests a weak reference before
    // touching any member.
    GetItemUI* popup =
        host->addGetItemUI(rewardLines(achievement), false, [this, self = engine::Weak<AchieveUI>(this)] {
            if (self) highlightTutorialRow(tutorialButton_);
        });
    engine::Widget* ok = popup ? popup->getCloseButton() : nullptr;
    // Until the gains are taken, the tutorial highlights the popup's close button instead of the
    // row.
    if (TutorialView* view = tutorialView(); view && ok) view->highlight(*ok);
}

// Follows an unfinished achievement to its guide, after moving the tutorial on if it was waiting
// for this tap.
void AchieveUI::guideCallBack(int id) {
    if (isTutorialAt(TutorialStep::FollowGuide) || isTutorialAt(TutorialStep::FollowNextGuide)) {
        TutorialController* tutorial = TutorialController::shareInstance();
        // The group is read from the current step, so the message must be sent before the tutorial
        // advances.
        if (TutorialAction* step = tutorial->curTutorialAction()) tutorial->sendFinishGroupMsg(step->getGroup(), -1);
        if (TutorialView* view = tutorialView()) view->setArrow(false, {}, false, true, false, {}, 0.8f);
        tutorial->excuteNextTutorial();
    }
    const int guide = store().getAchievementInfo(id).quickguide;
    MainScene::shareInstance()->dailyTaskGuideCallback(guide);
    // Closing comes last, because the host may remove this screen and no member is used after it.
    CloseBtnClk();
}

/// The reward stages are asked for by a button that stays hidden.
void AchieveUI::OpenRewardBtnClk(TouchEvent event) {
    const ButtonHandle stages = layout_.button("AchieveBtn");
    if (event == TouchEvent::Pressed) {
        if (engine::Armature* pressed = EffectFactory::shareInstance()->getYellowButtonSelectArmature()) {
            stages->addChild(pressed);
        }
        return;
    }
    // No request goes out while the popup is open.
    if (event == TouchEvent::Released && !rewardStages_) send(VQNet::CGOpenAchievementRewardData());
}

void AchieveUI::openRewardAchievementDataHanle(const VQNet::GCOpenAchievementRewardData& reply) {
    // A second reply that arrives while the popup is open is ignored, so there is one popup at a
    // time.
    if (rewardStages_) return;
    AchieveRewardItemUI* popup = AchieveRewardItemUI::create();
    addChild(popup);
    popup->getCloseBtn().onTap(Sound::Close, [this] { GetRewardItemCloseBtnClk(); });
    popup->getGetRewardBtn().onTap(Sound::Selected, [this] { GetRewardItemBtnClk(); });
    // Only the first stage is shown; with an empty list the popup keeps the blank numbers from its
    // init.
    if (!reply.reward().empty()) popup->SetInfo(reply.reward(0));
    rewardStages_ = popup;
    // The buttons underneath are off while the popup is open; GetRewardItemCloseBtnClk turns them
    // on again.
    SetSubNodeTouchEnable(false);
}

void AchieveUI::GetRewardItemBtnClk() {
    VQNet::CGReceiveAchivementData request;
    request.set_id(stageId_);
    send(request);
}

void AchieveUI::GetRewardItemCloseBtnClk() {
    if (rewardStages_) rewardStages_->removeFromParent();
    SetSubNodeTouchEnable(true);
}

void AchieveUI::SetSubNodeTouchEnable(bool on) {
    // A hidden button would still take taps.
    const ButtonHandle stages = layout_.button("AchieveBtn");
    stages->setTouchEnabled(on && stages->isVisible());
    layout_.button("CloseBtn")->setTouchEnabled(on);
}

void AchieveUI::CloseBtnClk() {
    // Removal is left to the host; without one the tap does nothing.
    if (host_) host_->closeAchieve();
}
