/*
 * Draws what the building panels share, namely value rows, level, animated building, notes and
 * cards, and fits the frame to what it shows. Widgets are found by name in layout_, which must be
 * loaded by then. The fitting runs late, through closeUpWhenShown: the rows move to the picture's
 * middle, the lower box rises under them, and the frame then takes a shorter picture, each step
 * measuring the result of the one before. Distances are taken from world bounds and divided by the
 * frame's scale before a position changes; y grows upwards.
 */
#include "ui/building/BuildingPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/BuildingFactory.h"
#include "core/EffectFactory.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Label.h"
#include "ui/widget/DescribeWidget.h"
#include "util/FontName.h"

namespace {

constexpr int kBuildingZ = 3;
constexpr float kWarningGap = 6;
/// A note, not a refusal: the Upgrade button beside it still answers a press, with the same words.
constexpr engine::Color kRequirementColor{255, 171, 36};
constexpr float kRequirementFontSize = 18;
constexpr float kRequirementGap = 24;
constexpr float kRequirementLift = 10;
// Closing up a panel with nothing in its lower part: the room kept between blocks and at the frame's foot, and the
// shorter window pictures that the frame may take, tallest first.
constexpr float kBlockGap = 14;
constexpr float kFootMargin = 26;
// Every height from 560 down to 400 in steps of 20 can become a file name in shorterWindowPicture,
// so a change to these three values needs window pictures to match.
constexpr float kTallestShorter = 560;
constexpr float kShortest = 400;
constexpr float kWindowStep = 20;

std::string shorterWindowPicture(float height) {
    return fmt::format("wbk/ui/common/ui_window_860x{:.0f}.png", height);
}

/// The lowest edge, in the frame's own units above its foot, of what the frame shows besides `except`.
float lowestShown(const engine::Widget& frame, const engine::Node* except) {
    const engine::Rect outline = frame.getWorldBounds();
    const float unit = outline.size.height / frame.getContentSize().height;
    float lowest = outline.maxY();
    for (const engine::Ref<engine::Node>& child : frame.getChildren()) {
        const auto* widget = dynamic_cast<const engine::Widget*>(child.get());
        // Only visible widgets count, and neither an empty label nor a sliver of one unit or less
        // may hold the frame open.
        if (!widget || widget == except || !widget->isVisible()) continue;
        if (const auto* label = dynamic_cast<const engine::Label*>(widget); label && label->getText().empty()) continue;
        const engine::Rect bounds = widget->getWorldBounds();
        if (bounds.size.width <= 1 || bounds.size.height <= 1) continue;
        lowest = std::min(lowest, bounds.minY());
    }
    return (lowest - outline.minY()) / unit;
}

/// Stands the value rows that show beside the building's picture at the height of the picture's middle, so that a
/// panel with few rows leaves no bare block under them. Nothing moves while anything else shows in that band (the
/// switched-off warning, the vault's protection).
void centreRowsOnPicture(engine::Widget& frame, const engine::Widget* warning) {
    // Names are compared exactly, so both spellings of the energy icon are listed; a row under
    // another name would count as an obstacle below.
    static constexpr std::array kRows{"RowA", "RowB", "RowC", "EnergyIcon", "energyIcon"};
    if (warning && warning->isVisible()) return;
    const engine::Widget* picture = nullptr;
    const engine::Widget* level = nullptr;
    std::vector<engine::Widget*> rows;
    std::vector<const engine::Widget*> others;
    for (const engine::Ref<engine::Node>& child : frame.getChildren()) {
        auto* widget = dynamic_cast<engine::Widget*>(child.get());
        if (!widget || !widget->isVisible()) continue;
        const std::string& name = widget->getName();
        if (name == "BaseBuilding" || name == "Building") {
            picture = widget;
        } else if (name == "LevelNum") {
            level = widget;
        } else if (std::ranges::find(kRows, name) != kRows.end()) {
            rows.push_back(widget);
        } else {
            others.push_back(widget);
        }
    }
    if (!picture || !level || rows.empty()) return;
    const float unit = frame.getWorldBounds().size.height / frame.getContentSize().height;
    const float pictureMiddle = (picture->getWorldBounds().maxY() + level->getWorldBounds().minY()) / 2;
    engine::Rect block = rows.front()->getWorldBounds();
    float rowsTop = block.maxY();
    float rowsFoot = block.minY();
    float rowsLeft = block.minX();
    for (const engine::Widget* row : rows) {
        const engine::Rect bounds = row->getWorldBounds();
        rowsTop = std::max(rowsTop, bounds.maxY());
        rowsFoot = std::min(rowsFoot, bounds.minY());
        rowsLeft = std::min(rowsLeft, bounds.minX());
    }
    for (const engine::Widget* other : others) {
        if (const auto* label = dynamic_cast<const engine::Label*>(other); label && label->getText().empty()) continue;
        const engine::Rect bounds = other->getWorldBounds();
        if (bounds.size.width <= 8 * unit || bounds.size.height <= 8 * unit) continue;
        // Anything else that reaches right of the rows' left edge, between the level's foot and
        // the rows' top, stops the move, as the rows could slide onto it.
        if (bounds.maxX() > rowsLeft && bounds.maxY() > level->getWorldBounds().minY() && bounds.minY() < rowsTop)
            return;
    }
    const float shift = (pictureMiddle - (rowsTop + rowsFoot) / 2) / unit;
    // Rows only move down. With their middle at 450, the picture's at 400 and a scale of 0.5, the
    // shift is -100.
    if (shift >= 0) return;
    for (engine::Widget* row : rows) row->setPositionY(row->getPositionY() + shift);
}

}  // namespace

