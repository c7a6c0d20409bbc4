/*
 * Shows the daily tasks with their progress, and the reward boxes that open at set numbers of
 * finished tasks. A reply to requestData fills the shared task store, then showTask builds the
 * rows and counts the finished ones into finished_, and showAwardBox draws the boxes and the bar
 * from that count, so showTask has to run first. Tapping a box opens a panel with its rewards, and
 * claiming there sends a request whose reply closes the panel and hands the rewards to the host.
 */
#include "ui/task/DailyTaskUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/DailyTaskData.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Layer.h"
#include "main/MainScene.h"
#include "net/data/DayTask.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/reward/RewardLook.h"
#include "util/GlobalUtils.h"

namespace {

// How one reward box is drawn, keyed by the finished tasks it needs. The image and label are names
// in the layout, the label being looked up inside the image; the tag finds the box's glow among
// the backdrop's children, so it must differ from box to box. The opened picture replaces the
// image once the reward is taken.
struct BoxLook {
    int tasks;
    const char* image;
    int armatureTag;
    const char* label;
    const char* opened;
};

constexpr BoxLook kBoxes[] = {
    {3, "boxImg1", 11, "num1", "ui_icon_box_a1"},
    {6, "boxImg2", 12, "num2", "ui_icon_box_b1"},
    {9, "boxImg3", 13, "num3", "ui_icon_box_c1"},
    {12, "boxImg4", 14, "num4", "ui_icon_box_d1"},
};

constexpr float kBarPerTask = 0.25f;
/// Between the rewards of a box.
constexpr float kRewardGap = 20;
constexpr engine::Color kPanelDim{0, 0, 0, 150};

// Matches the exact number of tasks, so 6 finds the second box while 7 finds nothing. Null means
// there is no picture for such a box, and showAwardBox passes over it.
const BoxLook* lookOf(int tasks) {
    for (const BoxLook& look : kBoxes) {
        if (look.tasks == tasks) return &look;
    }
    return nullptr;
}

DailyTaskData& store() {
    return *GameData::shareInstance()->getDailyTaskData();
}

}  // namespace

// The layout is loaded before the handlers are registered because they all draw into it. Nothing
// is requested here: the rows stay unbuilt until requestData is called and answered.
bool DailyTaskUI::init() {
    makeModal();
    layout_ = loadFitted("wbk/ui/DailyTaskUI_1.json");
    dimBackground();
    loadDailyTaskUIPanel();
    onReply(MessageId::DayTaskReply, this, &DailyTaskUI::requestHandleCallback);
    onReply(MessageId::FinishAwardReply, this, &DailyTaskUI::rewardHandleCallback);
    onReply(MessageId::RefreshDayTask, this, &DailyTaskUI::refreshTaskDataHandleCallback);
    return true;
}

void DailyTaskUI::loadDailyTaskUIPanel() {
    layout_.label("title").show("STR_DAILY_TASK");
    layout_.label("taskComplateLbl").show("STR_COMPLATE_TASK_NUM");
    for (int i = 1; i <= 4; ++i) layout_.label(fmt::format("detailLbl{}", i)).show("STR_COMPLATE_NUM");
    layout_.label("rewardTitle").show("STR_DAILY_TASK_REWARD");
    // Which finished rows lie below the view depends on the scroll position, so every scroll event
    // counts them again.
    layout_.list("taskListview")->onScroll([this](engine::ScrollView::Event) { showFinishedBelow(); });
    bindCloseButton(layout_.button("closeBtn"), layout_.image("closeImg"), [this] { closeBtnClk(); });
    const ImageHandle panelClose = layout_.image("rewardCloseImg");
    layout_.button("rewardCloseBtn").onTouch([this, panelClose](engine::Widget*, engine::TouchEvent event) {
        using engine::TouchEvent;
        // A moving finger keeps the pressed picture. Any event other than a press or a move puts
        // the normal picture back, but only a release on the button closes the panel.
        if (event == TouchEvent::Moved) return;
        if (event == TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Close);
        panelClose->loadTexture(
            RewardLook::common(event == TouchEvent::Pressed ? "ui_btn_dele_selected (2)" : "ui_btn_dele"));
        if (event == TouchEvent::Released) rewardPanelcloseBtnClk();
    });
    // The reward panel dims the whole window behind its frame, however much wider or taller than the design it is.
    constexpr float kOversize = 8;
    constexpr int kBehindFrame = -1;
    const Layout panel = layout_.widget("rewardPanel");
    engine::ColorLayer* dim = engine::ColorLayer::create(kPanelDim, panel->getContentSize() * kOversize);
    dim->setName("RewardPanelDim");
    // Puts the two centres together: for a panel 600 wide the layer is 4800 wide and starts at 300
    // - 2400 = -2100.
    dim->setPosition(panel->getContentSize().centre() - dim->getContentSize().centre());
    panel->addChild(dim, kBehindFrame);
    panel.setPresent(false);
}

