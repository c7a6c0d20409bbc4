/*
 * Builds the screen shown after a battle and applies the battle's losses to the player's data.
 * initData loads the layout, wires the way back, fills in gains, experience and casualties, and
 * then dresses the window for a win or a defeat. The casualties come before the dressing because
 * the defeat window is sized from them. After a win a scheduled tick counts the experience up
 * point by point, sharing its current, target and threshold values with the bar. Leaving goes
 * through setBackCallback, which picks the destination from the tutorial step, the main state and
 * the stage type.
 */
#include "ui/battle/FightResultUI.h"

#include "core/EffectFactory.h"
#include "core/PlayerFactory.h"
#include "data/game/FightData.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/StageData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "main/MainScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/TutorialView.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

constexpr float kExpSeconds = 1.5f;
// The commander counts as capped only when more than this many levels above the player: with a
// player at level 20, a commander at 29 can still level up and one at 30 can't.
constexpr int kLevelCapMargin = 9;
constexpr engine::Color kValueColour{15, 222, 248};
constexpr engine::Color kNoLossColour{201, 214, 226};
/// How far left of the back button's centre the tutorial's arrow stands, in widths of the button.
constexpr float kBackArrowGap = 0.1f;

bool english() {
    return UserData::shareInstance()->getLanguageAllType() == 1;
}

// Needs the fight data to exist, since the pointer is dereferenced at once.
FightData& tally() {
    return *GameData::shareInstance()->getFightData();
}

// Reads 0 when there is no human data. A needed experience of 0 then makes setExperience stop
// before it counts anything.
int property(int key) {
    const HumanData* own = GameData::shareInstance()->getHumanData();
    return own ? own->getPropertyValues(key) : 0;
}

std::string qualityFrame(int quality) {
    switch (quality) {
        case 0:
        case 1: return "wbk/ui/common/ui_icon_normal.png";
        case 2: return "wbk/ui/common/ui_icon_green.png";
        case 3: return "wbk/ui/common/ui_icon_blue_01.png";
        case 4: return "wbk/ui/common/ui_icon_piple.png";
        case 5: return "wbk/ui/common/ui_icon_yellow.png";
        default: return "";
    }
}

// The folder name also decides the picture's scale in addGains, which compares it with "spar", so
// the two must change together.
std::string itemFolder(int itemType) {
    switch (itemType) {
        case 1: return "equip";
        case 2: return "prop";
        case 3: return "material";
        case 4: return "spar";
        default: return "";
    }
}

bool ownsGasStorage() {
    const auto& buildings = GameData::shareInstance()->getOwnBuildingData();
    return std::any_of(buildings.begin(), buildings.end(), [](const CommonBuildingDetailInfo& building) {
        return GameData::getBuildingEumFromId(static_cast<uint32_t>(building.buildingId)) == BuildingEum::GAS_STORAGE;
    });
}

}  // namespace

bool FightResultUI::init() {
    fitToWindow();
    makeModal();
    return true;
}