// The line grows leftwards, so parts are added from right to left: unit, gain, plus sign, value. A
// value of 500 with a gain of 40 reads 500+40. The label itself is emptied and only marks where
// the row ends.
void BuildingPanel::showRow(std::string_view host, const RowText& row) {
    const LabelHandle label = layout_.label(host);
    label->setText("");
    dialog::Line line(label, dialog::Line::Grows::Leftwards);
    if (!row.unit.empty()) line.add(dialog::textLabel(row.unit, dialog::kRowFontSize, row.unitColor));
    // This tests whether a gain is given, not its size: a gain of 0 still shows as +0.
    if (row.gain) {
        line.add(dialog::numberLabel(*row.gain, dialog::kRowFontSize, dialog::kGreen));
        if (row.withPlus) line.add(dialog::numberLabel("+", dialog::kRowFontSize, dialog::kGreen));
    }
    line.add(dialog::numberLabel(row.value, dialog::kRowFontSize, row.valueColor));
}

std::string BuildingPanel::perHour() {
    return "/" + text("STR_HINT_HOURS");
}

// The match is exact, and an unknown type gives an empty view, which callers have to handle as
// setMakePanel does.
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
    // The armature depends on levelNum_, so the level has to be set first. When none comes back,
    // the image stays without a building.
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
    // closeUp looks the strip up by this name, to leave the rows alone while it shows and to move
    // it with the frame.
    strip->setName("LackEnergyLabel");
    strip->setPosition(window.width / 2 + lift, window.height / 2 + lift);
    engine::Label* warning = dialog::textLabel(text(textId), dialog::kRowFontSize, dialog::kRed);
    // An image places its children about its centre.
    warning->setPosition(0, 0);
    // Leaves half the strip's height free at each end. On a 400 by 40 strip the room is 360, so a
    // text 450 wide is scaled to 0.8, while one that fits keeps its size.
    const float room = strip->getContentSize().width - height;
    if (warning->getContentSize().width > room) warning->setScale(room / warning->getContentSize().width);
    strip->addChild(warning);
    // The strip has to be attached before the next call, which compares world bounds.
    layout_->addChild(strip);
    keepEnergyRowClearOf(*strip);
}

void BuildingPanel::showRequirementBeside(engine::Widget& button, std::string_view words, RequirementPlace place) {
    engine::Node* row = button.getParent();
    if (!row) return;
    engine::Label* line = dialog::textLabel(words, kRequirementFontSize, kRequirementColor);
    line->setName("RequirementLabel");
    // The box is in the space of the button's parent, which also becomes the line's parent, so no
    // conversion is needed. A button starting at x 300 puts the line's right end at 276.
    const engine::Rect outline = button.getBoundingBox();
    if (place == RequirementPlace::LeftOfButton) {
        line->setAnchorPoint({1, 0.5f});
        line->setPosition(outline.minX() - kRequirementGap, outline.centre().y);
    } else {
        line->setAnchorPoint({0.5f, 0});
        line->setPosition(outline.centre().x, outline.maxY() + kRequirementLift);
    }
    row->addChild(line);
}

