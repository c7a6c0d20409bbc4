/*
 * Shows the name, hit points, attack and, where it applies, level or defence of a selected map
 * object. One layout serves both buildings and commanders: each setter shows its own background
 * and hides the other's, so the panel can be refilled without being rebuilt. The object given to a
 * setter is remembered, and `setUIVisible` focuses it on showing and releases it on hiding, so
 * fill the panel before showing it.
 */
#include "ui/building/ViewPlayerBuildingsUI.h"

#include "data/record/Kinds.h"
#include "data/table/TextReader.h"
#include "tile/TileNode.h"
#include "tile/building/Building.h"
#include "util/FontName.h"

namespace {

constexpr float kFigureSize = 19;
/// The kind whose buildings show no level.
constexpr int kLevellessKind = 24;

}  // namespace

bool ViewPlayerBuildingsUI::init() {
    initData();
    return true;
}

void ViewPlayerBuildingsUI::initData() {
    engine::TouchGroup* group = engine::TouchGroup::create();
    addChild(group);
    layout_ = readLayout("wbk/ui/ui_buildingViewUI.json");
    group->addChild(layout_);
    // The layout's own positions are kept because `setItem` places the labels relative to them.
    // Offsetting the current position instead would move the labels a little further on every
    // refill.
    levelLabelAt_ = layout_.label("LevelLabel")->getPosition();
    levelNumAt_ = layout_.label("LevelNum")->getPosition();
}

// An empty text id skips the table and gives the literal "Name".
void ViewPlayerBuildingsUI::remember(TileNode* node, std::string_view nameTextId) {
    object_ = node;
    buildingName_ = nameTextId.empty() ? std::string("Name") : text(nameTextId);
}

void ViewPlayerBuildingsUI::setItem(TileNode* node, int level, std::string_view nameTextId, int hp, int attack) {
    remember(node, nameTextId);
    levelNum_ = level;
    currentHp_ = hp;
    currentAttack_ = attack;
    layout_.image("ImageView_22")->setVisible(true);
    layout_.image("CommanderBg")->setVisible(false);

    // A null node counts as having no level, and the null test has to come first because the other
    // two read the node. The level is still stored when its labels are hidden.
    const bool levelled =
        node && node->getClassType() == OBJECT_CLASS_BUILDING && node->getTypeEnum() != kLevellessKind;
    const LabelHandle caption = layout_.label("LevelLabel");
    const LabelHandle number = layout_.label("LevelNum");
    caption->setVisible(levelled);
    number->setVisible(levelled);
    if (levelled) {
        caption->setFontName(FontName::getEnglishFont());
        // A caption laid out at x 100 stands at 93 after the first call and after every later one.
        caption->setPosition(levelLabelAt_ + engine::Vec2(-7, 0));
        number.showNumber(level);
        number->setFontSize(kFigureSize);
        number->setPosition(levelNumAt_ + engine::Vec2(-1, -1));
    }
    layout_.label("BuildingName").showText(buildingName_);
    layout_.label("HpLabel").show("STR_POPUP_HP");
    layout_.label("HpNumber").showNumber(hp);
    showAttack(attack);
}

void ViewPlayerBuildingsUI::setCommanderItem(TileNode* node, std::string_view nameTextId, int hp, int attack,
                                             int defense) {
    remember(node, nameTextId);
    // No level is passed for a commander, so 1 is stored and the level labels are hidden.
    levelNum_ = 1;
    currentHp_ = hp;
    currentAttack_ = attack;
    currentDefense_ = defense;
    layout_.image("CommanderBg")->setVisible(true);
    layout_.image("ImageView_22")->setVisible(false);
    layout_.label("levellabel")->setVisible(false);
    layout_.label("levelnum")->setVisible(false);
    layout_.label("titlename").showText(buildingName_);
    layout_.label("hplabel").show("STR_POPUP_HP");
    layout_.label("hpnumber").showNumber(hp);
    showAttack(attack);
    layout_.label("defenseLabel").show("STR_HINT_DEFENSE_LABEL");
    layout_.label("defenseNumber").showNumber(defense);
    layout_.label("defenseNumber")->setFontSize(kFigureSize);
}

// Both setters share this pair of labels. Visibility is set on every call, so an object with an
// attack shows it again after one without. Below 1 the old text stays in the hidden labels.
void ViewPlayerBuildingsUI::showAttack(int attack) {
    const LabelHandle caption = layout_.label("AttackLabel");
    const LabelHandle number = layout_.label("AttackNum");
    caption->setVisible(attack >= 1);
    number->setVisible(attack >= 1);
    if (attack < 1) return;
    caption.show("STR_POPUP_ATK");
    number.showNumber(attack);
    number->setFontSize(kFigureSize);
}

// Half the size of `ImageView_35`, negated: 200 by 120 gives (-100, -60). Added to a point, it
// centres an image whose lower left corner is the panel's origin there.
engine::Vec2 ViewPlayerBuildingsUI::getOffset() const {
    const engine::Size size = layout_.image("ImageView_35")->getContentSize();
    return {-size.width / 2, -size.height / 2};
}

// Showing works without an object and then skips the focus. Hiding forgets the object, so a later
// show focuses nothing until a setter has run again.
void ViewPlayerBuildingsUI::setUIVisible(bool visible) {
    if (visible) {
        if (object_) object_->Focus(false);
        setVisible(true);
        return;
    }
    // An object whose motion mode is 0 is left as it is. The cast picks out buildings, since the
    // flicker is stopped only on them; other nodes are just unfocused.
    if (object_ && object_->getMotionMode() != 0) {
        object_->Unfocus();
        if (auto* building = dynamic_cast<Building*>(object_.get())) building->stopFlicker(false);
    }
    setVisible(false);
    // The reset comes last because the steps above still need the object.
    object_.reset();
}
