/*
 * Shows the sign-in days and lets the player claim the open one. init registers the reply
 * handlers, then initData asks for the days and starts the loading display, which the panel reply
 * stops before the cells are filled. A tap on a cell either sends a claim or opens the reward's
 * card, depending on the record in days_. A successful claim reply updates the cell and that
 * record together, then shows the reward popup and refreshes the HUD.
 */
#include "ui/reward/ContinueLoginUI.h"

#include <fmt/format.h>

#include <charconv>

#include "core/EffectFactory.h"
#include "data/game/ActivityData.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "main/MainScene.h"
#include "net/data/Activity.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/item/ItemPopup.h"
#include "ui/reward/RewardCards.h"
#include "ui/reward/RewardLook.h"

namespace {

constexpr int kSignInActivity = 7;
// Marks the prompt effect among a cell's children, so that filling the cells can tell it is
// already there and a claim can find it again.
constexpr int kPromptTag = 11;
constexpr engine::Color kClaimedTint{90, 90, 90};

std::string cellName(int day) {
    return fmt::format("itemBg{}", day);
}

/// The day that a reply names, or 0.
int dayOf(const std::string& id) {
    int day = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), day);
    // The number must fill the whole id: "12" gives 12, while "12a", an empty id and a number too
    // large for int all give 0.
    return error == std::errc() && end == id.data() + id.size() ? day : 0;
}

}  // namespace

bool ContinueLoginUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/ContinueLoginUI_1.json");
    dimBackground();
    loadContinueLoginUI();
    onReply(MessageId::ReceiveSigninRewardReply, this, &ContinueLoginUI::receiveHandleCallback);
    onReply(MessageId::OpenActivityPannelReply, this, &ContinueLoginUI::rewardHandleCallback);
    return true;
}

void ContinueLoginUI::loadContinueLoginUI() {
    bindCloseButton(layout_.button("closeBtn"), layout_.image("closeImg"), [this] { closeBtnClk(); });
    layout_.image("titleImg")->loadTexture(RewardLook::common("ui_pic_lx", RewardLook::english()));
}

void ContinueLoginUI::initData() {
    VQNet::CGOpenActivityPannelData request;
    request.set_activitytype(kSignInActivity);
    send(request);
    MainScene* scene = MainScene::shareInstance();
    if (GameMainUI* hud = scene->getGameMainUI()) hud->setActivityType(kSignInActivity);
    scene->startLoginLoading();
}

void ContinueLoginUI::rewardHandleCallback(const VQNet::GCOpenActivityPannelData& reply) {
    // The reply replaces the whole map, including any isReceived flag that markClaimed has set
    // since the last one.
    days_ = ActivityData::getActivityPanelData(reply);
    MainScene::shareInstance()->stopLoginLoading();
    loadRewardDataItem();
}

std::string ContinueLoginUI::getQualityIconWithQuality(unsigned quality) {
    static const char* const kCells[] = {"ui_icon_normal", "ui_icon_green", "ui_icon_blue_01", "ui_icon_piple",
                                         "ui_icon_yellow"};
    // The parameter is unsigned, so a negative quality cast by the caller becomes a huge number
    // and gets the empty path as well.
    return quality >= 1 && quality <= 5 ? RewardLook::common(kCells[quality - 1]) : std::string();
}

