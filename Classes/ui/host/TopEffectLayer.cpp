/*
 * Plays effects above the screens and rotates a banner through the notices held in GameData. The
 * rotation is a loop of timers: showScrollText puts a banner up and starts a poll, checkIsShow
 * notices that the text has run through, and calculateTime starts the next round after the
 * notice's pause. The current index and the flag that the banner clears live in GameData, so they
 * outlast a single banner. The loop ends when no notice is running or when closeScrollText is
 * called.
 */
#include "ui/host/TopEffectLayer.h"

#include "data/game/GameData.h"
#include "data/game/NoticeData.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "ui/widget/ScrollNoticeText.h"

namespace {

constexpr float kBannerPollSeconds = 0.1f;
constexpr float kBannerTopMargin = 100;
constexpr float kSecondsPerMinute = 60;

const std::vector<RollNoticeData>& notices() {
    return GameData::shareInstance()->getNoticeData()->getRollNoticeData();
}

int noticeAfter(int index) {
    // Wraps at the end: with three notices, 1 is followed by 2 and 2 by 0.
    return index + 1 < std::ssize(notices()) ? index + 1 : 0;
}

bool isNoticeRunning(int index) {
    // Indexes without a check, so the caller has to bring the index into range first.
    const RollNoticeData& notice = notices()[index];
    return NoticeData::calculateNoticeTime(notice.beginTime, notice.endTime) == NoticeTimeState::Running;
}

}  // namespace

bool TopEffectLayer::init() {
    // Scaled about the centre, so that the window's centre stays a valid place for effects and tips.
    setScreenAdapter(kDesignSize, engine::windowSize(), BaseUIScaleMode::FitAll);
    setScaleX(getTargetScale().x);
    setScaleY(getTargetScale().y);
    return true;
}

void TopEffectLayer::AddEffect(engine::Armature* effect, bool removeAtEnd, std::function<void()> onComplete) {
    addChild(effect);
    if (!removeAtEnd) return;

    effect->setMovementListener([effect, onComplete = std::move(onComplete)](engine::MovementEvent event, auto&) {
        if (event != engine::MovementEvent::Complete) return;
        // The callback runs before the removal, which may destroy the effect together with this
        // listener and what it captured.
        if (onComplete) onComplete();
        effect->removeFromParent();
    });
}

void TopEffectLayer::showScrollText(int index) {
    // One banner at a time: a second call leaves the current one and its poll alone.
    if (getChildByTag(kBannerTag)) return;

    const int count = static_cast<int>(notices().size());
    engine::log("scrollId...............%d", index);
    engine::log("notices.size()......%d", count);
    if (count == 0) return;

    // The stored index can lie outside a list that has changed since, so it starts over at 0.
    if (index < 0 || index >= count) index = 0;
    // Tries each notice at most once. With three notices, a start at 2 and just 1 running, it goes
    // 2, 0, 1. When none runs it comes back to the start, hence the second test below.
    for (int tried = 0; tried < count && !isNoticeRunning(index); ++tried) index = noticeAfter(index);
    GameData::shareInstance()->setScrollNoticeId(index);
    if (!isNoticeRunning(index)) return;

    addBanner(notices()[index].content);
    // Kept for checkIsShow, by which time the list may have changed.
    rollCycleMinutes_ = notices()[index].rollCycle;
    schedule(&TopEffectLayer::checkIsShow, kBannerPollSeconds);
}

void TopEffectLayer::addBanner(const std::string& content) {
    // The banner clears this flag when its text has run through.
    GameData::shareInstance()->setIsShowRollNotice(true);

    const engine::Vec2 centre = engine::windowCentre();
    ScrollNoticeText* banner = ScrollNoticeText::createWithText(content);
    banner->setAnchorPoint({0.5f, 0.5f});
    // The layer is scaled about the centre, so half the window's height is centre.y / scale in its
    // units. With a centre of 320 and a scale of 2 this gives 320 + 160 - 100 = 380, which is 100
    // layer units below the top edge.
    banner->setPosition(centre.x, centre.y + centre.y / getScale() - kBannerTopMargin);
    addChild(banner, 0, kBannerTag);
}

void TopEffectLayer::checkIsShow() {
    GameData* game = GameData::shareInstance();
    if (game->getIsShowRollNotice()) return;

    game->setIsShowRollNotice(true);
    unschedule(&TopEffectLayer::checkIsShow);
    game->setScrollNoticeId(noticeAfter(game->getScrollNoticeId()));
    unschedule(&TopEffectLayer::calculateTime);
    // The pause counts from the end of the text, and a cycle of 2 minutes waits 120 seconds. The
    // poll is stopped meanwhile and starts again with the next banner.
    scheduleOnce(&TopEffectLayer::calculateTime, static_cast<float>(rollCycleMinutes_) * kSecondsPerMinute);
    removeScrollText();
}

void TopEffectLayer::calculateTime() {
    showScrollText(GameData::shareInstance()->getScrollNoticeId());
}

void TopEffectLayer::closeScrollText() {
    // Stops the poll and a waiting calculateTime alike; with either left, the rotation would go
    // on.
    unscheduleAll();
    removeScrollText();
}
