#include "ui/item/CommonExplainUI.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "data/table/TextReader.h"
#include "ui/item/ItemLook.h"

namespace {

constexpr engine::Color kTitleColour{2, 229, 230};
constexpr float kLineWidth = 600;
constexpr float kFont = 20;
constexpr float kSpacing = 5;

struct PageTexts {
    int page;
    const char* pattern;
    int count;
};
constexpr std::array<PageTexts, 5> kPages{{
    {1, "STR_HINT_INFOMATION_DISMANTLE_{}", 4},
    {2, "STR_HINT_INFOMATION_IMPROVE_{}", 4},
    {4, "STR_HINT_INFOMATION_SYNTHESIS_{}", 6},
    {5, "STR_HINT_INFOMATION_FUSION_{}", 4},
    {7, "STR_BAPTIZE_RULE_PROMPT_{}", 4},
}};

struct Attribute {
    const char* name;
    int explanation;
};
constexpr std::array<Attribute, 22> kAttributes{{
    {"STR_POPUP_ATTACK", 5},         {"STR_BUTTON_SHIELD", 6},
    {"STR_POPUP_LIFE", 7},           {"STR_BUTTON_FUNCTION", 4},
    {"STR_POPUP_ATTACK_SPEED", 13},  {"STR_POPUP_MOVE_SPEED", 14},
    {"STR_HINT_ATTACK_ADD", 8},      {"STR_PROPERTY_ADD_HURT", 9},
    {"STR_FATAL_PROBABITY", 16},     {"STR_FATAL_DEMAGE", 17},
    {"STR_HINT_LIFE_DAMAGE", 10},    {"STR_HINT_LIFE_ONKILL", 11},
    {"STR_HINT_LIFT_ONHIT", 12},     {"STR_HINT_ENHANCE_DEFENSE", 18},
    {"STR_HINT_REDUCE_HP", 15},      {"STR_HINT_DAMAGE_REDUCTION", 22},
    {"STR_HINT_REFLRCT_DEMAGE", 21}, {"STR_HINT_RESTORE_HP", 19},
    {"STR_HINT_HIT_RESTORE", 20},    {"STR_HINT_ENERGY", 1},
    {"STR_HINT_ENERGY_RECOVER", 2},  {"STR_ENERGY_ADD", 3},
}};

}  // namespace

bool CommonExplainUI::init() {
    ItemPopup::init();
    layout_ = loadLayout("wbk/ui/DoctorExplainUI_1.json");
    return true;
}

std::vector<std::string> CommonExplainUI::getExplainTexts(int page) {
    std::vector<std::string> texts;
    for (const PageTexts& set : kPages) {
        if (set.page != page) continue;
        for (int n = 1; n <= set.count; ++n) texts.push_back(text(fmt::format(fmt::runtime(set.pattern), n)));
    }
    return texts;
}

void CommonExplainUI::loadTextData(int page) {
    loadTextData(getExplainTexts(page));
}

void CommonExplainUI::loadTextData(const std::vector<std::string>& texts) {
    const ScrollHandle scroll = layout_.scroll("ScrollView");
    scroll->setBounceEnabled(false);
    const LabelHandle title = layout_.label("Title");
    title.show("STR_INFOMATION_1");
    title->setColor(kTitleColour);

    std::vector<engine::Label*> lines;
    float used = 33 + 20 + title->getContentSize().height;
    for (const std::string& line : texts) {
        engine::Label* label = ItemLook::addLabel(*scroll->getInnerContainer(), line, false, kFont, {0.5f, 1}, {});
        label->setTextArea({kLineWidth, 0});
        used += label->getContentSize().height + kSpacing;
        lines.push_back(label);
    }
    const engine::Size view = scroll->getContentSize();
    scroll->setInnerSize({view.width, std::max(view.height, used)});
    const float top = scroll->getInnerSize().height;
    title->setPosition({view.width / 2, top - 20 - title->getContentSize().height / 2});
    float y = top - 53 - title->getContentSize().height / 2;
    for (engine::Label* label : lines) {
        label->setPosition({view.width / 2, y});
        y -= label->getContentSize().height + kSpacing;
    }
}

void PropertyDescribeUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_propertyDescribe.json");
    keepOpenOver("bg", 0.5f, 0.5f);
    layout_.label("title").show("STR_HINT_ATTRIBUTE_23");
}

void PropertyDescribeUI::addProperty() {
    const ScrollHandle scroll = layout_.scroll("ScrollView_24");
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->setTouchEnabled(true);
    constexpr float kStep = 54;
    scroll->setInnerSize({scroll->getContentSize().width, kStep * static_cast<float>(kAttributes.size()) + 10});
    const float top = scroll->getInnerSize().height;
    engine::Node& inner = *scroll->getInnerContainer();
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        const float y = top - 24 - static_cast<float>(i) * kStep;
        ItemLook::addLabel(inner, text(kAttributes[i].name), true, 22, {0, 0.5f}, {10, y}, engine::colors::yellow);
        ItemLook::addLabel(inner, text(fmt::format("STR_HINT_ATTRIBUTE_{}", kAttributes[i].explanation)), false, 20,
                           {0, 0.5f}, {180, y});
    }
}
