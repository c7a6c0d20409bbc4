/*
 * Writes one mecha's figures into a card's named widgets, with the worn mecha's figures beside
 * them when a comparison is wanted. The setters first store the numbers in two sides of the same
 * shape; the drawing methods then turn them into text and pictures, so a value set after its
 * drawing method has run does not show. Base values pass through one growth formula for either
 * side, while added properties are shown as stored. Whether a comparison is on is read from the
 * visibility of the worn half, so `sestCompareText` has to run before the buttons are chosen.
 */
#include "ui/item/ItemOfMechaUI.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/record/ItemInfomation.h"
#include "data/table/TextReader.h"
#include "ui/item/ItemLook.h"

namespace {

// The layout has this many star pictures, numbered on from `ImageView_192`; `setText` ignores
// stars beyond them.
constexpr int kStars = 5;
// The part of growth times qualification times level that counts towards a displayed base value.
constexpr float kIntensifyShare = 0.4f;
// The use button's place in a comparison. `setOneButton` leaves it there instead of centring the
// button.
constexpr engine::Vec2 kCompareUseButton{105, -195};
/// The worn mecha takes the left of the wide frame.
constexpr float kCompareShift = 180;
/// In a comparison these of the shown mecha's widgets take their worn counterparts' places on its own half, so that
/// the same figure stands at the same place on both halves: the growth strip under the name, and the added properties
/// as a block under the base values rather than a column beside them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPlacedAsWorn{{
    {"growthbg", "DressGrowthBg"},
    {"AddLabel", "dressAddlabel"},
    {"AttackSpeedLabel", "dressAttackSpeed"},
    {"MoveSpeedLabel", "dressMoveSpeed"},
    {"AttackDistanceLabel", "dressAttackDistance"},
    {"AttackSpeedNumber", "attackSpeedNumber"},
    {"MoveSpeedNumber", "moveSpeedNumber"},
    {"AttackDistanceNumber", "attackdistanceNumber"},
}};
/// The quality word follows the growth strip on its line once the strip stands under the name, on either half.
constexpr float kQualityAfterStrip = 15;

// Rounds to a whole number instead of cutting the fraction off, so 107.6 reads 108.
std::string shown(float value) {
    return fmt::format("{:.0f}", value);
}

/// Puts a quality word, or the panel that holds it, on its growth strip's line after the strip; both share a parent.
void standAfterStrip(engine::Node& word, const engine::Node& strip) {
    // Both boxes are in the shared parent's coordinates. The word moves by the difference between
    // the boxes, so its anchor does not matter: a strip ending at 200 and a word starting at 150
    // give a move of 65, which leaves the gap of 15.
    const engine::Rect line = strip.getBoundingBox();
    const engine::Rect box = word.getBoundingBox();
    word.setPosition(word.getPosition() +
                     engine::Vec2(line.maxX() + kQualityAfterStrip - box.minX(), line.centre().y - box.centre().y));
}

}  // namespace

// Has to run before the drawing methods, which look their widgets up in this layout. The width
// share of 1 is counted from the centre, so touches up to a whole frame width to either side keep
// the card open.
void ItemOfMechaUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_itemOfMecha.json");
    keepOpenOver("ImageView_22", 1.0f, 0.5f);
    layout_.image("ImageView_171")
        ->loadTexture(UserData::shareInstance()->getLanguageAllType() == 1
                          ? "wbk/ui/common/english/ui_icon_yizhuangbei.png"
                          : "wbk/ui/common/ui_icon_yizhuangbei.png");
}

// Adds growth / 1000 * qualification / 1000 * level * 0.4 to the base. A base of 100 with growth
// 2000, qualification 1500 and level 10 gives 100 + 2 * 1.5 * 10 * 0.4 = 112. At level 0 the base
// stands alone.
float ItemOfMechaUI::displayedBase(int key, const Properties& base, const Properties& growth,
                                   const Properties& qualification, int level) {
    // A missing key counts as 0, so a property without growth or qualification shows its plain
    // base. The conversion to double keeps the fraction in the divisions by 1000 that follow.
    const auto valueOf = [key](const Properties& values) {
        const auto found = values.find(key);
        return found == values.end() ? 0.0 : static_cast<double>(found->second);
    };
    return static_cast<float>(valueOf(base) + valueOf(growth) / 1000 * (valueOf(qualification) / 1000) * level *
                                                  static_cast<double>(kIntensifyShare));
}