void DailyTaskUI::requestData() {
    send(VQNet::CGDayTaskData());
}

void DailyTaskUI::requestHandleCallback(const VQNet::GCDayTaskData& reply) {
    store().setTaskData(reply);
    showTask();
    showAwardBox();
}

// Redraws the boxes alone. The rows and finished_ stay as the last showTask left them.
void DailyTaskUI::refreshTaskDataHandleCallback(const VQNet::GCRefreshDayTaskData& push) {
    store().setTaskData(push);
    showAwardBox();
}

// Rebuilds the list from the store and counts finished_ afresh. Both showFinishedBelow and
// showAwardBox rely on that count.
void DailyTaskUI::showTask() {
    // showFinishedBelow takes the last finished_ rows to be the finished ones, so finished tasks
    // must stand at the end before the rows are built.
    store().putBackIfComplate();
    const Handle<engine::ListView> list = layout_.list("taskListview");
    list->removeAllItems();
    list->setItemGap(2);
    finished_ = 0;
    const bool english = RewardLook::english();
    int index = 0;
    for (const DayTaskInfo& task : store().getDayTaskInfoData()) {
        const Layout row = readLayout("wbk/ui/DailyTaskItemUI_1.json");
        const Layout bg = row.widget("bg");
        // The icon name becomes part of a file path, so only a plain name is used; with any other,
        // the row keeps the picture from its layout.
        if (engine::files::isPlainName(task.icon)) {
            bg.image("icon")->loadTexture(fmt::format("wbk/ui/icon/achievement/{}.png", task.icon));
        }
        bg.label("title").showText(task.name);
        bg.label("content").showText(task.describe);
        bg.label("complateNum").showNumber(fmt::format("{}/{}", task.num, task.totle));
        const ButtonHandle guide = bg.button("guideBtn");
        guide->setTag(task.quickguide);
        bg.image("complateImg")->setVisible(task.isFinish);
        if (english) {
            bg.image("complateImg")->loadTexture(RewardLook::common("ui_pic_wancheng", true));
            guide->loadTextureNormal(RewardLook::common("ui_btn_zy", true));
        }
        if (task.isFinish) {
            ++finished_;
            guide.setActive(false);
        } else {
            guide.setActive(true);
            // The guide number is copied into the handler, so a later tap does not depend on the
            // task record still being in the store.
            guide.onTap(Sound::Selected, [this, quickguide = task.quickguide] { taskguideCallBack(quickguide); });
        }
        bg->setTag(index++);
        bg->setTouchEnabled(true);
        list->addItem(row);
    }
    showFinishedBelow();
}

// Counts the finished rows that reach below the visible list and shows the cue and arrow if there
// are some. With 10 rows and 3 finished, it looks at indexes 7, 8 and 9. A row cut by the lower
// edge counts too, while one scrolled off the top does not.
void DailyTaskUI::showFinishedBelow() {
    const Handle<engine::ListView> list = layout_.list("taskListview");
    const float viewBottom = list->getWorldBounds().minY();
    int below = 0;
    for (int index = list->getItemCount() - finished_; index < list->getItemCount(); ++index) {
        // The one unit of slack keeps a row that ends level with the view, give or take rounding,
        // from being counted as hidden.
        if (const engine::Widget* row = list->getItem(index); row && row->getWorldBounds().minY() < viewBottom - 1) {
            ++below;
        }
    }
    const LabelHandle cue = layout_.label("FinishedBelow");
    if (below > 0) cue.showText(fmt::format("{} {}", below, text("STR_TASK_FINISHED_BELOW")));
    cue->setVisible(below > 0);
    layout_.widget("FinishedBelowArrow")->setVisible(below > 0);
}

