/*
 * Fills a popup card with the details of a soldier, a skill, a building, the player's level or a
 * resource, and closes it at the first touch. The set methods fill cards of the layout that
 * initItemData loads, so it must run before them, while the add methods build their own nodes.
 * showCard, addCard and fitPlate leave the card's extent behind, as the content size or as plate_,
 * and onEnter uses it to push the card back into the window. The card should therefore be filled
 * before it enters the scene.
 */
#include "ui/widget/DescribeWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/UserData.h"
#include "data/record/PropertyKey.h"
#include "data/table/TextReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/building/DialogParts.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

constexpr engine::Color kYellow{253, 250, 8};
constexpr engine::Color kPale{137, 180, 210};
constexpr float kCaptionSize = 20;
constexpr float kSmallSize = 18;
/// As dark as a screen's dim.
constexpr engine::Color kShadeColor{0, 0, 0, 150};
// Far larger than the window, so that neither the card's place nor its parent's scale uncovers an edge.
constexpr float kShadeOversize = 8;

int64_t property(int key) {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(key);
}

/// A label anchored at its top left, at a point of the card.
engine::Label* place(engine::Node& card, engine::Label* label, engine::Vec2 at, bool outlined = false) {
    if (outlined) label->setOutline({0, 0, 0}, 1);
    label->setAnchorPoint({0, 1});
    label->setPosition(at);
    card.addChild(label);
    return label;
}

engine::Label* wrapped(std::string_view content, float fontSize, engine::Color color, float width) {
    engine::Label* label = dialog::textLabel(content, fontSize, color);
    label->setTextArea({width, 0});
    return label;
}

// The base amount plus a share of what is held above it, percent being a fraction: 1000 held with
// a base of 200 and 0.25 gives 200 + 200 = 400. The share is cut down to a whole number. With less
// held than the base, the base itself is the answer.
int64_t protectedAmount(int64_t held, int64_t base, float percent) {
    const int64_t excess = held - base;
    if (excess < 0) return base;
    return base + static_cast<int64_t>(static_cast<float>(excess) * percent);
}

}  // namespace

bool DescribeWidget::init() {
    setName("DescribeWidget");
    // Swallowing keeps the touch that closes the card from also reaching what lies under it.
    listenForTouches(0, engine::Swallow::Yes);
    return true;
}

// Both steps need the parent that the card has by now. The card moves first: the shade is its
// child, and its place is worked out from where the card stands.
void DescribeWidget::onEnter() {
    engine::Layer::onEnter();
    keepInWindow();
    placeShade();
}

// Can be called before or after the card enters the scene: without a parent placeShade does
// nothing, and onEnter calls it again. The depth of -1 puts the shade under the card's contents,
// and a second call changes nothing.
void DescribeWidget::shadeWindow() {
    if (shade_) return;
    shade_ = engine::ColorLayer::create(kShadeColor, engine::windowSize() * kShadeOversize);
    addChild(shade_, -1);
    placeShade();
}

/// Centres the shade on the window, wherever the card stands.
void DescribeWidget::placeShade() {
    if (!shade_ || !getParent()) return;
    shade_->setPosition(convertToNodeSpace(engine::windowCentre()) - shade_->getContentSize().centre());
}