// An absent property reads as 0 and so appears as "+0" on the card. The lookup leaves the bag
// without a new entry.
int ItemOfMechaUI::Side::randomValue(int key) const {
    const auto found = random.find(key);
    return found == random.end() ? 0 : found->second;
}

// Takes the path from `setImagePath`, which therefore comes first.
void ItemOfMechaUI::setImage(int quality) {
    showLook("ItemBg", "ItemIcon", quality, imagePath_);
}

// Serves both halves of a comparison. A quality without a look leaves the backdrop as the layout
// has it and adds no glow, but the icon is still loaded. A glow is added as a new child, so call
// this once for a frame.
void ItemOfMechaUI::showLook(std::string_view frameName, std::string_view iconName, int quality,
                             const std::string& path) const {
    const ImageHandle frame = layout_.image(frameName);
    if (const ItemLook::Quality* look = ItemLook::quality(quality)) {
        // Quality 1 has the fine backdrop and no glow here.
        frame->loadTexture(quality == 1 ? ItemLook::quality(2)->background : look->background);
        if (engine::Armature* glow = quality == 1 ? nullptr : ItemLook::particle(quality)) {
            glow->setPosition({0, -frame->getContentSize().height / 3});
            frame->addChild(glow);
        }
    }
    // Order 2 lifts the icon over siblings of a lower order.
    layout_.image(iconName)->setZOrder(2);
    layout_.image(iconName)->loadTexture(path);
}

// Reads the name, use level, level, growth number and stars, so their setters come first. It turns
// the use level red and stars visible but does not turn them back, so it expects a freshly loaded
// layout.
void ItemOfMechaUI::setText(int quality) {
    const LabelHandle title = layout_.label("Title");
    title.showText(itemName_);
    title->setOutline(engine::colors::black, 1);
    if (const ItemLook::Quality* look = ItemLook::quality(quality)) {
        title->setColor(look->colour);
        layout_.label("Quality").show(look->name);
        layout_.label("Quality")->setColor(look->colour);
    }
    layout_.label("ItemType").show("STR_NAME_FLY1");
    layout_.label("growthLabel").showText(text("STR_MECHA_GROWTH") + std::to_string(shown_.growthNumber));
    layout_.label("ItemTypeLabel").show("STR_HINT_ITEM_TYPE");
    layout_.label("Label_89").show("STR_BUTTON_EQUIP");
    layout_.label("UserLabel").show("STR_HINT_USE_LEVEL");
    const LabelHandle level = layout_.label("LevelNumber");
    level.showNumber(useLevel_);
    const int playerLevel = GameData::shareInstance()->getHumanData()->getPropertyValues(PropertyKey::CommanderLevel);
    // Reaching the limit is enough: with a limit of 30, level 30 keeps the layout's colour and
    // level 29 turns it red.
    if (playerLevel < useLevel_) level->setColor(engine::colors::red);
    layout_.label("Intensify").show("STR_HINT_INTENSIFY_LEVEL");
    layout_.label("LevelLabel").showNumber(shown_.level);
    layout_.label("Label_186").show("STR_MECHA_QUALIFICATION");
    // Three stars show the pictures 192, 193 and 194. Zero stars show none, and seven stop at 196.
    for (int star = 0; star < std::min(stars_, kStars); ++star) {
        layout_.image(fmt::format("ImageView_{}", 192 + star))->setVisible(true);
    }
}

// Compares the whole string, so just these three spellings are known. With another one, such as
// "1;0", the label keeps what it showed before.
void ItemOfMechaUI::showTarget(std::string_view label, const std::string& attackType) const {
    if (attackType == "0") return layout_.label(label).show("STR_POPUP_GROUND_UNITS");
    if (attackType == "1") return layout_.label(label).show("STR_POPUP_AIR_UNITS");
    if (attackType == "0;1") return layout_.label(label).show("STR_POPUP_GROUND_AIR_UNITS");
}

