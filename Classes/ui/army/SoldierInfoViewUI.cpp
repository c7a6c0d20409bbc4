/*
 * Shows the details of one troop, taken from a copy of its record. setTroop stores the record,
 * loads the layout and then runs the text, figure and picture passes, all of which find their
 * widgets through that layout, so nothing else here may run before it. The figures combine the
 * record with the commander's bonus. Taps on the damage lines, the class icons and the research
 * icons all end in openDetail, which builds one floating card and turns further taps away while
 * that card is open.
 */
#include "ui/army/SoldierInfoViewUI.h"

#include <fmt/format.h>

#include <utility>

#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/PlayerData.h"
#include "data/record/PropertyKey.h"
#include "data/table/TextReader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"
#include "ui/widget/DescribeWidget.h"
#include "util/FontName.h"

namespace {

constexpr engine::Color kValueColor{15, 222, 248};
constexpr engine::Color kBonusColor{83, 213, 16};
constexpr engine::Color kLevelPlate{8, 12, 20, 210};
constexpr float kLevelPlateHeight = 24;
constexpr int kTroopAttackBonusKey = 2048;
constexpr int kTroopLifeBonusKey = 2049;
// Weapon classes run from 1 to this number. describeClass applies the same bound to armour
// classes, so a change made for weapons alone would also change which armour classes get their
// texts.
constexpr int kWeaponKinds = 4;
/// The damage lines, against alloy, machine, heavy and light armour.
const char* const kArmourBackgrounds[] = {"hejinbg", "jixiebg", "zhongjiabg", "qingjiabg"};

/// The commander's bonus of a key, per mille as a fraction; none when it is missing.
float commanderBonus(int key) {
    const HumanData* commander = GameData::shareInstance()->getCommanderHumanData();
    // No commander counts as no bonus: the figures come out as 0 and setNumber hides them.
    if (!commander) return 0;
    const auto& values = commander->getKeyValueMap();
    const auto found = values.find(key);
    // The cast comes before the division, so a stored 150 gives 0.15, where whole-number division
    // would give 0.
    return found == values.end() ? 0 : static_cast<float>(found->second) / 1000;
}

// Adds one piece of the attack and life line. The anchor is the middle of the left edge, so `at.x`
// is where the text begins, and the caller finds the next place by adding the returned label's
// width.
engine::Label* addFigure(engine::Node& parent, std::string_view content, bool number, engine::Color color,
                         engine::Vec2 at) {
    engine::Label* label =
        engine::Label::create(content, number ? FontName::getNumberFont() : FontName::getTextFont(), 21);
    label->setAnchorPoint({0, 0.5f});
    label->setColor(color);
    label->setPosition(at);
    parent.addChild(label);
    return label;
}

}  // namespace

// The layout is left to setTroop, so between init and that call there are no widgets to look up.
bool SoldierInfoViewUI::init() {
    makeModal();
    return true;
}

void SoldierInfoViewUI::setTroop(const TroopInfo& troop) {
    // Stored first, because the three passes below and every later tap read the troop from this
    // member.
    troop_ = troop;
    layout_ = loadCentred("wbk/ui/ui_soliderViewUI.json");
    // Runs before setNumber, which places the unit words by their widths and so needs their texts
    // already written.
    settext();
    setNumber();
    setImage();
}

// Gives both closing buttons the same handler. It looks them up in the layout, so it belongs after
// setTroop.
void SoldierInfoViewUI::setReturnButton(std::function<void()> handler) {
    for (const char* name : {"ReturnButton", "Button_242"}) layout_.button(name).onTap(Sound::Close, handler);
}

void SoldierInfoViewUI::settext() {
    layout_.label("Title").showText(text(troop_.stringID));
    // Widget name first, string id second. These captions are the same for every troop; only the
    // title and the description come from the record's own ids.
    const std::pair<const char*, const char*> texts[] = {
        {"hujia", "STR_CLASSIFY_ARMOR"},
        {"wuqi", "STR_CLASSIFY_WEAPON"},
        {"HurtLabel", "STR_HINT_HURT_INFORMATION"},
        {"hejin", "STR_HINT_MATAL"},
        {"jixie", "STR_HINT_MACHINE"},
        {"zhongjia", "STR_HINT_HEAVY_ARMOR"},
        {"qingjia", "STR_HINT_LIGHT_ARMOR"},
        {"soldierDescribe", "STR_HINT_SOLDIER_INTRODUCE"},
        {"SoldierProperty", "STR_HINT_SOLDIER_TRAITS"},
        {"Speed", "STR_POPUP_MOVE_SPEED"},
        {"Attack", "STR_POPUP_ATTACK_DISTANCE"},
        {"AttackSpeedLabel", "STR_POPUP_ATTACK_SPEED"},
        {"GoalType", "STR_POPUP_TARGET_TYPE"},
        {"second", "STR_HINT_SECONDS"},
        {"Units", "STR_POPUP_GRID"},
    };
    for (const auto& [name, id] : texts) layout_.label(name).show(id);
    layout_.label("describeLabel").showText(text(troop_.describeStringID));
}