void DailyTaskUI::showAwardBox() {
    layout_.atlas("complateNum").showNumber(finished_);
    const ImageHandle backdrop = layout_.image("bg");
    for (const auto& [id, box] : store().getTaskAwardData()) {
        const BoxLook* look = lookOf(box.missionComplete);
        if (!look) continue;
        const ImageHandle image = layout_.image(look->image);
        // The tag carries the box id to boxImgTouchCallBack, which has only the tapped widget to
        // go by.
        image->setTag(id);
        image.onTap(Sound::Selected, [this, image] { boxImgTouchCallBack(*image); });
        // Null until this box has first been given a glow. Finding it by tag lets later redraws
        // reuse it instead of stacking another on top.
        auto* glow = static_cast<engine::Armature*>(backdrop->getChildByTag(look->armatureTag));
        if (box.isAward) {
            if (glow) {
                glow->stop();
                glow->setVisible(false);
            }
            image->loadTexture(RewardLook::common(look->opened));
        } else if (finished_ >= box.missionComplete) {
            if (glow) {
                glow->setVisible(true);
                glow->play("meirirenwu_1");
            } else if (engine::Armature* rays = EffectFactory::shareInstance()->getDailyTaskRewArmature()) {
                // The image's position is in its parent's space but the glow hangs on the
                // backdrop, so the point goes through world space to land on the box.
                rays->setPosition(
                    backdrop->convertToNodeSpace(image->getParent()->convertToWorldSpace(image->getPosition())));
                rays->setTag(look->armatureTag);
                backdrop->addChild(rays);
            }
        }
        image.label(look->label).showNumber(box.missionComplete);
    }
    layout_.image("loading1")->setScaleX(static_cast<float>(finished_) * kBarPerTask);
}

// Turns a box into display lines: crystal, then money, then the items. Crystal or money of zero or
// less gets no line. The reward panel and the popup after claiming both use it, so they list the
// same things.
std::vector<GetItemData> DailyTaskUI::getAwardDataVector(const TaskAwardInfo& box) {
    std::vector<GetItemData> lines;
    const auto addResource = [&](int count, const char* icon) {
        if (count <= 0) return;
        GetItemData line;
        line.frame = RewardLook::qualityFrame(1);
        line.icon = RewardLook::common(icon);
        line.count = count;
        line.kind = GetItemKind::Resource;
        lines.push_back(line);
    };
    addResource(box.crystal, "ui_icon_crystal");
    addResource(box.money, "ui_icon_star_01");
    for (const ItemInfomation& item : box.items) {
        GetItemData line;
        line.frame = RewardLook::qualityFrame(item.quality);
        line.icon = ItemData::getItemIconPath(item.icon, item.itemType);
        line.itemType = item.itemType;
        line.itemDetailType = item.itemDetailType;
        line.count = item.num;
        line.quality = item.quality;
        line.nameStringId = item.nameStringId;
        line.kind = GetItemKind::Item;
        lines.push_back(line);
    }
    return lines;
}

void DailyTaskUI::boxImgTouchCallBack(const engine::Widget& box) {
    showBoxRewardUI(box.getTag());
}

// Shrinks the list to its cells and centres it in its original space. With left 50, width 500 and
// three cells 100 wide, the cells and two gaps take 340, so the list moves to 50 + 160 / 2 = 130.
// Wider contents keep the full width, as does an empty list.
void DailyTaskUI::centreRewards(engine::ListView& rewards) {
    // The original left edge and width are kept from the first call, since each call overwrites
    // both on the widget. Measuring again later would shrink the space from box to box.
    if (rewardsWidth_ <= 0) {
        rewardsLeft_ = rewards.getPositionX();
        rewardsWidth_ = rewards.getContentSize().width;
    }
    float used = 0;
    for (int i = 0; i < rewards.getItemCount(); ++i)
        used += rewards.getItem(i)->getContentSize().width + (i ? kRewardGap : 0);
    const float width = used > 0 ? std::min(used, rewardsWidth_) : rewardsWidth_;
    rewards.setContentSize({width, rewards.getContentSize().height});
    rewards.setPositionX(rewardsLeft_ + (rewardsWidth_ - width) / 2);
    rewards.refresh();
}

