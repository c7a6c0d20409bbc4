#include "ui/building/BuildingPanel.h"

#include "core/BuildingFactory.h"
#include "core/EffectFactory.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "ui/widget/DescribeWidget.h"
#include "util/FontName.h"

namespace {

constexpr float kRowFontSize = 20;
constexpr int kBuildingZ = 3;

}  // namespace

void BuildingPanel::showRow(std::string_view host, const RowText& row) {
    const LabelHandle label = layout_.label(host);
    label->setText("");
    dialog::Line line(label, dialog::Line::Grows::Leftwards);
    if (!row.unit.empty()) line.add(dialog::textLabel(row.unit, kRowFontSize, row.unitColor));
    if (row.gain) {
        line.add(dialog::numberLabel(*row.gain, kRowFontSize, dialog::kGreen));
        if (row.withPlus) line.add(dialog::numberLabel("+", kRowFontSize, dialog::kGreen));
    }
    line.add(dialog::numberLabel(row.value, kRowFontSize, row.valueColor));
}

std::string BuildingPanel::perHour() {
    return "/" + text("STR_HINT_HOURS");
}

std::string_view BuildingPanel::targetsTextId(std::string_view attackType) {
    if (attackType == kAirTargets) return "STR_POPUP_AIR_UNITS";
    if (attackType == kGroundTargets) return "STR_POPUP_GROUND_UNITS";
    if (attackType == kAllTargets) return "STR_POPUP_GROUND_AIR_UNITS";
    return {};
}

void BuildingPanel::addBackdropEffects(std::string_view window, std::string_view pedestal) {
    layout_.image(window)->addChild(EffectFactory::shareInstance()->getBgArmature());
    layout_.image(pedestal)->addChild(EffectFactory::shareInstance()->getBuildingCircleArmature());
}

void BuildingPanel::showLevel(int level) {
    layout_.label("LevelNum").showNumber(level);
    layout_.label("Level")->setFontName(FontName::getEnglishFont());
}

void BuildingPanel::showBuilding(std::string_view image, int typeId, float scale, std::string_view movement,
                                 engine::Vec2 anchor) {
    const ImageHandle host = layout_.image(image);
    host->setZOrder(kBuildingZ);
    engine::Armature* building =
        BuildingFactory::shareInstance()->createBuildingArmature(static_cast<uint32_t>(typeId), levelNum_);
    if (!building) return;
    building->setScale(scale);
    building->setAnchorPoint(anchor);
    if (!movement.empty()) building->play(movement);
    host->addChild(building);
}

void BuildingPanel::showPowerWarning(std::string_view textId) {
    engine::ImageView* strip = engine::ImageView::create("wbk/ui/common/ui_pic_t_bg.png");
    const engine::Size window = layout_.image("BackGround")->getContentSize();
    const float height = strip->getContentSize().height;
    const float lift = 2 * height;
    strip->setName("LackEnergyLabel");
    strip->setPosition(window.width / 2 + lift, window.height / 2 + lift);
    engine::Label* warning = dialog::textLabel(text(textId), kRowFontSize, dialog::kRed);
    // An image places its children about its centre.
    warning->setPosition(0, 0);
    const float room = strip->getContentSize().width - height;
    if (warning->getContentSize().width > room) warning->setScale(room / warning->getContentSize().width);
    strip->addChild(warning);
    layout_->addChild(strip);
}

void BuildingPanel::describe(const engine::Node& picture, std::string_view textId, float drop) {
    if (description_) return;
    const engine::Vec2 world = picture.getParent()->convertToWorldSpace(picture.getPosition());
    const engine::Vec2 at = layout_->convertToNodeSpace(world);
    DescribeWidget* card = DescribeWidget::create();
    card->initItemData();
    card->addBuildingDescribe(textId);
    card->setPosition(at.x - 150, at.y - drop);
    layout_->addChild(card);
    description_ = card;
}

void BuildingPanel::coverWith(engine::Node* view) {
    uncover();
    layout_.setPresent(false);
    addChild(view);
    cover_ = view;
}

void BuildingPanel::uncover() {
    if (cover_) cover_->removeFromParent();
    layout_.setPresent(true);
}
