/*
 * Fills a modal popup with one skill's icon, name, description and effect lines, and closes it on
 * a touch. init loads the layout that loadSkillData writes into, so it has to run first. Each
 * effect line is built from separate labels laid left to right, every one placed from the measured
 * widths of those before it. Closing is left to the callback in removed_.
 */
#include "ui/army/MechaSkillDetailUI.h"

#include <cmath>

#include <fmt/format.h>

#include "data/record/MechaRecords.h"
#include "data/table/TextReader.h"
#include "engine/ui/Label.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

constexpr engine::Color kEffectColour{82, 207, 18};
constexpr float kFontSize = 20;

// The anchor is the left edge at mid-height, so x is where the text starts and the returned
// label's width gives where it ends.
engine::Label* addPiece(engine::Node& row, std::string_view content, float x, float y) {
    engine::Label* label = engine::Label::create(content, FontName::getTextFont(), kFontSize);
    label->setAnchorPoint({0, 0.5f});
    label->setColor(kEffectColour);
    label->setPosition({x, y});
    row.addChild(label);
    return label;
}

}  // namespace

bool MechaSkillDetailUI::init() {
    makeModal();
    // The skill cards of the page behind would show beside the popup and read as part of it.
    dimBackground();
    layout_ = loadCentred("wbk/ui/ui_mechaSkillDetailUI.json");
    return true;
}

void MechaSkillDetailUI::loadSkillData(const SkillProperty& skill) {
    layout_.image("icon")->loadTexture(fmt::format("wbk/ui/icon/skill/{}.png", skill.icon));
    layout_.label("name").showText(skill.name);
    layout_.label("describe").showText(skill.description);
    addEffectLines(*layout_.widget("effect"), skill);
}

bool MechaSkillDetailUI::handleTouchBegan(const engine::Touch& /*touch*/) {
    GlobalUtils::playEffect(Sound::Close);
    // The opener removes the popup in it, so it is the last thing done here.
    if (const auto removed = removed_) removed();
    return true;
}

void MechaSkillDetailUI::addEffectLines(engine::Node& container, const SkillProperty& skill) {
    const std::string subAttack = text("STR_HINT_SUB_ATTACK");
    const std::string effect = text("STR_HINT_FUNCTION_EFFECT");
    float y = 0;
    for (const PropertyData& line : skill.lines) {
        const bool plain = line.name == subAttack;
        const bool percent = line.kind == PropertyFormat::Percentage;
        const bool decimal = line.kind == PropertyFormat::OneDecimal;
        std::string opening;
        if (percent) opening = plain ? "%" : "%  (" + effect;
        if (decimal) opening = "  (" + effect;
        engine::Label* name = addPiece(container, line.name, 0, y);
        const float w1 = std::floor(name->getContentSize().width);
        // The sign is dropped and no decimals are shown, so -15 appears as 15.
        const float w2 = std::floor(
            addPiece(container, fmt::format("{:.0f}", std::abs(line.value)), w1 + 10, y)->getContentSize().width);
        const float w3 = std::floor(addPiece(container, opening, w1 + w2 + 10, y)->getContentSize().width);
        const bool scaled = line.kind != PropertyFormat::TargetType && !plain;
        if (scaled) {
            // With widths 80, 20 and 60, the value starts at 90, the opening at 110 and the sum at
            // 180; a sum 40 wide puts the closing piece at 220.
            const float w4 = std::floor(
                addPiece(container, fmt::format("{:.2f}", line.sum), w1 + w2 + w3 + 20, y)->getContentSize().width);
            addPiece(container, percent ? "%)" : decimal ? ")" : "", w1 + w2 + w3 + w4 + 20, y);
        }
        // Rows go downwards from 0 by the name's height plus 3: a name 24.6 high puts the next row
        // at -27.
        y -= std::floor(name->getContentSize().height) + 3;
    }
}