void FightResultUI::initData(FightResultState state) {
    layout_ = loadCentred("wbk/ui/ui_fightWin.json");
    setBackButton();
    setText();
    const bool won = state == FightResultState::Win;
    // Must run before fitDefeatWindow, which reads the lost troop counts, the row's inner width
    // and the "NoLoss" label that setLostTroops leaves behind.
    setLostItem(won);

    const ImageHandle background = layout_.image("BackGround");
    if (won) {
        background->loadTexture(english() ? "wbk/ui/common/english/ui_window_fight.png"
                                          : "wbk/ui/common/ui_window_fight.png");
        EffectFactory* effects = EffectFactory::shareInstance();
        // Either effect may be missing; the win screen is then shown without it.
        if (engine::Armature* back = effects->getWinBackArmature()) {
            back->setPosition({480, 320});
            layout_->addChild(back, -1);
        }
        if (engine::Armature* front = effects->getWinFrontArmature()) {
            front->setPosition(background->getContentSize().centre());
            background->addChild(front);
        }
        layout_.widget("winPanel").setActive(true);
        layout_.widget("ImageView_165").setActive(true);
        GlobalUtils::playEffect(Sound::BattleWon);
        return;
    }
    background->loadTexture(english() ? "wbk/ui/common/english/ui_window_bg02.png"
                                      : "wbk/ui/common/ui_window_bg02.png");
    layout_.widget("winPanel").setActive(false);
    layout_.widget("ImageView_165").setActive(false);
    auto* label = engine::Label::create("", FontName::getTextFont(), 25);
    label->setName("FailLabel");
    label->setText(TextReader::shareInstance()->getText("STR_TIP_FIGHT_FAIL"));
    label->setColor(kValueColour);
    // The label exists before this call because its height is part of the window's height, and it
    // is placed only afterwards, when its line is known.
    fitDefeatWindow(label->getContentSize().height);
    // "Obtain" now stands 0.4 of the label's height above the centre of the defeat line, so taking
    // the same amount off puts the label exactly on it. That is why "Obtain" is removed only after
    // this read.
    const Vec2 obtain = layout_.widget("Obtain")->getPosition();
    label->setPosition({0, obtain.y - label->getContentSize().height * 0.4f});
    background->addChild(label);
    layout_.widget("Obtain")->removeFromParent();
    GlobalUtils::playEffect(Sound::BattleLost);
}

// Works in two passes: first it walks a cursor down from the top edge and notes the centre of each
// line, then it sizes the window and places everything from those distances. With a label 30 high
// the defeat line is centred at 56 + 22 + 15 = 93 and the ruins line at 108 + 8 + 12 = 128.
void FightResultUI::fitDefeatWindow(float failHeight) {
    // Without the gains and the experience, the window holds a column of centred lines: the defeat, how the battle
    // ended when the player gave it up, what it wrecked and that it took nothing, the emblem, the losses and the way
    // back, each under the last.
    constexpr float kTitleBar = 56;
    constexpr float kGap = 16;
    constexpr float kFailTop = 22;
    constexpr float kLineHeight = 24;
    constexpr float kHeadingGap = 8;
    constexpr float kNoLossRow = 30;
    constexpr float kFoot = 18;
    constexpr float kEmblem = 90;
    constexpr engine::Insets kCorners{80, 80, 80, 80};
    const ImageHandle background = layout_.image("BackGround");
    const ScrollHandle row = layout_.scroll("WinTroopsScrollView");
    const ButtonHandle back = layout_.button("ReturnButton");
    const bool lostSome = !tally().getLostTroopCount().empty();
    // When the icons take less room than the row, the row shrinks to their width, so that placing
    // it at minus half its width centres them. With no losses it keeps its full width for the
    // centred text.
    const float rowWidth =
        lostSome ? std::min(row->getContentSize().width, row->getInnerSize().width) : row->getContentSize().width;
    const float rowHeight = lostSome ? row->getContentSize().height : kNoLossRow;

    // Distances below the window's top edge, worked out first, since the window's height is their sum.
    float cursor = kTitleBar + kFailTop + failHeight / 2;
    const float fail = cursor;
    cursor += failHeight / 2;
    // Zero also means that there is no such line. A real distance can't be 0, as the cursor starts
    // below the title bar. A retreat moves everything under it down by 32, half a gap of 8 and a
    // line of 24.
    float retreat = 0;
    if (tally().getIsRetreated()) {
        retreat = cursor + kGap / 2 + kLineHeight / 2;
        cursor = retreat + kLineHeight / 2;
    }
    const float ruins = cursor + kGap / 2 + kLineHeight / 2;
    cursor = ruins + kLineHeight / 2;
    const float emblem = cursor + kGap + kEmblem / 2;
    cursor = emblem + kEmblem / 2 + kGap;
    const float loss = cursor + kLineHeight / 2;
    const float rowTop = loss + kLineHeight / 2 + kHeadingGap;
    const float backCentre = rowTop + rowHeight + kFoot + back->getContentSize().height / 2;
    const float height = backCentre + back->getContentSize().height / 2 + kFoot;

    // Slicing has to be on for the new height to stretch only the middle of the picture and leave
    // its 80 wide corners as they are.
    background->setSliced(kCorners);
    background->setContentSize({background->getContentSize().width, height});
    const auto fromTop = [height](float distance) { return height / 2 - distance; };
    // "Obtain" stands where the defeat line goes, which is placed from it.
    layout_.widget("Obtain")->setPositionY(fromTop(fail) + failHeight * 0.4f);
    if (retreat > 0) {
        auto* line = engine::Label::create(text("STR_FIGHT_RETREATED"), FontName::getTextFont(), 20);
        line->setName("RetreatLabel");
        line->setColor(kNoLossColour);
        line->setPosition({0, fromTop(retreat)});
        background->addChild(line);
    }
    // A lost battle brings nothing home, whatever fell: the server grants spoils for a win only.
    auto* ruined = engine::Label::create(fmt::format("{} {}. {}", text("STR_FIGHT_BUILDINGS_DESTROYED"),
                                                     tally().getDestroyedBuildingNum(), text("STR_FIGHT_NO_SPOILS")),
                                         FontName::getTextFont(), 20);
    ruined->setName("RuinsLabel");
    ruined->setColor(kNoLossColour);
    ruined->setPosition({0, fromTop(ruins)});
    background->addChild(ruined);
    const ImageHandle mark = layout_.image("DefeatEmblem");
    mark->setVisible(true);
    mark->setPosition({0, fromTop(emblem)});
    const LabelHandle heading = layout_.label("Loss");
    heading->setAnchorPoint({0.5f, 0.5f});
    heading->setPosition({0, fromTop(loss)});
    row->setContentSize({rowWidth, rowHeight});
    row->setInnerSize({rowWidth, rowHeight});
    // The row is placed by its lower left corner, hence the row's height is added to its top
    // distance before converting.
    row->setPosition({-rowWidth / 2, fromTop(rowTop + rowHeight)});
    // This label exists only when nothing was lost. setLostTroops set it at the row's left edge,
    // which suits the win window; here it moves to the middle.
    if (engine::Node* none = row->getInnerContainer()->getChildByName("NoLoss")) {
        none->setAnchorPoint({0.5f, 0.5f});
        none->setPosition({rowWidth / 2, rowHeight / 2});
    }
    // Unlike the lines above, the button isn't positioned relative to the background, so the
    // background's own height on the screen is added.
    back->setPositionY(background->getPositionY() + fromTop(backCentre));
}