void SoldierInfoViewUI::setNumber() {
    LabelHandle heading = layout_.label("AttackHurtLabel");
    heading.show("STR_POPUP_ATTACK");
    // The commander's bonus is taken from the base and the added value together and shown beside
    // their sum, not inside it: 40 + 10 with a bonus of 0.1 reads as 50 and +5.
    const int attack = troop_.attack + troop_.addAttack;
    const int life = troop_.hp + troop_.addHP;
    const float attackBonus = static_cast<float>(attack) * commanderBonus(kTroopAttackBonusKey);
    const float lifeBonus = static_cast<float>(life) * commanderBonus(kTroopLifeBonusKey);

    // One line right of the heading, its second caption in the heading's colour; the places count the width of a plus
    // sign whether or not it shows.
    engine::Node& line = *heading->getParent();
    // The heading's vertical middle, whatever its anchor: at y 100 with height 30 and anchor 0 it
    // is 115, and with anchor 0.5 it stays 100. addFigure centres its labels on this height.
    const float y = heading->getPosition().y + (0.5f - heading->getAnchorPoint().y) * heading->getContentSize().height;
    // The heading's right edge and a gap of 10: at x 50 with width 80, anchor 0 gives 140 and
    // anchor 0.5 gives 100.
    float x = heading->getPosition().x + (1 - heading->getAnchorPoint().x) * heading->getContentSize().width + 10;
    x += addFigure(line, std::to_string(attack), true, kValueColor, {x, y})->getContentSize().width + 5;
    engine::Label* plus = addFigure(line, fmt::format("+{:.0f}", attackBonus), true, kBonusColor, {x, y});
    // A bonus below 1 stays hidden, so 0.4 does not appear as a meaningless +0.
    plus->setVisible(attackBonus >= 1);
    x += plus->getContentSize().width + 15;
    x += addFigure(line, text("STR_POPUP_LIFE"), false, heading->getColor(), {x, y})->getContentSize().width + 10;
    x += addFigure(line, std::to_string(life), true, kValueColor, {x, y})->getContentSize().width + 5;
    addFigure(line, fmt::format("+{:.0f}", lifeBonus), true, kBonusColor, {x, y})->setVisible(lifeBonus >= 1);

    const std::array<float, 4> hurt = getHurtInformation();
    // One index runs through this list and the damage array, so the order has to stay alloy,
    // machine, heavy, light.
    const char* const figures[] = {"hejinnumber", "jixieNumber", "zhongjiaNumber", "qingjiaNumber"};
    for (size_t i = 0; i < hurt.size(); ++i)
        layout_.label(figures[i]).showNumber(fmt::format("{:.0f}%", hurt[i] * 100));
    layout_.label("SpeedNum").showNumber(troop_.speed);
    layout_.label("AttackNum").showNumber(troop_.range);
    layout_.label("AttackSpeed").showNumber(fmt::format("{:.1f}", troop_.attackRate));
    // Each unit follows its figure as a word follows a word, whatever the figure's width.
    for (const auto& [figure, unit] : {std::pair{"AttackNum", "Units"}, std::pair{"AttackSpeed", "second"}}) {
        const LabelHandle value = layout_.label(figure);
        // The figure's right edge, which is known only once its number has been written above: at
        // x 200 with width 40 and anchor 0.5 it is 220.
        const float right = value->getPositionX() + value->getContentSize().width * (1 - value->getAnchorPoint().x);
        const LabelHandle word = layout_.label(unit);
        // Puts the word's left edge 6 past the figure. With the edge at 220, a word 30 wide and
        // anchored at its middle goes to 241, so that it begins at 226.
        word->setPositionX(right + 6 + word->getContentSize().width * word->getAnchorPoint().x);
    }
    // The list of targets is compared as a whole string, not split. A value that matches none of
    // the three, such as "1;0", leaves the label as the layout has it.
    if (troop_.attackTypes == "1") layout_.label("Type").show("STR_POPUP_AIR_UNITS");
    if (troop_.attackTypes == "0") layout_.label("Type").show("STR_POPUP_GROUND_UNITS");
    if (troop_.attackTypes == "0;1") layout_.label("Type").show("STR_POPUP_GROUND_AIR_UNITS");
}