void ItemOfMechaUI::showDamage(std::string_view label, int damageType) const {
    static constexpr std::array<std::string_view, 5> kDamage{"STR_HINT_MONOMER_DAMAGE", "STR_HINT_RANGE_DAMAGE",
                                                             "STR_HINT_LINEAR_DAMAGE", "STR_HINT_AREA_DAMAGE",
                                                             "STR_HINT_SPLASH_DAMAGE"};
    // Types count from 1 and the table from 0, so type 1 reads the first entry. A mecha without
    // the property comes here with 0 and leaves the label alone.
    if (damageType >= 1 && damageType <= 5) layout_.label(label).show(kDamage[damageType - 1]);
}

// Fills the shown mecha's figures. The four base values go through `displayed` and carry the
// intensify bonus; the added ones come straight from the random bag.
void ItemOfMechaUI::setProperty() {
    using namespace PropertyKey;
    layout_.label("BaseLabel").show("STR_BASE_PROPERTY");
    layout_.label("HpLabel").show("STR_POPUP_LIFE");
    layout_.label("HpNumber").showNumber(shown(shown_.displayed(Life)));
    layout_.label("attackLabel").show("STR_POPUP_ATTACK");
    layout_.label("AttackNumber").showNumber(shown(shown_.displayed(Attack)));
    layout_.label("DefenseLabel").show("STR_BUTTON_SHIELD");
    layout_.label("defenseNumber").showNumber(shown(shown_.displayed(Shield)));
    layout_.label("FunctionLabel").show("STR_BUTTON_FUNCTION");
    layout_.label("functionNumber").showNumber(shown(shown_.displayed(Function)));

    layout_.label("AddLabel").show("STR_HINT_ADD_PROPERTY");
    layout_.label("AttackSpeedLabel").show("STR_POPUP_ATTACK_SPEED");
    // Attack speed is kept in thousandths: 1500 reads "+1.5".
    layout_.label("AttackSpeedNumber").showNumber(fmt::format("+{:.1f}", shown_.randomValue(AttackSpeed) / 1000.0f));
    layout_.label("MoveSpeedLabel").show("STR_POPUP_MOVE_SPEED");
    layout_.label("MoveSpeedNumber").showNumber(fmt::format("+{}", shown_.randomValue(MoveSpeed)));
    layout_.label("AttackDistanceLabel").show("STR_POPUP_ATTACK_DISTANCE");
    layout_.label("AttackDistanceNumber").showNumber(fmt::format("+{}", shown_.randomValue(AttackDistance)));
    // The worn mecha's added values go in without a plus here. `sestCompareText` writes the same
    // three labels again with one, so it has to come after this method.
    layout_.label("attackSpeedNumber").showNumber(fmt::format("{:.1f}", worn_.randomValue(AttackSpeed) / 1000.0f));
    layout_.label("moveSpeedNumber").showNumber(worn_.randomValue(MoveSpeed));
    layout_.label("attackdistanceNumber").showNumber(worn_.randomValue(AttackDistance));

    layout_.label("GoalTypeLabel").show("STR_POPUP_TARGET_TYPE");
    showTarget("GoalTypeNumber", shown_.attackType);
    layout_.label("HurtTypeLabel").show("STR_POPUP_DAMAGE_TYPE");
    // The damage type travels in the random bag under a key of its own, unlike the target type,
    // which is a separate string.
    showDamage("HurtTypeNumber", shown_.randomValue(DamageType));
}

