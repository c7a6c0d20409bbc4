/*
 * Shows a popup whose one main button first sends the player to the store's rating page and later
 * claims a reward. init builds the visuals only; the button and the close button react once
 * openRateButton or openRewardButton has been called. A tap in the rating state reports to the
 * server, starts the wait and opens the store, then update watches the clock and gives the button
 * its claiming handler. The claim is sent without waiting for an answer, and the popup removes
 * itself. The wait lives in rateTime_ of this object, so a newly created popup starts with none.
 */
#include "ui/guide/EvaluationUI.h"

#include "core/EffectFactory.h"
#include "data/game/UserData.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "main/MainScene.h"
#include "net/data/Player.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/hud/GameMainUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

constexpr int kWentToRate = 1;
constexpr int kClaim = 2;
constexpr int kSlots = 3;
constexpr int kShownRewardCount = 100;
constexpr int kBackgroundZ = -1000;

// Both reports use the same request; the status alone tells the server whether the player left for
// the store (1) or claims the reward (2).
void sendRating(int status) {
    VQNet::CGReceiveCommentRewardData request;
    request.set_status(status);
    send(request);
}

}  // namespace

bool EvaluationUI::init() {
    layout_ = loadFitted("wbk/ui/ui_evaluation.json");
    // Black at opacity 0: the prompt does not darken the base.
    addChild(engine::ColorLayer::create({0, 0, 0, 0}, getTargetSize()), kBackgroundZ);
    makeModal();
    initData();
    addItemScrollView();
    return true;
}

void EvaluationUI::initData() {
    EffectFactory* effects = EffectFactory::shareInstance();
    if (engine::Armature* box = effects->getCommentBoxArmature()) layout_.image("ImageView_22")->addChild(box);
    // Languages 0 and 1 each have a title picture; for another value the one already in the layout
    // stays.
    if (UserData::shareInstance()->getLanguageAllType() == 0) {
        layout_.image("tileImage")->loadTexture("wbk/ui/common/ui_pic_pj.png");
    } else if (UserData::shareInstance()->getLanguageAllType() == 1) {
        layout_.image("tileImage")->loadTexture("wbk/ui/common/english/ui_pic_pj.png");
    }
    layout_.label("Label_27").show("STR_COMMENT_2");
    layout_.label("describe").show("STR_COMMENT_3");
    const ImageHandle rate = layout_.image("enterIcon");
    if (engine::Armature* shine = effects->getCommentButtonArmature()) rate->addChild(shine);
    if (engine::Armature* shine = effects->getCommentButtonArmature()) rate->addChild(shine, 0, 0);
    layout_.label("Label_32").show("STR_BUTTON_COMMENT");
    layout_.label("Label_32")->setOutline(engine::colors::black, 1);
}

void EvaluationUI::addItemScrollView() {
    const ScrollHandle row = layout_.scroll("ItemScrollView");
    row->setDirection(engine::ScrollView::Direction::Horizontal);
    const engine::Size inner = row->getInnerSize();
    row->setPositionY(row->getPositionY() + inner.height * 0.3f);
    const float start = inner.width * 0.2f;
    constexpr const char* kIcons[] = {"ui_icon_star_01.png", "ui_icon_tai.png", "Icon_Equipment_Armor_1.png"};
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::ImageView* frame = engine::ImageView::create("wbk/ui/common/ui_icon_normal.png");
        const engine::Size size = frame->getContentSize();
        // Neighbouring slots stand 1.7 frame widths apart. With an inner width of 500 and frames
        // 80 wide, start is 100 and the slots get x = 95, 231 and 367.
        const engine::Vec2 at{start - 5 + slot * (size.width + 0.7f * size.width), inner.height - 1.8f * size.height};
        frame->setPosition(at);
        if (engine::Armature* shine = EffectFactory::shareInstance()->getCommentIconArmature()) frame->addChild(shine);
        row->addChild(frame);
        engine::ImageView* front = engine::ImageView::create(slot == 2 ? "wbk/ui/common/ui_icon_yellow.png"
                                                                       : "wbk/ui/common/ui_icon_normal.png");
        front->setPosition(at);
        row->addChild(front);
        engine::Sprite* icon = engine::Sprite::create(std::string("wbk/ui/common/") + kIcons[slot]);
        if (icon && slot == 2) icon->setScale(0.4f);
        if (icon) front->addChild(icon, 1);
        // The third slot ends here, so the shown 100 appears on the first two only.
        if (slot == 2) continue;
        engine::Label* count =
            engine::Label::create(fmt::format("{}", kShownRewardCount), FontName::getNumberFont(), 18);
        count->setOutline(engine::colors::black, 1);
        count->setPosition({0, -20});
        front->addChild(count, 2);
    }
}