std::array<float, 4> SoldierInfoViewUI::getHurtInformation() const {
    const bool known = troop_.weaponType >= 1 && troop_.weaponType <= kWeaponKinds;
    const float factor = known ? 1.0f : 0.0f;
    return {factor, factor, factor, factor};
}

void SoldierInfoViewUI::setImage() {
    ImageHandle portrait = layout_.image("Arms");
    portrait->loadTexture(PlayerFactory::getSoldierBigPath(troop_.troopType));
    portrait->setPosition({-10, -40});

    for (size_t i = 0; i < std::size(kArmourBackgrounds); ++i) {
        ImageHandle background = layout_.image(kArmourBackgrounds[i]);
        if (isHighestHurt(i)) background->loadTexture("wbk/ui/common/ui_icon_green (2).png");
        background.onTap(Sound::Selected, [this, i] { viewHurtInforCallback(static_cast<int>(i)); });
    }
    // Both lists are indexed by the class minus 1. The armour icons do not follow the order of the
    // damage lines: class 1 takes ui_icon_qingjia, whereas qingjiabg is the last of the
    // backgrounds.
    const char* const armour[] = {"ui_icon_qingjia", "ui_icon_hujia", "ui_icon_jixie", "ui_icon_hejin"};
    const char* const weapons[] = {"ui_icon_penjian", "ui_icon_bazha", "ui_icon_zhendang", "ui_icon_maichong"};
    // A class outside 1 to 4 would index past the list, so the icon then keeps the layout's
    // picture and gets no tap handler.
    if (troop_.armoType >= 1 && troop_.armoType <= 4) {
        ImageHandle icon = layout_.image("ImageView_181");
        icon->loadTexture(fmt::format("wbk/ui/common/{}.png", armour[troop_.armoType - 1]));
        icon.onTap(Sound::Selected, [this] { viewArmorCallback(); });
    }
    // Class 0 is let in here, unlike for armour: its icon still takes a tap, and describeClass
    // then gives the card a caption but no class name or description.
    if (troop_.weaponType >= 0 && troop_.weaponType <= kWeaponKinds) {
        ImageHandle icon = layout_.image("ImageView_185");
        // Class 0 names the folder alone, which shows no picture.
        icon->loadTexture(troop_.weaponType == 0 ? std::string("wbk/ui/common/..")
                                                 : fmt::format("wbk/ui/common/{}.png", weapons[troop_.weaponType - 1]));
        icon.onTap(Sound::Selected, [this] { viewWeaponCallback(); });
    }
    addResearchIcons();
}

// A line has to beat each of the others strictly. The address comparison only excuses it from
// beating itself, so two lines that tie for the top are both left unmarked.
bool SoldierInfoViewUI::isHighestHurt(size_t armour) const {
    const std::array<float, 4> hurt = getHurtInformation();
    return std::ranges::all_of(hurt,
                               [&](const float& other) { return &other == &hurt[armour] || hurt[armour] > other; });
}

/// `armour`: 0 alloy, 1 machine, 2 heavy, 3 light.
void SoldierInfoViewUI::viewHurtInforCallback(int armour) {
    // In the order of kArmourBackgrounds and getHurtInformation, because `armour` indexes all
    // three.
    const char* const armourNames[] = {"STR_ALLOY_ARMOR", "STR_MECHINE_ARMOR", "STR_HEAVY_ARMOR", "STR_LIGHT_ARMOR"};
    if (armour < 0 || armour >= static_cast<int>(std::size(armourNames))) return;
    const bool knownWeapon = troop_.weaponType >= 1 && troop_.weaponType <= kWeaponKinds;
    // The sentence is joined from weapon name, armour name, percentage and closing words. An
    // unknown weapon class drops the first part and keeps the rest.
    const std::string line =
        (knownWeapon ? text(fmt::format("STR_WEAPON_TYPE_{}", troop_.weaponType)) : std::string()) +
        text(armourNames[armour]) + fmt::format("{:.0f}", getHurtInformation()[armour] * 100) +
        text("STR_HURT_DESCRIBE");
    // The last line's card opens leftwards, so that it stays on the screen.
    const auto shift = [armour](const DescribeWidget& card) {
        // For a card 200 wide and 120 high, the last line gives (-170, -80) and the other lines
        // give (-65, -80).
        return engine::Vec2{armour == 3 ? 30 - card.getContentSize().width : -65, 40 - card.getContentSize().height};
    };
    openDetail(
        *layout_.image(kArmourBackgrounds[armour]),
        [line](DescribeWidget& card) {
            card.setDescribePanel();
            card.setDescribeLabel(line);
            card.setUnvisible();
        },
        shift);
}

