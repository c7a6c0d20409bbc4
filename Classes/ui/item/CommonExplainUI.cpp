/*
 * Fills two help popups with localized texts in scroll areas. In the first, a workshop tab number
 * is turned into texts, the title is placed, and the texts are measured before one label is added,
 * because the total height decides whether the area scrolls or the window shrinks. That layout
 * runs on cursor_, the top of the next line, and used_, the height taken so far; both are reset
 * whenever the title is placed. The second popup pairs two fixed tables row by row, and its layout
 * has to be loaded by initData before addProperty looks up the scroll area.
 */
#include "ui/item/CommonExplainUI.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "data/table/TextReader.h"
#include "ui/item/ItemLook.h"
#include "util/FontName.h"

namespace {

constexpr engine::Color kTitleColour{2, 229, 230};
constexpr float kLineWidth = 600;
constexpr float kFont = 20;
constexpr float kSpacing = 5;
/// What a short text leaves free under its last line.
constexpr float kBottomMargin = 24;
constexpr engine::Insets kWindowCorners{80, 80, 80, 80};

// The text ids of one tab: the pattern's placeholder takes the numbers from 1 to count, so the
// text table needs an unbroken run of them.
struct PageTexts {
    int page;
    const char* pattern;
    int count;
};
// Tabs 3 and 6 have no entry and so no texts. Raising a count here is enough to show a further
// text, as long as its id exists.
constexpr std::array<PageTexts, 5> kPages{{
    {1, "STR_HINT_INFOMATION_DISMANTLE_{}", 4},
    {2, "STR_HINT_INFOMATION_IMPROVE_{}", 4},
    {4, "STR_HINT_INFOMATION_SYNTHESIS_{}", 6},
    {5, "STR_HINT_INFOMATION_FUSION_{}", 4},
    {7, "STR_BAPTIZE_RULE_PROMPT_{}", 4},
}};

/// The properties in the order shown, each with the line that explains it.
constexpr std::array<const char*, 22> nameStringID{
    "STR_POPUP_ATTACK",        "STR_BUTTON_SHIELD",        "STR_POPUP_LIFE",       "STR_BUTTON_FUNCTION",
    "STR_POPUP_ATTACK_SPEED",  "STR_POPUP_MOVE_SPEED",     "STR_HINT_ATTACK_ADD",  "STR_PROPERTY_ADD_HURT",
    "STR_FATAL_PROBABITY",     "STR_FATAL_DEMAGE",         "STR_HINT_LIFE_DAMAGE", "STR_HINT_LIFE_ONKILL",
    "STR_HINT_LIFT_ONHIT",     "STR_HINT_ENHANCE_DEFENSE", "STR_HINT_REDUCE_HP",   "STR_HINT_DAMAGE_REDUCTION",
    "STR_HINT_REFLRCT_DEMAGE", "STR_HINT_RESTORE_HP",      "STR_HINT_HIT_RESTORE", "STR_HINT_ENERGY",
    "STR_HINT_ENERGY_RECOVER", "STR_ENERGY_ADD",
};
// Paired with nameStringID by index: entry i here explains entry i there, so insert, remove or
// reorder in both at once. The height of the list in addProperty also depends on there being 22
// entries.
constexpr std::array<const char*, 22> describeStringID{
    "STR_HINT_ATTRIBUTE_5",  "STR_HINT_ATTRIBUTE_6",  "STR_HINT_ATTRIBUTE_7",  "STR_HINT_ATTRIBUTE_4",
    "STR_HINT_ATTRIBUTE_13", "STR_HINT_ATTRIBUTE_14", "STR_HINT_ATTRIBUTE_8",  "STR_HINT_ATTRIBUTE_9",
    "STR_HINT_ATTRIBUTE_16", "STR_HINT_ATTRIBUTE_17", "STR_HINT_ATTRIBUTE_10", "STR_HINT_ATTRIBUTE_11",
    "STR_HINT_ATTRIBUTE_12", "STR_HINT_ATTRIBUTE_18", "STR_HINT_ATTRIBUTE_15", "STR_HINT_ATTRIBUTE_22",
    "STR_HINT_ATTRIBUTE_21", "STR_HINT_ATTRIBUTE_19", "STR_HINT_ATTRIBUTE_20", "STR_HINT_ATTRIBUTE_1",
    "STR_HINT_ATTRIBUTE_2",  "STR_HINT_ATTRIBUTE_3",
};

}  // namespace