/// Days that have no cell in the layout are left out.
void ContinueLoginUI::loadRewardDataItem() {
    // The loop tries the keys 1 to size(), so it relies on days being numbered from 1 without
    // gaps.
    const int count = static_cast<int>(days_.size());
    for (int day = 1; day <= count; ++day) {
        const auto found = days_.find(day);
        if (found == days_.end() || !layout_.has(cellName(day))) continue;
        const ActivityDetailData& record = found->second;
        const std::vector<RewardItemData> rewards = ActivityData::getRewardItemData(record.award);
        if (rewards.empty()) continue;

        const ImageHandle cell = layout_.image(cellName(day));
        cell->setTag(day);
        // The tap keeps only the day number and looks the record up again, so it acts on the state
        // at the time of the tap.
        cell.onTap(Sound::Selected, [this, day] { receiveReward(day); });
        if (!record.award.items.empty()) {
            cell->loadTexture(getQualityIconWithQuality(static_cast<unsigned>(record.award.items.front().quality)));
        }
        // A cell has room for one reward and shows the last of the list, while its frame takes the
        // quality of the award's first item.
        const RewardItemData& shown = rewards.back();
        cell.image("icon")->loadTexture(shown.iconPath);
        if (shown.itemType != 0) cell.image("icon")->setScale(0.4f);
        cell.label("num").showNumber(shown.count);

        layout_.image(fmt::format("finish{}", day))->setVisible(record.isReceived);
        // The tag test keeps a second filling of the cells from stacking another prompt on the
        // same cell.
        if (record.isOpen && !record.isReceived && !cell->getChildByTag(kPromptTag)) {
            if (engine::Armature* prompt = EffectFactory::shareInstance()->getInterfacePromptEnableArmature()) {
                prompt->setTag(kPromptTag);
                cell->addChild(prompt, 10);
            }
        }
        if (record.isReceived) cell->setColor(kClaimedTint);
    }
}

void ContinueLoginUI::receiveReward(int day) {
    setCurId(day);
    const auto found = days_.find(day);
    if (found == days_.end()) return;
    const ActivityDetailData& record = found->second;
    if (record.isOpen && !record.isReceived) {
        // Stored with each claim, because the reply may not name a day that can be read.
        claimedDay_ = day;
        VQNet::CGReceiveSigninRewardData request;
        request.set_id(fmt::format("{}", day));
        send(request);
    } else if (!record.award.items.empty()) {
        checkDetail(day);
    }
}

void ContinueLoginUI::checkDetail(int day) {
    engine::log("check detail: id = %d", day);
    const auto found = days_.find(day);
    if (found != days_.end() && !found->second.award.items.empty()) {
        openRewardCard(*this, found->second.award.items.front(), cards_);
    }
}

void ContinueLoginUI::receiveHandleCallback(const VQNet::GCReceiveSigninRewardData& reply) {
    if (!reply.success()) return;
    const int named = dayOf(reply.id());
    // With a claim sent for day 4, an id of "4" marks day 4 directly; an id that gives 0 marks day
    // 4 through claimedDay_, provided that 0 is not a key.
    markClaimed(days_.contains(named) ? named : claimedDay_);
}

void ContinueLoginUI::markClaimed(int day) {
    const auto found = days_.find(day);
    if (found == days_.end()) return;
    if (layout_.has(cellName(day))) {
        const ImageHandle cell = layout_.image(cellName(day));
        // The prompt is stopped and hidden but stays a child, so its tag still keeps a new one
        // from being added. A cell without a prompt gives null and skips this.
        if (auto* prompt = static_cast<engine::Armature*>(cell->getChildByTag(kPromptTag))) {
            prompt->pause();
            prompt->setVisible(false);
        }
        layout_.image(fmt::format("finish{}", day))->setVisible(true);
        cell->setColor(kClaimedTint);
    }
    // Set even when the day has no cell. From here on a tap on the day opens the card instead of
    // sending a claim.
    found->second.isReceived = true;
    showGetItemUI(found->second);
    // Cleared before the HUD is told to show its tip, so the tip is worked out after the change.
    UserData::shareInstance()->setIsHaveLoginReward(false);
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->showLoginRewardTip();
}

void ContinueLoginUI::showGetItemUI(const ActivityDetailData& day) {
    GameUI* host = MainScene::shareInstance()->getGameUI();
    if (!host) return;
    // The reward popup is narrower than this window: its close button, standing beside the popup, would read as the
    // popup's own, so it is put away until the popup closes.
    const ButtonHandle close = layout_.button("closeBtn");
    close->setVisible(false);
    const bool opened =
        host->addGetItemUI(ActivityData::getGetItemDatas(day), false, [self = engine::Weak<ContinueLoginUI>(this)] {
            if (self) self->layout_.button("closeBtn")->setVisible(true);
        }) != nullptr;
    // Without a popup there is no closing to bring the button back, so it is restored here.
    if (!opened) close->setVisible(true);
}

void ContinueLoginUI::closeBtnClk() {
    if (host_) host_->closeContinueLoginUI();
}
