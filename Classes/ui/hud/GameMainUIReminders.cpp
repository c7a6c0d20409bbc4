/*
 * Shows and hides the markers that tell the player something is waiting behind a HUD button, and
 * points the guide hand at the button for a daily task. Apart from updateShopNum(), which is given
 * its count, the tips read a flag or number from the shared data and pass it to showMarker(), so
 * they can be called again whenever that data changes. Markers are child nodes found by tag, and
 * are hidden, not removed, when no longer due.
 */
#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "tutorial/GuideHand.h"
#include "ui/hud/GameMainUI.h"

using engine::Armature;
using engine::Widget;

namespace {

constexpr int kReminderTag = 1;
constexpr int kMailHintTag = 117;

/// The kinds of daily task that a HUD button fulfils.
enum class TaskKind {
    Build = 1,
    Stage = 5,
    Commander = 6,
    Ladder = 10,
    SignIn = 27,
    Inventory = 28,
    Store = 29,
    Help = 31,
    Mecha = 32,
};

/// Shows or hides a widget's marker, which is made the first time that it is due. Yields it while it shows.
template <class Make>
auto showMarker(Widget* widget, int tag, bool due, Make make) {
    // The expected type comes from what make() returns. A node of another type under the same tag
    // would read as missing and lead to a second one, so a tag must stand for one kind of marker
    // on a given widget.
    auto marker = dynamic_cast<decltype(make())>(widget->getNodeByTag(tag));
    if (!marker && due) {
        marker = make();
        widget->addChild(marker, 0, tag);
    }
    if (marker) marker->setVisible(due);
    // Null when not due, even if a hidden marker exists, so callers play the animation just while
    // it shows.
    return due ? marker : nullptr;
}

}  // namespace

void GameMainUI::remind(Widget* button, bool due, ReminderSize size) {
    showMarker(button, kReminderTag, due, [size] {
        Armature* reminder = playing("UI_Task_Reminders_01", "renwutixing_1");
        if (size == ReminderSize::Small) {
            reminder->setScale(0.8f);
            reminder->setPositionY(8);
        }
        return reminder;
    });
}

void GameMainUI::showAchieveTip() {
    remind(getAchieveButton(), GameData::shareInstance()->getAchieveFinishNum() > 0);
}

void GameMainUI::showLadderTip() {
    remind(getLadderButton(), GameData::shareInstance()->getHasMatchAttackTime());
}

void GameMainUI::showWantedTip() {
    // The button is made on demand in addWantedButton(), so it may not exist yet.
    if (wantedButton_) remind(wantedButton_, UserData::shareInstance()->getWantedChallengeTime() > 0);
}

void GameMainUI::showLoginRewardTip() {
    remind(layout_.widget("signInBtn"), UserData::shareInstance()->getIsHaveLoginReward(), ReminderSize::Small);
}

void GameMainUI::showDailyTaskTip() {
    remind(getDailyTaskButton(), GameData::shareInstance()->getIsShowDailyTaskTip());
}

void GameMainUI::updateShopNum(int count) {
    // The count is not written out: one or more shows the marker, 0 hides it.
    layout_.widget("ImageView_1134")->setVisible(false);
    remind(getShopButton(), count >= 1);
}

void GameMainUI::showAttackedTip() {
    // Until the tutorial is finished, the button, its label and its touch state are left as they
    // are.
    if (!UserData::shareInstance()->getIsFinishTutorial()) return;
    const bool attacked = GameData::shareInstance()->getIsShowAttackTip();
    Widget* button = layout_.widget("AttackedButton");
    Armature* alarm = showMarker(button, kReminderTag, attacked,
                                 [] { return EffectFactory::shareInstance()->getAttackedTipArmature(); });
    if (alarm) alarm->play("tip_01");
    // The alarm says what it is.
    for (const char* part : {"AttackedLabelPlate", "AttackedLabel"}) layout_.widget(part)->setVisible(attacked);
    button->setTouchEnabled(attacked);
}

void GameMainUI::showNewMailTip() {
    Widget* mailIcon = getRowIcon(RowIcon::Mail);
    if (!mailIcon) return;
    showMarker(mailIcon, kReminderTag, GameData::shareInstance()->getIsShowMailTip(), [] {
        auto* dot = engine::Sprite::create();
        dot->setFile("wbk/ui/common/ui_pic_main_point.png");
        dot->setPosition(27, 27);
        return dot;
    });
    showMailHint();
}

/// The hint on the expand button stands in for the mail icon's dot while the row is collapsed.
void GameMainUI::showMailHint() {
    GameData* game = GameData::shareInstance();
    // With the row open the icon's own dot can be seen, so the flag itself is dropped: collapsing
    // the row again does not bring the hint back.
    if (isRowExpanded()) game->setIsShowMailArmatureTip(false);

    Armature* hint = showMarker(expandButton_, kMailHintTag, game->getIsShowMailArmatureTip(), [] {
        Armature* made = EffectFactory::shareInstance()->getMailTipsArmature();
        made->setAnchorPoint({1, 0.5f});
        made->setPosition(85, 4);
        return made;
    });
    if (hint) hint->play("tixing_01");
}

void GameMainUI::showDailyTaskGuide(int kind) {
    const auto pointAt = [](Widget* target) {
        MainScene::shareInstance()->showDailyTaskGuide(target);
        // The build and store buttons stand at the window's corner: the hand points at them from inside.
        if (auto* hand = target ? target->getChildByTag<engine::Node>(kGuideHandTag) : nullptr) {
            keepGuideHandInWindow(*hand);
        }
    };
    const auto pointAtIcon = [&](RowIcon icon) {
        if (!getRowIcon(icon)) return;
        // A press and a release open the row as a finger would. The slide is still under way when
        // the hand is placed, but the hand is a child of the icon and so moves with it.
        if (!isRowExpanded()) {
            mainCallback(expandButton_, engine::TouchEvent::Pressed);
            mainCallback(expandButton_, engine::TouchEvent::Released);
        }
        pointAt(getRowIcon(icon));
    };

    // A kind without a case, such as 2, matches nothing and shows no guide.
    switch (static_cast<TaskKind>(kind)) {
        case TaskKind::Build: return pointAt(getShopButton());
        case TaskKind::Stage: return pointAt(getMapButton());
        case TaskKind::Ladder: return pointAt(getLadderButton());
        case TaskKind::SignIn: return pointAt(layout_.widget("signInBtn"));
        case TaskKind::Store: return pointAt(layout_.widget("storeButton"));
        case TaskKind::Commander: return pointAtIcon(RowIcon::Commander);
        case TaskKind::Inventory: return pointAtIcon(RowIcon::Inventory);
        case TaskKind::Help: return pointAtIcon(RowIcon::Help);
        case TaskKind::Mecha: return pointAtIcon(RowIcon::Mecha);
    }
}