bool CommonExplainUI::init() {
    ItemPopup::init();
    layout_ = loadLayout("wbk/ui/DoctorExplainUI_1.json");
    return true;
}

// Collects the texts in the order of their numbers: page 1 yields the texts numbered 1 to 4. A
// page that kPages lacks gives an empty vector, which loadTextData takes as a title without lines.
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

// Runs again after each change of the inner height, since the title is placed down from the top of
// the inner area and cursor_ follows it. used_ is counted from the view's height instead, so it is
// the header's true height while inner area and view are equally high: a title 30 high then gives
// 20 + 15 + 33 = 68.
void CommonExplainUI::LoadCommonExplainUIPanel() {
    const ScrollHandle scroll = layout_.scroll("ScrollView");
    scroll->setBounceEnabled(false);
    const LabelHandle title = layout_.label("Title");
    title.show("STR_INFOMATION_1");
    title->setColor(kTitleColour);
    const engine::Size inner = scroll->getInnerSize();
    title->setPosition({inner.width / 2, inner.height - 20 - title->getContentSize().height / 2});
    cursor_ = {title->getPositionX(), title->getPositionY() - 33};
    used_ = scroll->getContentSize().height - title->getPositionY() + 33;
}

// Takes the wanted height of the scroll area, bottom margin included. If that is no less than the
// present height, nothing changes, and the title and cursor_ from the earlier placing still hold.
// With a view of 400 and a height of 300, the frame loses 100 and the scroll area rises by 50.
void CommonExplainUI::fitSheetTo(float height) {
    const ScrollHandle scroll = layout_.scroll("ScrollView");
    const ImageHandle sheet = layout_.image("Frame");
    const engine::Size view = scroll->getContentSize();
    const float shorter = view.height - height;
    if (shorter <= 0) return;
    // The window stays centred: its lower edge rises by half of what it loses, and the scroll area and the foot's
    // line with it, while its title bar and corners keep their size.
    const engine::Size frame = sheet->getContentSize();
    sheet->setSliced(kWindowCorners);
    sheet->setContentSize({frame.width, frame.height - shorter});
    scroll->setContentSize({view.width, height});
    scroll->setInnerSize({view.width, height});
    scroll->setPositionY(scroll->getPositionY() + shorter / 2);
    if (layout_.has("TapToClose")) {
        engine::Widget* foot = layout_.widget("TapToClose").get();
        foot->setPositionY(foot->getPositionY() + shorter / 2);
    }
    // The inner area is now lower, so the title and cursor_ still stand at the old height until
    // they are placed again.
    LoadCommonExplainUIPanel();
}

engine::Label* CommonExplainUI::makeLine(const std::string& line) {
    engine::Label* label = engine::Label::create(line, FontName::getTextFont(), kFont);
    // The lines that the text takes at the popup's width; a word that does not fit breaks the line early.
    const float width = label->getContentSize().width;
    const float height = label->getContentSize().height;
    // The label is still unwrapped here, so its width is that of the whole text on one line. An
    // empty text has width 0 and still counts as one line.
    const int lines = std::max(1, static_cast<int>(std::ceil(width / kLineWidth)));
    label->setTextArea({kLineWidth, 0});
    const float wrapped = label->getContentSize().height;
    // The larger of estimate and measured height wins, so early breaks cannot cut off the last
    // line. A text 1300 wide and 24 high is estimated at 3 lines, or 73; if it wraps to 4 lines of
    // 24, the label gets 96.
    label->setTextArea({kLineWidth, std::max(static_cast<float>(lines) * height + 1, wrapped)});
    return label;
}