/// Moves the card by as much as it sticks out of the window, in its parent's space.
void DescribeWidget::keepInWindow() {
    if (!getParent()) return;
    // A card cut to fit its texts is measured by its plate, since it leaves the content size
    // unset.
    const engine::Rect shown = plate_.value_or(engine::Rect({}, getContentSize()));
    const engine::Vec2 low = convertToWorldSpace(shown.origin);
    const engine::Vec2 high = convertToWorldSpace({shown.maxX(), shown.maxY()});
    const engine::Size window = engine::windowSize();
    engine::Vec2 shift;
    // The later test for each axis wins when the card is too big for the window, so the left and
    // the top edge stay in view. In a window 960 wide, a card from 900 to 1100 gets -140; one from
    // 0 to 1100 first gets -140 and then 0.
    if (high.x > window.width) shift.x = window.width - high.x;
    if (low.x + shift.x < 0) shift.x = -low.x;
    if (low.y < 0) shift.y = -low.y;
    if (high.y + shift.y > window.height) shift.y = window.height - high.y;
    if (shift == engine::Vec2()) return;
    // The shift is in window units while the position counts in the parent's. Converting the
    // corner before and after the shift and taking the difference allows for the parent's scale:
    // at a scale of 0.5, -140 becomes -280.
    const engine::Vec2 from = getParent()->convertToNodeSpace(low);
    const engine::Vec2 to = getParent()->convertToNodeSpace(low + shift);
    setPosition(getPosition() + (to - from));
}

bool DescribeWidget::handleTouchBegan(const engine::Touch&) {
    GlobalUtils::playEffect(Sound::Close);
    removeCallback();
    return true;
}

void DescribeWidget::initItemData() {
    engine::TouchGroup* group = engine::TouchGroup::create();
    addChild(group);
    layout_ = readLayout("wbk/ui/ui_describeItem.json");
    group->addChild(layout_);
}

void DescribeWidget::removeCallback() {
    removeFromParent();
    if (removed_) removed_();
}

ImageHandle DescribeWidget::showCard(std::string_view name) {
    const ImageHandle card = layout_.image(name);
    card->setVisible(true);
    setContentSize(card->getContentSize());
    return card;
}

engine::Node* DescribeWidget::addCard(std::string_view picture) {
    engine::Sprite* card = engine::Sprite::create(picture);
    // Without its picture the card is an empty node, so that the caller can still place its texts;
    // the content size then stays as it was.
    if (!card) {
        engine::Node* blank = engine::Node::create();
        addChild(blank);
        return blank;
    }
    card->setAnchorPoint({0, 0});
    addChild(card);
    setContentSize(card->getContentSize());
    return card;
}

/// The width that a label's letters take: a wrapped label's box is wider than its longest line when the text is short.
float DescribeWidget::inkWidth(const engine::Label& label) {
    const engine::TextStyle& style = label.getStyle();
    if (style.box.width <= 0) return label.getContentSize().width;
    engine::TextStyle oneLine = style;
    oneLine.box = {};
    engine::Label* probe = engine::Label::create();
    probe->setStyle(oneLine);
    probe->setText(label.getText());
    // In a box 330 wide, a text of 200 on one line takes 200, and one of 900 wraps and takes the
    // full 330.
    return std::min(probe->getContentSize().width, style.box.width);
}

// Puts a sliced picture behind the card's texts, sized by the box around them all. Call it last: a
// label added, changed or shown later is not counted. Hidden and empty labels are left out, and a
// card without visible text gets no plate.
void DescribeWidget::fitPlate(engine::Node& card, std::string_view picture) {
    constexpr float kMargin = 15;
    // The first line's box already holds the leading above its capitals; a full margin over that would push the
    // card's top up across the HUD's figures, out of which it hangs.
    constexpr float kTopMargin = 2;
    std::optional<engine::Rect> texts;
    for (const auto& child : card.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child.get());
        if (!label || !label->isVisible() || label->getText().empty()) continue;
        engine::Rect box = label->getBoundingBox();
        const float ink = inkWidth(*label);
        // The letters are taken to keep to the anchor's side of the box: in a box 300 wide with
        // 100 of text, the left edge stays for an anchor of 0 and moves 200 to the right for an
        // anchor of 1.
        box.origin.x += (box.size.width - ink) * label->getAnchorPoint().x;
        box.size.width = ink;
        texts = texts ? texts->united(box) : box;
    }
    if (!texts) return;
    engine::ImageView* plate = engine::ImageView::create(picture);
    plate->setName("CardPlate");
    plate->setSliced();
    plate->setAnchorPoint({0, 0});
    plate->setPosition(texts->origin - engine::Vec2(kMargin, kMargin));
    // Texts of 200 by 80 get a plate of 230 by 97: 15 on the left, right and bottom, and 2 on top.
    plate->setContentSize({texts->size.width + 2 * kMargin, texts->size.height + kMargin + kTopMargin});
    card.addChild(plate, -1);
    // Kept in the widget's own space, as keepInWindow converts it from there; the plate's position
    // counts from the card, so the card's is added.
    plate_ = engine::Rect(card.getPosition() + plate->getPosition(), plate->getContentSize());
}