// Turns the card into a comparison and fills the worn half. The panel moves on from where it
// stands, so a second call would shift it by another 180.
void ItemOfMechaUI::sestCompareText() {
    using namespace PropertyKey;
    // This visibility is what `comparing` reads. The button methods depend on it, so they come
    // after this call.
    layout_.image("ImageView_155")->setVisible(true);
    layout_.image("ImageView_22")->setVisible(false);
    layout_.widget("MechaPanel")->setPositionX(layout_.widget("MechaPanel")->getPositionX() + kCompareShift);
    layout_.button("UserButton")->setPosition(kCompareUseButton);
    // Measures both halves on the screen, so the panel must have been shifted already.
    placeShownAsWorn();
    layout_.label("Label_198").showText(text("STR_MECHA_GROWTH") + std::to_string(worn_.growthNumber));
    const LabelHandle wornName = layout_.label("dressTitle");
    wornName.showText(worn_.name);
    wornName->setOutline(engine::colors::black, 1);
    if (const ItemLook::Quality* look = ItemLook::quality(worn_.quality)) {
        wornName->setColor(look->colour);
        const LabelHandle quality = layout_.label("DressQualityWord");
        quality.show(look->name);
        quality->setColor(look->colour);
        // Comes after the word is written, because the word's box depends on its text.
        standAfterStrip(*quality, *layout_.widget("DressGrowthBg"));
    }
    layout_.label("DressIntensify").show("STR_HINT_INTENSIFY_LEVEL");
    layout_.label("DressLevelLabel").showNumber(worn_.level);
    // Without a worn picture the worn frame keeps the layout's look, with neither backdrop nor
    // glow set from the quality.
    if (!worn_.imagePath.empty()) showLook("DressItemBg", "DressItem", worn_.quality, worn_.imagePath);
    layout_.label("dressBaseLabel").show("STR_BASE_PROPERTY");
    layout_.label("dressHplabel").show("STR_POPUP_LIFE");
    layout_.label("dressHpNumber").showNumber(shown(worn_.displayed(Life)));
    layout_.label("dressAttackLabel").show("STR_POPUP_ATTACK");
    layout_.label("dressAttackNumber").showNumber(shown(worn_.displayed(Attack)));
    layout_.label("dressDefenseLabel").show("STR_BUTTON_SHIELD");
    layout_.label("DressDefenseNumber").showNumber(shown(worn_.displayed(Shield)));
    layout_.label("DressPowerLabel").show("STR_BUTTON_FUNCTION");
    layout_.label("DressPowerNumber").showNumber(shown(worn_.displayed(Function)));
    layout_.label("dressAddlabel").show("STR_HINT_ADD_PROPERTY");
    layout_.label("dressAttackSpeed").show("STR_POPUP_ATTACK_SPEED");
    layout_.label("dressMoveSpeed").show("STR_POPUP_MOVE_SPEED");
    layout_.label("dressAttackDistance").show("STR_POPUP_ATTACK_DISTANCE");
    // Replaces the plain numbers that `setProperty` wrote to these labels.
    layout_.label("attackSpeedNumber").showNumber(fmt::format("+{:.1f}", worn_.randomValue(AttackSpeed) / 1000.0f));
    layout_.label("moveSpeedNumber").showNumber(fmt::format("+{}", worn_.randomValue(MoveSpeed)));
    layout_.label("attackdistanceNumber").showNumber(fmt::format("+{}", worn_.randomValue(AttackDistance)));
    layout_.label("dressGoalType").show("STR_POPUP_TARGET_TYPE");
    showTarget("DressGoalTypeNumber", worn_.attackType);
    layout_.label("dressDamageType").show("STR_POPUP_DAMAGE_TYPE");
    showDamage("Label_177", worn_.randomValue(DamageType));
}

// Carries each worn widget's place over by the distance between the halves' left edges. If the
// worn half starts at 100 and the shown one at 500, a worn label at 130 sends its counterpart to
// 530, at the same height.
void ItemOfMechaUI::placeShownAsWorn() const {
    const engine::Node* wornHalf = layout_.widget("ImageView_155").get();
    const engine::Node* shownHalf = layout_.widget("MechaPanel").get();
    const engine::Vec2 across{shownHalf->getWorldBounds().minX() - wornHalf->getWorldBounds().minX(), 0};
    for (const auto& [shownName, wornName] : kPlacedAsWorn) {
        const engine::Node* worn = layout_.widget(wornName).get();
        engine::Node* shown = layout_.widget(shownName).get();
        // The two widgets may have different parents, so the place goes through world coordinates
        // and back into the shown widget's own parent.
        const engine::Vec2 place = worn->getParent()->convertToWorldSpace(worn->getPosition()) + across;
        shown->setPosition(shown->getParent()->convertToNodeSpace(place));
    }
    // The strip has moved in the loop above, so the quality panel can now be lined up with it.
    standAfterStrip(*layout_.widget("qualityPanel"), *layout_.widget("growthbg"));
}

// Icons follow the order of the map's keys, 72 apart: the first stands at 30, the next at 102,
// then 174. They are added to the label as children, so one call per card is enough.
void ItemOfMechaUI::setSkillButton() {
    const ItemData* bag = GameData::shareInstance()->getAllItemData();
    const LabelHandle holder = layout_.label("Label_108");
    float j = 0;
    for (const auto& [key, skillId] : skills_) {
        const SkillProperty skill = ItemData::getSkillProperty(bag->getSkillFromMap(skillId), 0, 0);
        engine::ImageView* icon =
            ItemLook::addImage(*holder, "wbk/ui/icon/skill/" + skill.icon + ".png", {0.5f, 0.5f}, {30 + 72 * j, -28});
        icon->setScale(0.8f);
        ++j;
    }
}