void FightResultUI::setBackButton() {
    for (const char* name : {"Button_163", "ReturnButton"}) {
        layout_.button(name).onTap(Sound::Close, [this] { setBackCallback(); });
    }
    layout_.button("Button_163").setActive(false);
    // Steps are compared by their order in the enum, so reordering TutorialStep would change who
    // gets past this line. Outside the tutorial, or up to and including PickStage, the buttons are
    // all that is needed.
    if (!isTutorialRunning() || static_cast<int>(currentTutorialStep()) <= static_cast<int>(TutorialStep::PickStage))
        return;
    TutorialController& tutorial = *TutorialController::shareInstance();
    tutorial.sendFinishGroupMsg(TutorialGroup::FirstStage);
    tutorial.setGroupInfo(TutorialStep::ReturnHome);
    tutorial.excuteAction(tutorial.curTutorialAction());
    // Once the screen stands where it will be seen, only its back button may be touched.
    scheduleOnce("guideBack", 0, [this] { guideToBackButton(); });
}

// Runs from a scheduled call, so the view and the step are checked again: either may have changed
// since setBackButton asked for it.
void FightResultUI::guideToBackButton() {
    TutorialView* view = tutorialView();
    if (!view || !isTutorialAt(TutorialStep::ReturnHome)) return;
    const ButtonHandle back = layout_.button("ReturnButton");
    view->highlight(*back);
    const engine::Rect bounds = back->getWorldBounds();
    // A button 200 wide with its centre at x 480 gets the arrow at 460.
    view->setArrow(true, bounds.centre() - Vec2(bounds.size.width * kBackArrowGap, 0));
    view->showArrow(true);
}