void DescribeWidget::setDescribePanel() {
    const Layout panel = showCard("soldierDetail").widget("DetailPanel");
    panel.label("typeLabel").showText(typeLabel_);
    panel.label("TypeNumber").showText(typeNumber_);
    panel.label("describe").showText(describeLabel_);
}

// Turns the soldier card into one with a description alone. It neither shows the card nor takes
// its size; setDescribePanel does both.
void DescribeWidget::setUnvisible() {
    const ImageHandle card = layout_.image("soldierDetail");
    card->loadTexture("wbk/ui/common/ui_pic_factory_bg04.png");
    const Layout panel = card.widget("DetailPanel");
    panel.label("typeLabel")->setVisible(false);
    panel.label("TypeNumber")->setVisible(false);
    panel.label("describe")->setVisible(false);
    // The text's place counts from the card's centre.
    const engine::Size size = card->getContentSize();
    // On a card of 300 by 200 the top left corner falls at (50, 140), and the text area, 200 wide,
    // is centred across the card.
    place(*card, wrapped(describeLabel_, kCaptionSize, kPale, 200), {size.width / 2 - 100, size.height / 2 + 40});
}

void DescribeWidget::setSciencePanel() {
    const Layout panel = showCard("scienceDetail").widget("ScinecePanel");
    panel.image("Scinece")->loadTexture(imagePath_);
    panel.image("Scinece")->setScale(0.7f);
    panel.label("Title").showText(title_);
    dialog::Line(panel.label("HaveLabel"))
        .add(dialog::textLabel(text("STR_HINT_HAVE"), kCaptionSize, kYellow))
        .add(dialog::numberLabel(haveNumber_, kCaptionSize), 5)
        .add(dialog::textLabel(text("STR_HINT_PIECE"), kCaptionSize, kYellow));
    panel.label("Describe").showText(describeLabel_);
}

// Uses the same skillDetail card as setCurrentLevelPanel. Each shows its own panel and neither
// hides the other's, so a widget should get one of the two.
void DescribeWidget::setLackLevelPanel() {
    const ImageHandle card = showCard("skillDetail");
    const Layout panel = card.widget("needPanel");
    panel->setVisible(true);
    card.widget("ImageView_35").label("Title").showText(title_);
    panel.label("detail").showText(describeLabel_);
    panel.label("reminder")
        .showText(fmt::format("{}{}{}", text("STR_POPUP_NEED_RESEARCH_CENTER"), needLevel_, text("STR_HINT_LEVEL")));
}

void DescribeWidget::setCurrentLevelPanel(int kind) {
    const ImageHandle card = showCard("skillDetail");
    const Layout panel = card.widget("currentPanel");
    panel->setVisible(true);
    const Layout heading = card.widget("ImageView_44");
    heading.label("levellabel")->setFontName(FontName::getEnglishFont());
    heading.label("levelnumber").showNumber(currentLevel_);
    heading.label("Title").showText(title_);
    panel.label("currentLevel").show("STR_HINT_CURRENT_LEVEL");
    // With a kind that is neither attack nor life, both captions stay as the layout has them;
    // setMaxPanel instead treats it as life.
    const char* caption = kind == kAttackSkill ? "STR_POPUP_ATTACK" : kind == kLifeSkill ? "STR_POPUP_LIFE" : nullptr;
    if (caption) {
        panel.label("attaclLabel").show(caption);
        panel.label("attacklabels").show(caption);
    }
    panel.label("currentNumber").showText(std::to_string(currentNumber_));
    panel.label("nextLevel").show("STR_HINT_NEXT_LEVEL");
    panel.label("nextNumber").showText(std::to_string(nextNumber_));
    panel.label("reminder").show("STR_HINT_TO_MAXLEVEL");
}