// Works in two passes: the first sums the heights, the second places the labels from cursor_
// downwards. Labels are added and none removed, so call it once for a popup.
void CommonExplainUI::loadTextData(const std::vector<std::string>& texts) {
    LoadCommonExplainUIPanel();
    const ScrollHandle scroll = layout_.scroll("ScrollView");
    const engine::Size view = scroll->getContentSize();
    // These labels serve for measuring and are never added to the scroll area. Each line also
    // counts the gap of 5 below it, the last one included.
    for (const std::string& line : texts) used_ += makeLine(line)->getContentSize().height + kSpacing;
    if (used_ > view.height) {
        scroll->setInnerSize({view.width, used_});
        // Growing the inner area moved its top up, so the title and cursor_ have to be placed
        // again before the lines are added.
        LoadCommonExplainUIPanel();
    } else {
        fitSheetTo(used_ + kBottomMargin);
        // Nothing to scroll: a touch on the text closes the popup as one beside it does, as its foot says.
        scroll->setTouchEnabled(false);
    }
    for (const std::string& line : texts) {
        engine::Label* label = makeLine(line);
        // Anchored at the middle of its top edge, so cursor_ marks where a line begins and the
        // next one starts a full label height plus the gap lower.
        label->setAnchorPoint({0.5f, 1});
        label->setPosition(cursor_);
        scroll->getInnerContainer()->addChild(label);
        cursor_.y -= label->getContentSize().height + kSpacing;
    }
}

void PropertyDescribeUI::initData() {
    layout_ = loadLayout("wbk/ui/ui_propertyDescribe.json");
    keepOpenOver("bg", 0.5f, 0.5f);
    const LabelHandle title = layout_.label("title");
    title.show("STR_HINT_ATTRIBUTE_23");
    title->setFontSize(30);
}

// Row i has its texts centred 24 + 54 * i below the top. The inner height of 1188 is 22 rows of
// 54, so the last row's texts stand at 1188 - 24 - 1134 = 30; another property needs 54 more.
void PropertyDescribeUI::addProperty() {
    constexpr float kInnerHeight = 1188;
    constexpr float kStep = 54;
    constexpr float kFontSize = 24;
    constexpr float kExplanationX = 150;
    constexpr float kNameSize = 20;
    constexpr float kNameWidth = kExplanationX - 20;
    constexpr float kSmallestName = 14;
    constexpr float kStripLead = 4;
    const ScrollHandle scroll = layout_.scroll("ScrollView_24");
    scroll->setDirection(engine::ScrollView::Direction::Vertical);
    scroll->setTouchEnabled(true);
    scroll->setInnerSize({scroll->getContentSize().width, kInnerHeight});
    const float top = scroll->getInnerSize().height;
    engine::Node& inner = *scroll->getInnerContainer();
    for (size_t i = 0; i < nameStringID.size(); ++i) {
        const float row = static_cast<float>(i) * kStep;
        // One line a name: a name too long for the column is set smaller until it fits.
        engine::Label* name = ItemLook::addLabel(inner, text(nameStringID[i]), true, kNameSize, {0, 0.5f},
                                                 {10, top - 24 - row}, engine::colors::yellow);
        // The width is measured again before each step, through the sizes 19 to 14. A name still
        // wider than 130 at size 14 keeps that size and runs on towards the explanation.
        for (float size = kNameSize - 1; name->getContentSize().width > kNameWidth && size >= kSmallestName; --size) {
            name->setFontSize(size);
        }
        // Under the texts of its row; the same strip carries on under the name's first letters, which start left of it.
        engine::Node* strip =
            ItemLook::addImage(inner, "wbk/ui/common/ui_pic_bg01.png", {0, 0.5f}, {30, top - 36 - row}, -1);
        strip->setScale(0.5f);
        engine::Node* lead =
            ItemLook::addImage(inner, "wbk/ui/common/ui_pic_bg01.png", {0, 0.5f}, {kStripLead, top - 36 - row}, -1);
        lead->setScaleY(0.5f);
        // Stretches the picture to exactly the 26 units between x 4 and x 30, where the main strip
        // begins, so the two join without a gap or an overlap.
        lead->setScaleX((30 - kStripLead) / lead->getContentSize().width);
        ItemLook::addLabel(inner, text(describeStringID[i]), false, kFontSize, {0, 0.5f},
                           {kExplanationX, top - 24 - row})
            ->setMaxWidth(scroll->getContentSize().width - kExplanationX - 10);
    }
}