// The index serves twice: as the place in the troop's research list and as the tag under which
// addResearchIcons stored the icon.
void SoldierInfoViewUI::viewSkillInfoCallback(size_t index) {
    if (index >= troop_.science.size()) return;
    const SimpleScienceInfo entry = troop_.science[index];
    // Looked up again at the tap, so the card does not depend on what was known when the icon was
    // drawn.
    const ScienceInfoData science = GameData::shareInstance()->getPlayerData()->getScienceFromMap(entry.scienceId);
    engine::Node* icon = layout_.widget("AddIcon")->getChildByTag(static_cast<int>(index));
    // The cast of a null pointer is null too, so the one check below covers both a missing icon
    // and a child that is no widget.
    auto* tapped = dynamic_cast<engine::Widget*>(icon);
    if (!tapped) return;
    openDetail(
        *tapped,
        [science, entry](DescribeWidget& card) {
            card.setCurrentLevel(science.level);
            card.setTitle(text(science.nameStringID));
            card.setDescribeLabel(text(science.describeStringID));
            card.setNeedLevel(science.nextNeedLevel);
            card.setCurrentNumber(entry.add);
            card.setNextNumber(entry.addNext);
            card.setmaxNumber(entry.add);
            // The order of the choice matters: a locked science gets the panel for a lacking level
            // whatever its other fields say, and only an unlocked one is split into finished and
            // still improvable.
            if (!science.unlock) return card.setLackLevelPanel();
            science.isMax ? card.setMaxPanel(science.addEffect) : card.setCurrentLevelPanel(science.addEffect);
        },
        [index](const DescribeWidget&) {
            // The second icon's card is moved 128 to the left; the others open at the icon's own
            // position.
            return engine::Vec2{index == 1 ? -128.0f : 0.0f, 0};
        });
}

void SoldierInfoViewUI::viewWeaponCallback() {
    describeClass(*layout_.image("ImageView_185"), "STR_POPUP_ATTACK_TYPE", "STR_WEAPON_TYPE", troop_.weaponType);
}

void SoldierInfoViewUI::viewArmorCallback() {
    // The bare id is the caption, and the same id with a suffix names the class, so it is passed
    // twice.
    describeClass(*layout_.image("ImageView_181"), "STR_ARMOR_TYPE", "STR_ARMOR_TYPE", troop_.armoType);
}

void SoldierInfoViewUI::describeClass(engine::Widget& icon, const char* caption, const char* prefix, int kind) {
    openDetail(
        icon,
        [caption, prefix, kind](DescribeWidget& card) {
            card.setTypeLabel(text(caption));
            if (kind >= 1 && kind <= kWeaponKinds) {
                // The two ids are built differently: the name has an underscore before the number
                // and the description has none. Kind 2 with the prefix STR_WEAPON_TYPE gives
                // STR_WEAPON_TYPE_2 and STR_WEAPON_TYPE_DESCRIBE2.
                card.settypeNumber(text(fmt::format("{}_{}", prefix, kind)));
                card.setDescribeLabel(text(fmt::format("{}_DESCRIBE{}", prefix, kind)));
            }
            card.setDescribePanel();
        },
        [](const DescribeWidget& card) {
            return engine::Vec2{-25, 40 - card.getContentSize().height};
        });
}

void SoldierInfoViewUI::openDetail(engine::Widget& tapped, const std::function<void(DescribeWidget&)>& fill,
                                   const std::function<engine::Vec2(const DescribeWidget&)>& shift) {
    // Nothing here resets detail_ by hand; the check relies on the weak handle reading as empty
    // once the removed card is gone.
    if (detail_) return;
    DescribeWidget* card = DescribeWidget::create();
    card->initItemData();
    // Filled before it is placed, because `shift` reads the card's size and the texts and panel
    // have to be in by then.
    fill(*card);
    card->setRemoveCallback([this] {
        if (detail_) detail_->removeFromParent();
    });
    // The tapped widget's own position, taken from its parent into the view's space.
    const engine::Vec2 at = convertToNodeSpace(tapped.getParent()->convertToWorldSpace(tapped.getPosition()));
    card->setPosition(at + shift(*card));
    addChild(card, 10);
    detail_ = card;
}