void DescribeWidget::setMaxPanel(int kind) {
    const ImageHandle card = showCard("MaxDetail");
    card.widget("ImageView_57").label("Title").showText(title_);
    card.label("MaxLevel").show("STR_HINT_MAX_LEVEL");
    card.label("attackLabel").show(kind == kAttackSkill ? "STR_POPUP_ATK" : "STR_POPUP_LIFE");
    card.label("maxNumber").showText(std::to_string(maxNumber_));
}

void DescribeWidget::addBuildingDescribe(std::string_view textId) {
    engine::Node* card = addCard("wbk/ui/common/ui_pic_zhu_bg03.png");
    place(*card, wrapped(text(textId), kCaptionSize, dialog::kWhite, 250), {30, 170});
}

void DescribeWidget::addDecribe() {
    // As the resource cards: the texts stand where they would on the full card, which is cut to fit round them and so
    // leaves the player's plate above it in the clear.
    engine::Node* card = engine::Node::create();
    addChild(card);
    const int64_t level = property(PropertyKey::PlayerLevel);
    // Ten above the player's level, but no more than 100: level 85 gives 95, and 90 and 95 both
    // give 100.
    const int64_t limit = level > 90 ? 100 : level + 10;

    place(*card, dialog::textLabel(text("STR_HINT_BASE_LEVEL"), kCaptionSize), {15, 120}, true);
    engine::Label* levelLabel = place(*card, dialog::numberLabel(level, kCaptionSize, dialog::kCyan), {150, 120}, true);
    place(*card, dialog::textLabel(text("STR_HINT_BUTTON_LEVEL"), kSmallSize, dialog::kCyan),
          {150 + levelLabel->getContentSize().width, 120});

    engine::Label* limitCaption =
        place(*card, dialog::textLabel(text("STR_COMMANDER_LEVEL_LIMIT"), kSmallSize, dialog::kCyan), {15, 90});
    const float limitAt = 15 + static_cast<int>(limitCaption->getContentSize().width) + 10;
    engine::Label* limitLabel =
        place(*card, dialog::numberLabel(limit, kCaptionSize, dialog::kCyan), {limitAt, 90}, true);
    place(*card, dialog::textLabel(text("STR_HINT_BUTTON_LEVEL"), kSmallSize, dialog::kCyan),
          {limitAt + limitLabel->getContentSize().width, 90});

    place(*card, dialog::textLabel(text("STR_HINT_CURRENT_EXPERIENCE"), kCaptionSize), {15, 60}, true);
    const int64_t experience = property(PropertyKey::Experience);
    const int64_t levelExperience = property(PropertyKey::ExperienceAtNextLevel);
    place(*card, dialog::numberLabel(fmt::format("{}/{}", experience, levelExperience), kCaptionSize, dialog::kCyan),
          {150, 60}, true);
    place(*card, wrapped(text("STR_HINT_EXPERIENCE_DESCRIBE"), kSmallSize, dialog::kCyan, 330), {15, 30})
        ->setAlignment(engine::Align::Left);
    fitPlate(*card, "wbk/ui/common/ui_pic_zhu_bg01.png");
}