void FightResultUI::setText() {
    layout_.label("Obtain").show("STR_WINDOW_OBTAIN");
    layout_.label("Loss").show("STR_WINDOW_FORCES_LOSS");
    layout_.label("ReturnLabel").show("STR_BUTTON_BACK");
}

void FightResultUI::setLostItem(bool won) {
    if (won) addGains();
    setExperience(won);
    setLostTroops();
}

// A slot is used up only by a gain that is really shown, so the cells stand side by side without
// holes: with no crystal and no gas, prestige takes slot 0.
void FightResultUI::addGains() {
    const WillGain& gain = GameData::shareInstance()->getWillGain();
    int slot = 0;
    if (gain.crystal + gain.crystalAdd >= 1) {
        addGainItem(slot++, "wbk/ui/common/ui_icon_crystal.png", gain.crystal + gain.crystalAdd, 1, 1);
    }
    // Gas is shown only to a player who owns a gas storage, even when the battle's gain holds
    // some.
    if (gain.gas + gain.gasAdd > 0 && ownsGasStorage()) {
        addGainItem(slot++, "wbk/ui/common/ui_icon_wasi.png", gain.gas + gain.gasAdd, 1, 1);
    }
    if (gain.prestige > 0) addGainItem(slot++, "wbk/ui/common/ui_icon_shengwa01.png", gain.prestige, 1, 1);
    if (gain.mark > 0) addGainItem(slot++, "wbk/ui/common/ui_icon_jifen.png", gain.mark, 1, 1);
    if (gain.honor > 0) addGainItem(slot++, "wbk/ui/common/ui_icon_rongyu.png", gain.honor, 1, 1);
    engine::log("Item size:%ld", gain.item.size());
    for (size_t index = 0; index < gain.item.size(); ++index) {
        const PropItemData& item = gain.item[index];
        engine::log("item idx:%d id:%d type:%d subType:%d num:%d icon:%s", static_cast<int>(index), item.itemId,
                    item.itemType, item.itemDetail, item.itemNum, item.icon);
        // The icon name becomes part of a file path, so an item whose name isn't plain is left out
        // and takes no slot.
        if (!engine::files::isPlainName(item.icon)) continue;
        const std::string folder = itemFolder(item.itemType);
        constexpr float kSparScale = 0.65f;
        constexpr float kItemScale = 0.4f;
        addGainItem(slot++, fmt::format("wbk/ui/icon/item/{}/{}.png", folder, item.icon), item.itemNum, item.quality,
                    folder == "spar" ? kSparScale : kItemScale);
    }
    // The layout's own cells are patterns: addGainItem reads its positions from "CrystalBg" and
    // "GasBg". They are switched off once the real cells stand in their place.
    for (const char* name : {"CrystalBg", "GasBg", "StarBg", "PrestigeBg"}) layout_.widget(name).setActive(false);
}

// The spacing comes from the layout, not from a constant: with "CrystalBg" at x 100 and "GasBg" at
// 180 the step is 80, and slot 2 lands at 260. Picture and number sit in the new cell where
// "Crystal" and "CrystalNum" sit in theirs.
void FightResultUI::addGainItem(int slot, const std::string& icon, int64_t value, int quality, float scale) {
    const Layout panel = layout_.widget("winPanel");
    const Vec2 first = panel.widget("CrystalBg")->getPosition();
    const float step = panel.widget("GasBg")->getPositionX() - first.x;
    const std::string frame = qualityFrame(quality);
    auto* cell = engine::ImageView::create(frame);
    cell->setName(fmt::format("Gain{}", slot));
    cell->setPosition({first.x + static_cast<float>(slot) * step, first.y});
    auto* picture = engine::ImageView::create(icon);
    picture->setScale(scale);
    picture->setPosition(panel.widget("Crystal")->getPosition());
    cell->addChild(picture);
    auto* number = engine::Label::create(std::to_string(value), FontName::getNumberFont(), 20);
    number->setColor(kValueColour);
    number->setPosition(panel.widget("CrystalNum")->getPosition());
    cell->addChild(number);
    if (engine::Armature* light = EffectFactory::shareInstance()->getWinSmallArmature(false)) cell->addChild(light);
    panel->addChild(cell);
}