// Draws one icon for each research entry and then a closing picture that announces more. That last
// one gets neither a tag nor a tap handler, so viewSkillInfoCallback deals with the research icons
// alone.
void SoldierInfoViewUI::addResearchIcons() {
    engine::Widget& row = *layout_.widget("AddIcon");
    const PlayerData& player = *GameData::shareInstance()->getPlayerData();
    int index = 0;
    // The icons hang from the label's anchor, left to right.
    const auto addIcon = [&](const std::string& path) {
        engine::ImageView* icon = engine::ImageView::create(path);
        icon->setAnchorPoint({0, 1});
        // With pictures 90 wide the icons stand at -10, 90 and 190. The captured counter rises
        // with each picture, which also puts the closing one after the last research icon.
        icon->setPosition({static_cast<float>(index) * (icon->getContentSize().width + 10) - 10, 10});
        row.addChild(icon);
        ++index;
        return icon;
    };
    for (size_t i = 0; i < troop_.science.size(); ++i) {
        const ScienceInfoData science = player.getScienceFromMap(troop_.science[i].scienceId);
        // A locked science takes the "Arms" picture: type 3 loads Icon_Upgrade_3.png when unlocked
        // and Icon_Arms_3.png when not.
        const std::string kind = science.unlock ? "Upgrade" : "Arms";
        engine::ImageView* icon =
            addIcon(fmt::format("wbk/ui/icon/researchcenter/Icon_{}_{}.png", kind, science.scienceType));
        // viewSkillInfoCallback finds the icon again by this tag, so it must equal the entry's
        // index.
        icon->setTag(static_cast<int>(i));
        ImageHandle(icon).onTap(Sound::Selected, [this, i] { viewSkillInfoCallback(i); });
        // An image's children count from its anchor, the top left here.
        const engine::Size size = icon->getContentSize();
        if (science.level <= 0) {
            // Research not begun says so on its grey art, rather than leaving the tile unexplained.
            engine::ColorLayer* plate = engine::ColorLayer::create(kLevelPlate, {size.width - 8, kLevelPlateHeight});
            // With the anchor at the top, the picture reaches down from 0 to minus its height, so
            // on an icon 90 high this is -89, just above the bottom edge.
            plate->setPosition({4, 1 - size.height});
            icon->addChild(plate);
            const char* state = science.unlock ? "STR_HINT_RESEARCH_NOT_BEGUN" : "STR_HINT_RESEARCH_LOCKED";
            engine::Label* none = engine::Label::create(text(state), FontName::getTextFont(), 15);
            none->setName("NotResearched");
            none->setOutline(engine::colors::black, 1);
            none->setMaxWidth(size.width - 12);
            none->setAnchorPoint({0.5f, 0});
            none->setPosition({size.width / 2, 3 - size.height});
            icon->addChild(none);
            continue;
        }
        // On the icon's art: a plate and an outline carry the mark and its level, so the art does not run through them.
        engine::ColorLayer* plate = engine::ColorLayer::create(kLevelPlate, {size.width / 2 + 4, kLevelPlateHeight});
        // On an icon 90 wide the plate is 49 wide and starts at 36, so it ends at 85. That is
        // where the level number, anchored at its right, ends as well, while the mark begins at
        // 40.
        plate->setPosition({size.width / 2 - 9, 1 - size.height});
        icon->addChild(plate);
        engine::Label* mark = engine::Label::create(science.isMax ? "MAX" : "LV", FontName::getEnglishFont(), 18);
        mark->setOutline(engine::colors::black, 1);
        mark->setAnchorPoint({0, 0});
        mark->setPosition({size.width / 2 - 5, 2 - size.height});
        icon->addChild(mark);
        // A finished science reads "MAX" alone, without a level number.
        if (science.isMax) continue;
        engine::Label* level = engine::Label::create(std::to_string(science.level), FontName::getNumberFont(), 18);
        level->setOutline(engine::colors::black, 1);
        level->setAnchorPoint({1, 0});
        level->setPosition({size.width - 5, 2 - size.height});
        icon->addChild(level);
    }
    engine::ImageView* soon = addIcon("wbk/ui/icon/researchcenter/Icon_Arms_0.png");
    engine::Label* label = engine::Label::create(text("STR_POPUP_COMEING_SOON"), FontName::getTextFont(), 18);
    label->setColor({201, 227, 252});
    // A text wider than the picture takes a second line rather than running out of it.
    label->setTextArea({soon->getContentSize().width - 10, 0});
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({5, -soon->getContentSize().height / 2 - 2});
    soon->addChild(label);
}