void DailyTaskUI::showBoxRewardUI(int boxId) {
    engine::log("box id = %d", boxId);
    layout_.widget("rewardPanel").setPresent(true);
    const Handle<engine::ListView> rewards = layout_.list("rewardListView");
    engine::log("items count = %d", rewards->getItemCount());
    // Must be the same gap that centreRewards adds between cells, or the computed width would not
    // fit the contents.
    rewards->setItemGap(kRewardGap);
    rewards->removeAllItems();

    const auto found = store().getTaskAwardData().find(boxId);
    if (found == store().getTaskAwardData().end()) return;
    const TaskAwardInfo& box = found->second;
    for (const GetItemData& line : getAwardDataVector(box)) {
        const Layout cell = readLayout("wbk/ui/DailyTaskRewardCell.json");
        cell.image("Frame")->loadTexture(line.frame);
        cell.image("Icon")->loadTexture(line.icon);
        cell.image("Icon")->setScale(line.kind == GetItemKind::Item ? 0.6f : 1.0f);
        cell.label("Count").showNumber(line.count);
        rewards->addItem(cell);
    }
    centreRewards(*rewards);

    const ButtonHandle get = layout_.button("getBtn");
    // Progress is tested before the claim state. With 4 tasks finished, a box needing 6 shows a
    // grey button; with 7 finished it offers the claim, or says it was received if already taken.
    if (finished_ < box.missionComplete) {
        get.show("STR_TASK_NOT_COMPLATE");
        get->loadTextureNormal(RewardLook::common("ui_btn_off_gray"));
        get->setTouchEnabled(false);
    } else if (!box.isAward) {
        get.show("STR_BUTTON_RECEIVE");
        get->loadTextures(RewardLook::common("ui_btn_green_normal_s"), RewardLook::common("ui_btn_green_selected_s"));
        get->setTag(box.id);
        get.onTap(Sound::Selected, [this, id = box.id] { receiveRewardCallBack(id); });
    } else {
        get.show("STR_HAVE_GET_SUCCESS");
        get->loadTextureNormal(RewardLook::common("ui_btn_off_gray"));
        get->setTouchEnabled(false);
    }
    std::string condition = text("STR_COMPLATE_TASK_CAN_GET");
    // The translated sentence is written with a 3 where the count goes. For the box of 9 the first
    // '3' becomes "9"; a text without that digit is shown unchanged.
    if (const size_t three = condition.find('3'); three != std::string::npos) {
        condition.replace(three, 1, fmt::format("{}", box.missionComplete));
    }
    layout_.label("rewardDesc").showText(condition);
}

// Only sends the request. The button, panel and reward popup change when rewardHandleCallback gets
// the reply.
void DailyTaskUI::receiveRewardCallBack(int boxId) {
    VQNet::CGfinishAwardData request;
    request.set_awardid(boxId);
    send(request);
}

// A refused claim leaves the panel as it is. The rewards are looked up by the id in the reply, not
// by the box last opened, and an id the store does not hold gives the host an empty list. The
// box's own picture is left to showAwardBox.
void DailyTaskUI::rewardHandleCallback(const VQNet::GCFinishAwardData& reply) {
    if (!reply.issucceed()) return;
    const ButtonHandle get = layout_.button("getBtn");
    get->setTouchEnabled(false);
    get->loadTextureNormal(RewardLook::common("ui_btn_off_gray"));
    get.show("STR_HAVE_GET_SUCCESS");
    std::vector<GetItemData> lines;
    const auto found = store().getTaskAwardData().find(reply.awardid());
    if (found != store().getTaskAwardData().end()) lines = getAwardDataVector(found->second);
    layout_.widget("rewardPanel").setPresent(false);
    if (host_) host_->addGetItemUI(lines);
}

void DailyTaskUI::rewardPanelcloseBtnClk() {
    layout_.widget("rewardPanel").setPresent(false);
}

// The main scene is given the guide number first and the host is asked to close this screen last,
// so nothing here uses the screen after that.
void DailyTaskUI::taskguideCallBack(int quickguide) {
    engine::log("guide type = %d", quickguide);
    MainScene::shareInstance()->dailyTaskGuideCallback(quickguide);
    if (host_) host_->closeDailyTaskUI();
}

void DailyTaskUI::closeBtnClk() {
    if (host_) host_->closeDailyTaskUI();
}