// Prepares the count that changeExp plays. With 80 of 100 points, a gain of 15 aims at 95. A gain
// of 35 marks a level-up and aims at 15 in the next level, or, for a capped commander, stops at
// 99, one short of the threshold.
void FightResultUI::setExperience(bool won) {
    const int commanderLevel = property(PropertyKey::CommanderLevel);
    layout_.label("Label_169").showNumber(commanderLevel);
    atCap_ = commanderLevel > property(PropertyKey::PlayerLevel) + kLevelCapMargin;
    current_ = property(PropertyKey::CommanderExp);
    threshold_ = std::max(property(PropertyKey::CommanderExpNeeded), 0);
    // A capped commander already one point short of the threshold can't gain anything, so the
    // label reads "+0" and no count starts.
    const bool stuck = atCap_ && threshold_ == current_ + 1;
    layout_.label("experience").showText("");
    showExpBar();
    // With no threshold there is nothing to count towards: the bar has just been drawn full and
    // the label stays empty.
    if (threshold_ == 0) return;

    gain_ = GameData::shareInstance()->getWillGain().exp;
    start_ = current_;
    if (current_ + gain_ < threshold_) {
        target_ = current_ + gain_;
    } else if (!atCap_) {
        levelUpPending_ = true;
        target_ = current_ + gain_ - threshold_;
    } else {
        target_ = threshold_ - 1;
    }
    // A battle that gives no experience shows none, and has nothing to count.
    if (stuck || gain_ <= 0) {
        layout_.label("experience").showNumber("+0");
        return;
    }
    // The whole count takes about the same time whatever the gain: 30 points give a tick every
    // 0.05 seconds. The return above keeps the divisor over zero. After a defeat no count starts.
    if (won) schedule(&FightResultUI::changeExp, kExpSeconds / static_cast<float>(gain_));
}

// Cuts the bar's picture to the share reached: 25 of 100 on a bar 300 wide leaves 75. A missing
// threshold, or a value beyond it, draws the full bar instead of dividing. The division is done in
// double because two whole numbers would give 0.
void FightResultUI::showExpBar() {
    const ImageHandle bar = layout_.image("topLoading");
    const engine::Size size = bar->getContentSize();
    if (threshold_ <= 0 || current_ > threshold_) return bar->setTextureRect({0, 0, size.width, size.height});
    const auto share = static_cast<float>(static_cast<double>(current_) / static_cast<double>(threshold_));
    bar->setTextureRect({0, 0, size.width * share, size.height});
}

// Adds one point a tick, in two stretches if a level-up is pending. From 80 of 100 with a gain of
// 35, twenty ticks fill the bar, the count restarts at 0, and the rest runs up to the new target.
// ticks_ isn't reset in between, so the label climbs without a break.
void FightResultUI::changeExp(float /*dt*/) {
    const LabelHandle label = layout_.label("experience");
    if (levelUpPending_) {
        ++current_;
        label.showNumber(fmt::format("+{}", ++ticks_));
        if (current_ >= threshold_) {
            current_ = 0;
            // Level, threshold and target are read afresh from the player's data here, replacing
            // the target worked out in setExperience. The floor of 1 matters for the bar, which
            // showExpBar would draw full for a threshold of 0 instead of empty.
            threshold_ = std::max(property(PropertyKey::CommanderExpNeeded), 1);
            target_ = property(PropertyKey::CommanderExp);
            layout_.label("Label_169").showNumber(property(PropertyKey::CommanderLevel));
            EffectFactory* effects = EffectFactory::shareInstance();
            if (engine::Armature* above = effects->getCommanderUpgradeAbove()) {
                layout_.image("ImageView_165")->addChild(above);
            }
            if (engine::Armature* back = effects->getCommanderUpgradeBack()) {
                back->setPosition(layout_.widget("ImageView_165")->getPosition());
                layout_.image("BackGround")->addChild(back, -1);
            }
            levelUpPending_ = false;
        }
    } else if (current_ < target_) {
        ++current_;
        label.showNumber(fmt::format("+{}", ++ticks_));
    }
    // Tested after both branches, so a level-up that leaves no points over ends in the same tick.
    if (!levelUpPending_ && current_ >= target_) {
        unschedule(&FightResultUI::changeExp);
        // A capped commander sees what was really added: from 80 to 99 the label ends at "+19",
        // even if the battle gave 35. In other cases it ends on the full gain, whatever the ticks
        // came to.
        const bool stuckAtCap = atCap_ && current_ == threshold_ - 1;
        label.showNumber(stuckAtCap ? fmt::format("+{}", current_ - start_) : fmt::format("+{}", gain_));
    }
    showExpBar();
}