// Picks a title, three rows and a description for the resource, then lays them out in one way for
// all. A row that does not apply leaves its gap, as the other rows and the description keep their
// fixed heights.
void DescribeWidget::addResourceDescribe(Resource kind) {
    struct Line {
        const char* caption;
        int64_t value;
    };
    const UserData* user = UserData::shareInstance();
    const char* title = "";
    std::array<Line, 3> lines{{{"", 0}, {"", 0}, {"", 0}}};
    const char* description = "";
    bool showThird = true;
    bool showFirst = true;
    switch (kind) {
        case Resource::Crystal:
            title = "STR_HINT_CRYSTAL";
            lines = {{{"STR_HINT_YEILD_NUMBER", user->getYieldCrystalNumber()},
                      {"STR_HINT_MAX_STORAGE", user->getMaxCrystalNum()},
                      {"STR_HINT_PROTECT_STORAGE",
                       protectedAmount(user->getCrystalTotalNum(), user->getProtectCrystalNumber(),
                                       user->getProtectPercent())}}};
            description = "STR_HINT_CRYSTAL_DESCRIBE";
            showThird = user->getHaveProtectiveHouse();
            break;
        case Resource::Gas:
            title = "STR_HINT_GAS";
            lines = {{{"STR_HINT_YEILD_NUMBER", user->getYieldGasNumber()},
                      {"STR_HINT_MAX_STORAGE", user->getMaxGasNum()},
                      {"STR_HINT_PROTECT_STORAGE", protectedAmount(user->getGasTotalNum(), user->getProtectGasNumber(),
                                                                   user->getProtectPercent())}}};
            description = "STR_HINT_GAS_DESCRIBE";
            showThird = user->getHaveProtectiveHouse();
            break;
        case Resource::Energy:
            title = "STR_HINT_ENERGY_LABEL";
            lines = {{{"STR_HINT_RECOVER_NUMBER", user->getEnergyRecoverNumber()},
                      {"STR_HINT_BUILDING_OCCUPY", user->getBuildingEnergy()},
                      {"STR_HINT_MAX_SUPPLY", user->getMaxEnergyNum()}}};
            description = "STR_HINT_ENERGY_DESCRIBE";
            break;
        case Resource::Population:
            title = "STR_HINT_PERSON_LABEL";
            lines = {{{"", 0},
                      {"STR_HINT_ARMY_OCCUPY", user->getPersonNum()},
                      {"STR_HINT_MAX_SUPPLY", user->getMaxPersonNum()}}};
            description = "STR_HINT_PERSON_DESCRIBE";
            // Population has no first figure. The label is still built but hidden, and fitPlate
            // passes over hidden labels.
            showFirst = false;
            break;
    }

    // The texts stand where they would on the full card; the card's picture is then cut to fit round them.
    engine::Node* card = engine::Node::create();
    addChild(card);
    const auto textOf = [](const char* id) { return *id ? text(id) : std::string(); };
    engine::Label* heading = place(*card, dialog::textLabel(textOf(title), 25, dialog::kCyan), {15, 210}, true);
    heading->setName("ResourceTitle");
    constexpr std::array<float, 3> kRowY{180, 155, 130};
    for (size_t row = 0; row < lines.size(); ++row) {
        if (row == 2 && !showThird) continue;
        place(*card, dialog::textLabel(textOf(lines[row].caption), kCaptionSize), {15, kRowY[row]}, true);
        engine::Label* value =
            place(*card, dialog::numberLabel(fmt::format("{}", lines[row].value), kCaptionSize, dialog::kCyan),
                  {250, kRowY[row]}, true);
        // Anchored at the right after place has set the left, so that the figures end at 250
        // whatever their length.
        value->setAnchorPoint({1, 1});
        value->setVisible(row != 0 || showFirst);
    }
    engine::Label* about = place(*card, wrapped(textOf(description), kCaptionSize, dialog::kCyan, 300), {15, 105});
    // Left alignment matters to fitPlate, which takes the letters to begin at this label's left
    // anchor.
    about->setAlignment(engine::Align::Left);
    fitPlate(*card, "wbk/ui/common/ui_pic_zhu_bg02.png");
}