// An empty `rate` falls back to rateEvent and an empty `close` to removing the popup. The press
// only plays the sound; the action waits for the release.
void EvaluationUI::setButton(std::function<void()> rate, std::function<void()> close) {
    const ImageHandle button = layout_.image("enterIcon");
    button->setTouchEnabled(true);
    button.onTouch([this, rate](engine::Widget* sender, engine::TouchEvent event) {
        if (event == engine::TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
        if (event != engine::TouchEvent::Released) return;
        if (rate) return rate();
        rateEvent(sender);
    });
    layout_.button("CloseButton")
        .onTap(
            Sound::Close, close ? std::move(close) : [this] { removeFromParent(); });
}

void EvaluationUI::openRateButton() {
    setButton({}, {});
}

void EvaluationUI::openRewardButton() {
    // This goes first because it enables touches and wires the close button, which setRewardEvent
    // does not do. The claiming handler and caption are then the last ones set on the button.
    setButton({}, {});
    setRewardEvent([this] { rewardEvent(); });
}

// `reward` is called unchecked on release, so it must not be empty.
void EvaluationUI::setRewardEvent(std::function<void()> reward) {
    const ImageHandle button = layout_.image("enterIcon");
    if (!button.exists()) return;
    button.onTouch([reward = std::move(reward)](engine::Widget*, engine::TouchEvent event) {
        if (event == engine::TouchEvent::Pressed) GlobalUtils::playEffect(Sound::Selected);
        if (event == engine::TouchEvent::Released) reward();
    });
    layout_.label("Label_32").show("STR_BUTTON_RECEIVE");
    layout_.label("Label_32")->setOutline(engine::colors::black, 1);
}

void EvaluationUI::rateEvent(engine::Widget* sender) {
    // The report and the wait start before the store page is opened.
    lockRateToGetReward();
    MainScene::shareInstance()->openAppRatePageOnAppStore(sender, engine::TouchEvent::Released);
}

void EvaluationUI::lockRateToGetReward() {
    // Zero means that the player has not gone yet. A further tap during the wait neither reports
    // again nor restarts the clock, though rateEvent still opens the store.
    if (rateTime_ != 0) return;
    sendRating(kWentToRate);
    scheduleUpdate();
    rateTime_ = engine::nowMs() / 1000;
}

void EvaluationUI::update(float /*dt*/) {
    // The start was cut to whole seconds, so the wait can be slightly shorter than ten. A tap at
    // 5,900 ms stores 5, and at 15,000 ms the difference is 10: unlocked after 9.1 seconds.
    if (rateTime_ != 0 && engine::nowMs() / 1000 - rateTime_ >= kSecondsToReward) unlockRateToGetReward();
}

void EvaluationUI::unlockRateToGetReward() {
    // Without this, update would set the handler again on each later frame, since rateTime_ stays
    // nonzero.
    unscheduleUpdate();
    setRewardEvent([this] { rewardEvent(); });
}

void EvaluationUI::rewardEvent() {
    sendRating(kClaim);
    if (GameMainUI* hud = MainScene::shareInstance()->getGameMainUI()) hud->setRateButtonEnable(false);
    // Removal comes last, because the popup may be destroyed by it.
    removeFromParent();
}