void BuildingPanel::keepEnergyRowClearOf(const engine::Node& strip) {
    if (!layout_.has("EnergyIcon")) return;
    engine::Widget* row = layout_.widget("EnergyIcon").get();
    const engine::Rect band = strip.getWorldBounds();
    const engine::Rect taken = row->getWorldBounds();
    if (taken.minY() >= band.maxY() || taken.maxY() <= band.minY()) return;
    // Under the strip, a small gap below it.
    const engine::Node* parent = row->getParent();
    const float stripFoot = parent->convertToNodeSpace({band.minX(), band.minY()}).y;
    const float rowTop = parent->convertToNodeSpace({taken.minX(), taken.maxY()}).y;
    // With the row's top at 120 and the strip's foot at 100 the row drops by 26, which leaves its
    // top at 94.
    row->setPositionY(row->getPositionY() - (rowTop - stripFoot) - kWarningGap);
}

// The names are copied into the action, because the views may point at text that is gone when it
// runs.
void BuildingPanel::closeUpWhenShown(std::string_view window, std::string_view lowerBox) {
    runAction(engine::act::call(
        [this, window = std::string(window), lowerBox = std::string(lowerBox)] { closeUp(window, lowerBox); }));
}

void BuildingPanel::closeUp(std::string_view window, std::string_view lowerBox) {
    engine::ImageView* frame = layout_.image(window).get();
    const float height = frame->getContentSize().height;
    // The height is a divisor below and in lowestShown, so a frame without one is left alone.
    if (height <= 0) return;
    centreRowsOnPicture(*frame, layout_.has("LackEnergyLabel") ? layout_.widget("LackEnergyLabel").get() : nullptr);
    // The lower box rises to just under what stands above it.
    if (!lowerBox.empty() && layout_.has(lowerBox)) {
        engine::Widget* box = layout_.widget(lowerBox).get();
        if (box->getParent() == frame && box->isVisible()) {
            const engine::Rect outline = frame->getWorldBounds();
            const float unit = outline.size.height / height;
            const float boxTop = (box->getWorldBounds().maxY() - outline.minY()) / unit;
            // If the rest ends at 320 and the box's top is at 250, the box rises by 320 - 14 - 250
            // = 56; a negative room leaves it in place.
            const float room = lowestShown(*frame, box) - kBlockGap - boxTop;
            if (room > 0) box->setPositionY(box->getPositionY() + room);
        }
    }
    // The frame takes the shortest picture that still holds it all; what it holds keeps its place under the top.
    const float needed = height - lowestShown(*frame, nullptr) + kFootMargin;
    float chosen = 0;
    // Heights fall, so the last fit wins and is the shortest. For a frame of 640 with its lowest
    // edge at 180, needed is 640 - 180 + 26 = 486 and the choice is 500.
    for (float shorter = kTallestShorter; shorter >= kShortest; shorter -= kWindowStep) {
        if (shorter < height && shorter >= needed) chosen = shorter;
    }
    if (chosen == 0) return;
    // Children are placed about the frame's centre. From 640 to 500 the top comes 70 nearer to it,
    // so a child 300 above the centre moves to 230 and stays 20 under the top.
    const float drop = (height - chosen) / 2;
    frame->loadTexture(shorterWindowPicture(chosen));
    frame->setContentSize({frame->getContentSize().width, chosen});
    for (const engine::Ref<engine::Node>& child : std::vector(frame->getChildren())) {
        child->setPositionY(child->getPositionY() - drop);
    }
    // The strip is a child of the layout, so the loop over the frame's children has not moved it.
    if (layout_.has("LackEnergyLabel")) {
        engine::Widget* strip = layout_.widget("LackEnergyLabel").get();
        strip->setPositionY(strip->getPositionY() - drop);
    }
}

void BuildingPanel::describe(const engine::Node& picture, std::string_view textId, float drop) {
    // description_ is a weak reference, so once the card is gone the next call opens a new one.
    if (description_) return;
    // The picture and the card can have different parents, so the position goes through world
    // space. The picture must have a parent.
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
    // A former cover goes first. This also shows the layout again, so hiding it must come after.
    uncover();
    layout_.setPresent(false);
    addChild(view);
    cover_ = view;
}

void BuildingPanel::uncover() {
    if (cover_) cover_->removeFromParent();
    layout_.setPresent(true);
}