// Fills the casualty row and then settles the losses in the player's data, after a win and after a
// defeat alike. The counts must be worked out by caculateLostTroop before they are read.
void FightResultUI::setLostTroops() {
    FightData& fight = tally();
    fight.caculateLostTroop();
    const ScrollHandle row = layout_.scroll("WinTroopsScrollView");
    float width = 0;
    int index = 0;
    for (const auto& [troopType, count] : fight.getLostTroopCount()) {
        auto* icon = engine::ImageView::create(PlayerFactory::getSoldierFightPath(troopType, true, true));
        icon->setName(fmt::format("Lost{}", troopType));
        const engine::Size size = icon->getContentSize();
        icon->setAnchorPoint({0, 0});
        // Icons 60 wide stand at x 0, 70 and 140, each with its top at the row's upper edge. The
        // inner width after three is 210, the last gap included.
        icon->setPosition({static_cast<float>(index++) * (size.width + 10), row->getInnerSize().height - size.height});
        auto* number = engine::Label::create(std::to_string(count), FontName::getNumberFont(), 18);
        number->setAnchorPoint({1, 0});
        number->setPosition({size.width - 10, 5});
        icon->addChild(number);
        row->addChild(icon);
        width = static_cast<float>(index) * (size.width + 10);
    }
    row->setInnerSize({width, row->getInnerSize().height});
    // An empty row under "Troops lost" reads as a list that failed to fill.
    if (index == 0) {
        auto* none = engine::Label::create(text("STR_WINDOW_NO_FORCES_LOSS"), FontName::getTextFont(), 20);
        none->setName("NoLoss");
        none->setColor(kNoLossColour);
        none->setAnchorPoint({0, 0.5f});
        none->setPosition({0, row->getInnerSize().height / 2});
        row->addChild(none);
    }

    // The lost population is read before the dead are removed from the fight data, and only then
    // taken off the player's total.
    const int lostPopulation = fight.getLostPopulationTotalNum();
    fight.removeDieSoldier();
    UserData::shareInstance()->subPerson(lostPopulation);
}

// The tutorial comes first: at its ReturnHome step the way back always loads the home base,
// whatever kind of battle it was.
void FightResultUI::setBackCallback() {
    GameUI* host = host_;
    if (!engine::softAssert(host != nullptr, "m_gameUIDelegate must isn't null!!!")) return;
    MainScene* scene = MainScene::shareInstance();
    if (isTutorialAt(TutorialStep::ReturnHome)) {
        if (TutorialView* view = tutorialView()) view->showArrow(false);
        scene->startLoading(TransitionKind::HomeBase);
        return;
    }
    const StageMainType type = GameData::shareInstance()->getStageData()->getCurStageMainType();
    // The stage type counts only in the Attack state, where Stage and Bounty battles lead back to
    // the chapters and other types to the main city. In the Stage state the chapters follow
    // regardless of type.
    const bool toStages =
        scene->getMainState() == MainState::Stage ||
        (scene->getMainState() == MainState::Attack && (type == StageMainType::Stage || type == StageMainType::Bounty));
    if (!toStages) return host->FightCityToMainCity();
    scene->setMainState(MainState::StageChapter);
    // Opens the map by running the main screen's map handler as if its button had been released.
    // Without that screen only the state changes.
    if (GameMainUI* hud = scene->getGameMainUI()) hud->mapCallback(nullptr, engine::TouchEvent::Released);
}

// Has to be called before the player can leave, since setBackCallback gives up when there is no
// host.
void FightResultUI::setGameUIDelegate(GameUI* host) {
    host_ = host;
}