// Both buttons take the tag as it is now, so `setButtonTag` comes first. This method does not fill
// the handle that `getUsebutton` returns.
void ItemOfMechaUI::setButton(Handler use, Handler dismantle) {
    const ButtonHandle useButton = layout_.button("UserButton");
    useButton->setTag(buttonTag_);
    useButton.show("STR_BUTTON_USE");
    useButton.onTap(Sound::Selected, std::move(use));
    const ButtonHandle dismantleButton = layout_.button("DismantleButton");
    dismantleButton->setTag(buttonTag_);
    dismantleButton.show("STR_BUTTON_DISMANTLE");
    dismantleButton.onTap(Sound::Selected, std::move(dismantle));
}

// Turns the use button into the card's single button and keeps its handle for `getUsebutton`. The
// tag must be set before.
void ItemOfMechaUI::setOneButton(std::string_view title, Handler handler) {
    useButton_ = layout_.button("UserButton");
    useButton_->setTag(buttonTag_);
    useButton_.show(title);
    useButton_.onTap(Sound::Selected, std::move(handler));
    layout_.button("DismantleButton").setActive(false);
    // Alone on a card of its own, the button stands under the card's middle; a comparison has placed it already.
    if (!comparing()) useButton_->setPositionX(0);
}

void ItemOfMechaUI::setButtonUnvisible() {
    layout_.button("UserButton").setActive(false);
    layout_.button("DismantleButton").setActive(false);
    // A comparison has hidden the frame that `dropButtonRow` would shorten, so it keeps its size.
    if (!comparing()) dropButtonRow();
}

bool ItemOfMechaUI::comparing() const {
    return layout_.image("ImageView_155")->isVisible();
}

/// A card without buttons ends under its skills: it loses the buttons' band and stays centred on the window, its
/// contents with it.
void ItemOfMechaUI::dropButtonRow() {
    constexpr float kButtonBand = 64;
    const ImageHandle card = layout_.image("ImageView_22");
    const engine::Size size = card->getContentSize();
    // Slicing lets the picture shrink in its middle, so that its rim is not squashed.
    card->setSliced();
    card->setContentSize({size.width, size.height - kButtonBand});
    const Layout panel = layout_.widget("MechaPanel");
    // The frame shrinks about its centre, so its top edge comes down by half the band: 64 less
    // height lowers it by 32, and the contents follow. The box that keeps the card open shrinks
    // too, since it is measured from this frame at each touch.
    panel->setPositionY(panel->getPositionY() - kButtonBand / 2);
}

void ItemOfMechaUI::setQualityUnvisible() {
    layout_.widget("qualityPanel")->setVisible(false);
    layout_.image("growthbg")->setVisible(false);
}

// The worn side gets no name, picture or quality here. A caller who wants a comparison sets those,
// and replaces the copied worn values, between this call and `sestCompareText`.
void ItemOfMechaUI::fillFrom(const ItemInfomation& mecha) {
    setImagePath(ItemLook::iconPath(mecha));
    setItemName(text(mecha.nameStringId));
    setUseLevel(mecha.levelLimit);
    setIntensifyLevel(mecha.level);
    setDressIntensifyLevel(mecha.level);
    setQualificationHumanData(mecha.qualificationPropertie);
    setdressQualificationHumanData(mecha.qualificationPropertie);
    setGrowthHumanData(mecha.growthPropertie);
    setDressGrowthHumanData(mecha.growthPropertie);
    setRandomHumanData(mecha.randomPropertie);
    setDressRandomHumanData(mecha.randomPropertie);
    setBaseHumanData(mecha.basePropertie);
    setDressBaseHumanData(mecha.basePropertie);
    setSkillHumanData(mecha.skillPropertie);
    setItemAttackType(mecha.attackType);
    setDressItemAttackType(mecha.attackType);
    setGrowthNumber(mecha.growth);
    setDressGrowthNumber(mecha.growth);
    setQualificationNumber(mecha.star);
    // The values are in place from here on, and the calls below draw from them.
    setImage(mecha.quality);
    setText(mecha.quality);
    setProperty();
    setSkillButton();
}
