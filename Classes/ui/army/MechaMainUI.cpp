/*
 * Runs the mecha screen: a strip of heads selects a mecha, and four pages show its values, skills,
 * growth improvement and intensify costs. Selecting a head redraws the shared parts and reopens
 * the current page; the first two pages are drawn from the bag at once, the other two send a
 * request and are filled by its reply. The screen keeps uuids and fetches the record again when it
 * needs it, so a reply shows what the bag holds by then. Drawing a costs page sets the shortage
 * flags that its button reads when tapped. initMechaData must run before setMechaDisplay, which
 * builds the heads from its list.
 */
#include "ui/army/MechaMainUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/EffectFactory.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/record/MechaRecords.h"
#include "data/record/PropertyKey.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "engine/io/Files.h"
#include "engine/scene/Layer.h"
#include "main/MainScene.h"
#include "net/data/Mecha.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/army/CommanderMechaUI.h"
#include "ui/army/MechaImproveResultUI.h"
#include "ui/army/MechaSkillDetailUI.h"
#include "ui/building/ShortagePopups.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/item/ItemOfMechaUI.h"
#include "ui/widget/TipDialogUI.h"
#include "util/GlobalUtils.h"

namespace {

constexpr int kMechaSlot = 5;
constexpr int kMaxLevel = 25;
constexpr int kMaxGrowth = 100;
constexpr int kHighestQuality = 5;
constexpr int kImproveLevel = 20;
constexpr int kStars = 5;
constexpr int kSkills = 3;
// The template id of the slices that count for a mecha of any kind. A kind's own slices follow it
// by the kind's number, so kind 3 uses 3890003.
constexpr int kGeneralSlice = 3890000;
constexpr int kFirstKind = 1;
constexpr int kLastKind = 6;
// A position counted from zero: in template id 3503001 it picks the second 3, so that mecha is of
// kind 3.
constexpr int kKindDigit = 3;
constexpr int kIconGap = 12;
constexpr int kAdvanceGlowTag = 110;
constexpr int kSelectionTag = 11;
constexpr const char* kLevelPlate = "LevelPlate";
// These five tags name effects that are children of the same stage. They must stay distinct,
// because effect() finds an armature to reuse by its tag alone.
constexpr int kLeftEffectTag = 1099;
constexpr int kIntensifyEffectTag = 1100;
constexpr int kRightEffectTag = 1101;
constexpr int kImproveEffectTag = 1200;
constexpr int kAdvanceEffectTag = 1300;
constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kYellow{255, 255, 0};

const char* const kEffectFiles = "UI_Strengthening_Mecha_01";
const char* const kAdvanceFiles = "UI_Advanced_01";

// Clamped so that a quality outside 1 to 5 still names one of the five frames: 0 takes the first
// and 7 the fifth.
std::string headFrame(int quality) {
    return fmt::format("wbk/ui/common/ui_pic_headframe_q{}.png", std::clamp(quality, 1, 5));
}

ItemData& bag() {
    return *GameData::shareInstance()->getAllItemData();
}

// Reads as 0 while there is no commander data, so costs then count as unaffordable and levels as
// too low.
int own(int key) {
    const HumanData* store = GameData::shareInstance()->getHumanData();
    return store ? store->getPropertyValues(key) : 0;
}

// An id of 0 or less stands for no material and counts as 0 without a search of the bag.
int countOf(int templateId) {
    const ItemRef item = templateId > 0 ? bag().getItemWithTemplateID(templateId) : nullptr;
    return item ? item->num : 0;
}

int valueOf(const std::map<int, int>& properties, int key) {
    const auto found = properties.find(key);
    return found == properties.end() ? 0 : found->second;
}

/// The fourth digit of the template id names the kind of mecha; a shorter id names none.
char kindDigit(const ItemInfomation& mecha) {
    const std::string id = std::to_string(mecha.templateId);
    return id.size() > kKindDigit ? id[kKindDigit] : '0';
}

/// The kind whose own slices a mecha takes, 1 to 6; any other digit has none.
int kindOf(const ItemInfomation& mecha) {
    // Subtracting '0' turns the digit into its number: '3' gives 3, while '0' and '9' fall outside
    // the range and give 0. For kind 0, showSlices counts general slices alone.
    const int kind = kindDigit(mecha) - '0';
    return kind >= kFirstKind && kind <= kLastKind ? kind : 0;
}

constexpr engine::Color kSliceOutline{20, 79, 35};

// The figures of these four templates are placed at -100 instead of -70 in showFigure, 30 units
// lower than the others.
bool sitsLower(const ItemInfomation& mecha) {
    return mecha.templateId >= 3503001 && mecha.templateId <= 3503004;
}

const char* qualityName(int quality) {
    const char* const names[] = {"STR_HINT_TYPE_NORMOL", "STR_HINT_TYPE_FINE", "STR_HINT_TYPE_SUPER",
                                 "STR_HINT_TYPE_RARE", "STR_HINT_TYPE_TALE"};
    return names[std::clamp(quality, 1, 5) - 1];
}

// One row of the base values: the caption's label and its text key, the label for the figure, and
// the property that the figure is computed from.
struct ValueLine {
    const char* caption;
    const char* text;
    const char* value;
    int key;
};

// The order is shared with the arrays of gains, which are matched to these rows by index: life,
// shield, attack, function. Both callers of showGains therefore pass hp, defense, attack, mp, and
// moving a row here means moving it there too.
constexpr ValueLine kBaseLines[] = {
    {"HP", "STR_POPUP_LIFE", "HPNum", PropertyKey::Life},
    {"defence", "STR_BUTTON_SHIELD", "defenceNum", PropertyKey::Shield},
    {"attack", "STR_POPUP_ATTACK", "attackNum", PropertyKey::Attack},
    {"function", "STR_BUTTON_FUNCTION", "functionNum", PropertyKey::Function},
};

/// A head's "+N" stands on a dark plate of its own, so that it reads on any head's art and on the selection frame.
void showHeadLevel(const LabelHandle& label, int level) {
    constexpr engine::Color kPlateFill{8, 12, 20, 200};
    constexpr float kPad = 3;
    label.showNumber(fmt::format("+{}", level));
    // Found by name on later calls, so that a changed level resizes the one plate instead of
    // stacking a second.
    auto* plate = dynamic_cast<engine::ColorLayer*>(label->getChildByName(kLevelPlate));
    if (!plate) {
        plate = engine::ColorLayer::create(kPlateFill);
        plate->setName(kLevelPlate);
        label->addChild(plate, -1);
    }
    // Measured after the text is set, because the plate must fit the new figures.
    const engine::Size size = label->getContentSize();
    plate->setContentSize({size.width + 2 * kPad, size.height + 2});
    // A label's children count from its anchor point.
    const engine::Vec2 anchor = label->getAnchorPoint();
    // Moves the plate back from the anchor to the text's lower left corner, less the padding. For
    // an anchor of (1, 0) and a text of 30 by 20, the plate is 36 by 22 at (-33, -1), which leaves
    // 3 at either side and 1 above and below.
    plate->setPosition({-anchor.x * size.width - kPad, -anchor.y * size.height - 1});
}

}  // namespace

bool MechaMainUI::init() {
    makeModal();
    dimBackground();
    layout_ = loadFitted("wbk/ui/ui_mechaMainUI.json");
    // The backdrop covers the whole window, whatever its shape.
    ImageHandle backdrop = layout_.image("background");
    // The larger of the two ratios is used so that both directions are covered: a window of 1200
    // by 800 over a picture of 1000 by 800 gives 1.2 and 1, so the picture grows by 1.2. It is
    // never shrunk, and a picture without a size is left alone, which avoids a division by zero.
    if (const engine::Size size = backdrop->getContentSize(); size.width > 0 && size.height > 0) {
        const float sx = getTargetSize().width / size.width;
        const float sy = getTargetSize().height / size.height;
        if (sx > 1 || sy > 1) backdrop->setScale(std::max(sx, sy));
    }
    onReply(MessageId::MechaUpgradePanel, this, &MechaMainUI::upgradePanelHandleCallback);
    onReply(MessageId::MechaUpgradeReply, this, &MechaMainUI::intensifyHandleCallback);
    onReply(MessageId::MechaImproveReply, this, &MechaMainUI::improveHandleCallback);
    onReply(MessageId::MechaGrowthPanel, this, &MechaMainUI::growthPanelHandleCallback);
    onReply(MessageId::MechaBlessReply, this, &MechaMainUI::blessHandleCallback);
    onReply(MessageId::MechaAdvanceReply, this, &MechaMainUI::advanceHandleCallback);

    layout_.button("closeBtn").onTap(Sound::Close, [this] {
        // With a host the screen is closed through it; without one the screen takes itself off its
        // parent.
        if (host_) return host_->closeMechaMainUI();
        removeFromParent();
    });
    layout_.widget("LevelPanel").label("level").show("STR_POPUP_LEVEL");
    layout_.widget("LevelPanel").label("growth").show("STR_EQUIP_GROWTH");
    layout_.button("advanceBtn").show("STR_BUTTON_ADVANCED");
    layout_.button("advanceBtn").onTap(Sound::Buy, [this] { advanceBtnClk(); });
    const std::pair<const char*, MechaPageType> tabs[] = {{"attributeBtn", MechaPageType::Attributes},
                                                          {"skillBtn", MechaPageType::Skills},
                                                          {"improveBtn", MechaPageType::Improve},
                                                          {"intensifyBtn", MechaPageType::Intensify}};
    const char* const titles[] = {"STR_BASE_PROPERTY", "STR_BUTTON_SKILL", "STR_DOCTOR_IMPROVE_IMPROVE",
                                  "STR_BUTTON_STRENGTHENING"};
    for (size_t i = 0; i < std::size(tabs); ++i) {
        const MechaPageType page = tabs[i].second;
        layout_.button(tabs[i].first).show(titles[i]);
        layout_.button(tabs[i].first).onTap(Sound::Tab, [this, page] {
            // A repeated tap is ignored for the attributes page alone. On the improve and
            // intensify tabs it asks for the costs again.
            if (page == MechaPageType::Attributes && page_ == MechaPageType::Attributes) return;
            // At level 19 the tap gives a tip and the page stays as it is; at 20 it opens. The
            // limit is tested here and not in setCurPageType, which reopens whichever page is
            // current.
            if (page == MechaPageType::Improve && own(PropertyKey::CommanderLevel) < kImproveLevel)
                return MainScene::shareInstance()->AddTipString(
                    fmt::format("{}{}", text("STR_NEED_PLAYER_LEVEL"), kImproveLevel));
            setCurPageType(page);
        });
    }
    layout_.button("intensifyButton").onTap(Sound::Buy, [this] { intensifyTapped(); });
    layout_.button("improveButton").onTap(Sound::Buy, [this] { improveTapped(); });
    layout_.button("blessBtn").onTap(Sound::Selected, [this] { blessTapped(); });
    return true;
}

// The list ---------------------------------------------------------------------------------------------------------

void MechaMainUI::initMechaData() {
    // The records are sorted once and then reduced to their uuids. A later intensify or advance
    // does not reorder the list, so the selected index goes on meaning the same mecha.
    std::vector<ItemRef> mechas;
    for (const ItemRef& item : bag().getItemDeque()) {
        if (item && item->itemType == ItemKind::Equipment && item->itemDetailType == kMechaSlot) mechas.push_back(item);
    }
    // Stable, so mechas equal in all four keys keep the bag's order.
    std::ranges::stable_sort(mechas, mechaMainCompare);
    mechas_.clear();
    for (const ItemRef& mecha : mechas) mechas_.push_back(mecha->itemUUID);
}

/// The worn mecha first, then by quality and intensify level, highest first, then by template.
bool MechaMainUI::mechaMainCompare(const ItemRef& a, const ItemRef& b) {
    // Tuples compare from left to right, and negation turns "highest first" into the ascending
    // order that the sort expects. A worn mecha of quality 1 starts with (false, -1) and precedes
    // an unworn one of quality 5 with (true, -5), because false sorts before true.
    return std::tuple(!a->isInDress, -a->quality, -a->level, a->templateId) <
           std::tuple(!b->isInDress, -b->quality, -b->level, b->templateId);
}

void MechaMainUI::setMechaDisplay() {
    ScrollHandle list = layout_.scroll("mechaScroll");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    icons_.clear();
    for (size_t i = 0; i < mechas_.size(); ++i) {
        const ItemRef mecha = bag().getItemFromMap(mechas_[i]);
        if (!mecha) continue;
        const Layout icon = readLayout("wbk/ui/ui_mechaHeadItem.json");
        icon->setName(fmt::format("MechaHead{}", i));
        icon->setTag(static_cast<int>(i));
        icon.image("Head")->loadTexture(fmt::format("wbk/ui/icon/fight/Icon_Head_Machd_{}.png", kindDigit(*mecha)));
        icon.image("QualityFrame")->loadTexture(headFrame(mecha->quality));
        const engine::Size size = icon->getContentSize();
        LabelHandle level = icon.label("levelNum");
        level->setFontSize(18);
        level->setColor({165, 253, 73});
        level->setOutline({0, 0, 0}, 1);
        level->setAnchorPoint({1, 0});
        // The icon's corner, counted from its centre as the head picture's children are.
        level->setPosition({size.width - 5, 5});
        showHeadLevel(level, mecha->level);
        icon->setPosition({(size.width + kIconGap) * static_cast<float>(i), 0});
        icon.onTap(Sound::Selected, [this, i] { select(static_cast<int>(i)); });
        list->addChild(icon);
        icons_.push_back(icon);
        // The gap after the last head is taken off again: five heads 90 wide with gaps of 12 need
        // 102 * 5 - 12 = 498. The inner size is set only when that exceeds the visible strip.
        const float width = (size.width + kIconGap) * static_cast<float>(mechas_.size()) - kIconGap;
        if (width > list->getContentSize().width) list->setInnerSize({width, list->getContentSize().height});
    }
    // The marks follow each scroll event, and the direct call after this sets them before the
    // first one. The first head is then selected, so that the page has a mecha to show from the
    // start.
    list->onScroll([this](engine::ScrollView::Event) { showMoreHeads(); });
    showMoreHeads();
    if (!icons_.empty()) select(0);
}

/// A mark at either end of the heads' strip says that more heads lie beyond it.
void MechaMainUI::showMoreHeads() {
    const ScrollHandle list = layout_.scroll("mechaScroll");
    const float offset = list->getInnerContainer()->getPositionX();
    // The container stands at 0 when scrolled fully left and at minus this value when fully right.
    // With 500 inside a strip of 300, an offset of 0 shows only the mark after, and -200 only the
    // mark before. The margin of 1 keeps a rest of less than a unit from counting as more heads.
    const float hidden = list->getInnerSize().width - list->getContentSize().width;
    layout_.widget("MoreHeadsBefore")->setVisible(offset < -1);
    layout_.widget("MoreHeadsAfter")->setVisible(offset > -hidden + 1);
}

ItemRef MechaMainUI::selected() const {
    // An index outside the list yields null, and callers test for that before they draw or send.
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(mechas_.size())) return nullptr;
    return bag().getItemFromMap(mechas_[static_cast<size_t>(selectedIndex_)]);
}

void MechaMainUI::select(int index) {
    selectedIndex_ = index;
    // The marks of all heads are hidden first, then the chosen head's own is shown. A head gets
    // its mark when it is first selected and keeps it for later.
    for (const Layout& icon : icons_) {
        if (engine::Node* mark = icon->getChildByTag(kSelectionTag)) mark->setVisible(false);
    }
    if (index >= 0 && index < static_cast<int>(icons_.size())) {
        const Layout& icon = icons_[static_cast<size_t>(index)];
        auto* mark = dynamic_cast<engine::Armature*>(icon->getChildByTag(kSelectionTag));
        if (!mark) {
            mark = EffectFactory::load("UI_Panel_04");
            mark->setTag(kSelectionTag);
            mark->setPosition({icon->getContentSize().width / 2, icon->getContentSize().height / 2});
            // No larger than the head, so that the list's edges never cut the frame of the first or last one.
            const float box = std::max(mark->getContentSize().width, mark->getContentSize().height);
            // A mark whose larger side is 120 on a head 90 wide is scaled by 0.75.
            if (box > icon->getContentSize().width) mark->setScale(icon->getContentSize().width / box);
            icon->addChild(mark, 10);
        }
        mark->setVisible(true);
        mark->play("bingzhongtouxiang_01");
    }
    if (const ItemRef mecha = selected()) setSelectedMecha(*mecha);
}

// Redraws what the pages share and ends by reopening the current page. On the improve and
// intensify pages that last step sends a new request, so changing the mecha also refreshes its
// costs.
void MechaMainUI::setSelectedMecha(const ItemInfomation& mecha) {
    showAfterCaption(layout_.widget("LevelPanel"), "level", "levelNum", std::to_string(mecha.level), 0);
    showAfterCaption(layout_.widget("LevelPanel"), "growth", "growthNum", std::to_string(mecha.growth), 0);
    for (int n = 1; n <= kStars; ++n) {
        ImageHandle star = layout_.image(fmt::format("star{}", n));
        star->setVisible(true);
        // For a mecha with 3 stars, images 1 to 3 take the first picture, and 4 and 5 the second.
        star->loadTexture(n <= mecha.star ? "wbk/ui/common/ui_pic_star_0.png" : "wbk/ui/common/ui_pic_star_1.png");
    }
    layout_.label("mechaName").showText(mecha.name);
    layout_.image("qualityImg")
        ->loadTexture(fmt::format("wbk/ui/common/ui_pic_wupin_s0{}.png", std::clamp(mecha.quality, 1, 5)));
    layout_.label("qualityLbl").show(qualityName(mecha.quality));
    showSlices(mecha);
    showFigure(mecha);
    setCurPageType(page_);
}

void MechaMainUI::showSlices(const ItemInfomation& mecha) {
    Handle<engine::LoadingBar> bar = layout_.bar("LoadingBarSlice");
    LabelHandle caption = bar.label("mechaSlice");
    LabelHandle count = bar.label("sliceNum");
    ButtonHandle advance = layout_.button("advanceBtn");
    engine::Node* glow = advance->getChildByTag(kAdvanceGlowTag);
    caption->setOutline(kSliceOutline, 1);
    count->setOutline(kSliceOutline, 1);
    // The caption stands left of the bar's middle, the count right of it.
    caption->setAnchorPoint({0, 0.5f});
    // The button stays to be tapped, for the reason why not, but looks pressable only while it would advance.
    advance->setBright(false);
    // Nothing is left to collect at this quality, so the bar is full and the button stays dim.
    // slicesShort_ keeps its earlier value, which is why advanceBtnClk must test the quality
    // before it reads the flag.
    if (mecha.quality >= kHighestQuality) {
        caption.show("STR_MECHA_IS_HIGHEST_QUALITY");
        // The caption is anchored at its left edge, so half its width to the left centres it on
        // the bar.
        caption->setPosition({-caption->getContentSize().width / 2, caption->getPosition().y});
        count->setVisible(false);
        bar->setPercent(100);
        if (glow) glow->setVisible(false);
        return;
    }
    const int kind = kindOf(mecha);
    const int general = countOf(kGeneralSlice);
    // General slices fill in for the kind's own. With 12 own, 5 general and 30 needed the bar
    // reads "17(+5)/30" and stands at 57 percent: the 5 in brackets is already part of the 17.
    const int total = (kind ? countOf(kGeneralSlice + kind) : 0) + general;
    caption.showText(mecha.name + text("STR_MECHA_SLICE"));
    // Ends the caption 10 left of the middle: a width of 80 puts its left edge at -90.
    caption->setPosition({-caption->getContentSize().width - 10, caption->getPosition().y});
    count->setVisible(true);
    count.showNumber(fmt::format("{}(+{})/{}", total, general, mecha.needDebris));
    // A mecha that needs no slices is full at once.
    const int percent =
        mecha.needDebris <= 0 ? 100 : std::min(100, static_cast<int>(std::lround(100.0 * total / mecha.needDebris)));
    bar->setPercent(percent);
    // Decided from the counts and not from the rounded percentage: 199 of 200 rounds to a full bar
    // but is still short.
    slicesShort_ = total < mecha.needDebris;
    // The glow is loaded the first time that an advance is possible. After that it stays on the
    // button and is merely shown or hidden.
    if (!slicesShort_ && !glow) {
        engine::Armature* armature = EffectFactory::load(kAdvanceFiles);
        armature->play("jinjieanniu_1");
        armature->setTag(kAdvanceGlowTag);
        // A widget's children count from its anchor, the centre here.
        armature->setPosition({0, 0});
        advance->addChild(armature);
        glow = armature;
    }
    if (glow) glow->setVisible(!slicesShort_);
    advance->setBright(!slicesShort_);
}

void MechaMainUI::showFigure(const ItemInfomation& mecha) {
    engine::Widget& stage = *layout_.image("mechaImg");
    // Clears the earlier figure and also the effects that effect() put on the same stage. An
    // effect meant to be seen must therefore be started after this call, as advanceHandleCallback
    // does.
    stage.removeAllChildren();
    // A name that does not pass leaves the stage empty; nothing is loaded for it.
    if (!engine::files::isPlainName(mecha.animationIndex)) return;
    // The animation is loaded first because the armature is then created by its name.
    PlayerFactory::shareInstance()->loadingEquipAnimation(mecha.animationIndex);
    engine::Armature* figure = engine::Armature::create(mecha.animationIndex);
    figure->play("idle_01_01");
    figure->setScale(1.5f);
    figure->setPosition({20, sitsLower(mecha) ? -100.0f : -70.0f});
    stage.addChild(figure);
}

// Pages ------------------------------------------------------------------------------------------------------------

void MechaMainUI::setCurPageType(MechaPageType page) {
    // Remembered even when no mecha is selected, so the next selection opens this page.
    page_ = page;
    const std::pair<const char*, MechaPageType> panels[] = {{"Panel_attribute", MechaPageType::Attributes},
                                                            {"Panel_skill", MechaPageType::Skills},
                                                            {"Panel_improve", MechaPageType::Improve},
                                                            {"Panel_intensify", MechaPageType::Intensify}};
    // In the same order as the panels above, since one index pairs a panel with its tab. The first
    // tab has a pair of pictures of its own, hence the test for index 0 below.
    const char* const tabs[] = {"attributeBtn", "skillBtn", "improveBtn", "intensifyBtn"};
    for (size_t i = 0; i < std::size(panels); ++i) {
        const bool shown = panels[i].second == page;
        layout_.widget(panels[i].first).setPresent(shown);
        const char* picture =
            i == 0 ? (shown ? "ui_btn_sele" : "ui_btn_normal") : (shown ? "ui_btn_sele01" : "ui_btn_normal01");
        const std::string path = fmt::format("wbk/ui/common/{}.png", picture);
        layout_.button(tabs[i])->loadTextures(path, path);
    }
    const ItemRef mecha = selected();
    // Without a mecha the panels and tabs still switch, but nothing is filled in and no request is
    // sent.
    if (!mecha) return;
    switch (page) {
        case MechaPageType::Attributes: return setMechaAttribute(*mecha);
        case MechaPageType::Skills: return setMechaSkill(*mecha);
        case MechaPageType::Improve: pendingTitanium_ = 0; return sendGrowthPanelMsg();
        case MechaPageType::Intensify: return sendUpgradePanelMsg();
    }
}

// shownMinus is taken off each figure, so that after an improvement the page shows the value
// before it beside the gain: a value of 540 with a gain of 20 reads 520 and "+20". Its entries
// follow the order of kBaseLines.
void MechaMainUI::showBaseValues(Layout page, const ItemInfomation& mecha, const std::array<int, 4>& shownMinus) {
    for (size_t i = 0; i < std::size(kBaseLines); ++i) {
        const ValueLine& line = kBaseLines[i];
        page.label(line.caption).show(line.text);
        // With what the intensify levels add, as the mecha's card shows it, so that an intensify shows its gain.
        const float value = ItemOfMechaUI::displayedBase(line.key, mecha.basePropertie, mecha.growthPropertie,
                                                         mecha.qualificationPropertie, mecha.level);
        showAfterCaption(page, line.caption, line.value, fmt::format("{:.0f}", value - shownMinus[i]), 8);
    }
}

void MechaMainUI::showAfterCaption(Layout page, const char* caption, const char* value, const std::string& figures,
                                   float gap) {
    LabelHandle label = page.label(caption);
    LabelHandle number = page.label(value);
    number.showNumber(figures);
    // The caption's left edge, whatever its anchor. At x 100 with anchor 0.5 and width 60 it is
    // 70, so a gap of 8 puts the figures at 138. Their anchor moves to the left edge so that
    // longer figures grow away from the caption.
    const float left = label->getPosition().x - label->getAnchorPoint().x * label->getContentSize().width;
    number->setAnchorPoint({0, number->getAnchorPoint().y});
    number->setPosition({left + label->getContentSize().width + gap, number->getPosition().y});
}

// Places each gain by the present width of its value, so showBaseValues must have written the
// values first.
void MechaMainUI::showGains(Layout page, const std::array<int, 4>& gains) {
    for (size_t i = 0; i < std::size(kBaseLines); ++i) {
        LabelHandle value = page.label(kBaseLines[i].value);
        LabelHandle added = value.label("addNum");
        added.showNumber(fmt::format("+{}", gains[i]));
        // A label's children count from its anchor, its left middle here.
        added->setPosition({value->getContentSize().width + 8, 0});
    }
}

void MechaMainUI::setMechaAttribute(const ItemInfomation& mecha) {
    const Layout page = layout_.widget("Panel_attribute");
    page.label("describe").show("STR_HINT_VIEW_DETAILS");
    page.label("describeInfo").show(mecha.descStringId);
    page.label("baseAttribute").show("STR_BASE_PROPERTY");
    showBaseValues(page, mecha);
    page.label("attackSpeed").show("STR_POPUP_ATTACK_SPEED");
    // The stored attack speed is divided by 1000 and shown with one decimal: 1500 reads "1.5". A
    // property that the mecha lacks reads as 0 in these rows.
    showAfterCaption(page, "attackSpeed", "attSpeedNum",
                     fmt::format("{:.1f}", valueOf(mecha.randomPropertie, PropertyKey::AttackSpeed) / 1000.0), 8);
    page.label("attackRange").show("STR_POPUP_ATTACK_RANGE");
    showAfterCaption(page, "attackRange", "attRangeNum",
                     std::to_string(valueOf(mecha.randomPropertie, PropertyKey::AttackDistance)), 8);
    page.label("moveSpeed").show("STR_POPUP_MOVE_SPEED");
    showAfterCaption(page, "moveSpeed", "moveSpeedNum",
                     std::to_string(valueOf(mecha.randomPropertie, PropertyKey::MoveSpeed)), 8);
    page.label("goalType").show("STR_POPUP_TARGET_TYPE");
    // The target type is compared as a whole string, so "0;1" matches neither of the single types
    // and has its own text.
    if (mecha.attackType == "0") page.label("goalTypeInfo").show("STR_POPUP_GROUND_UNITS");
    if (mecha.attackType == "1") page.label("goalTypeInfo").show("STR_POPUP_AIR_UNITS");
    if (mecha.attackType == "0;1") page.label("goalTypeInfo").show("STR_POPUP_GROUND_AIR_UNITS");
    // The targets follow their caption, as every figure above them does.
    LabelHandle caption = page.label("goalType");
    LabelHandle targets = page.label("goalTypeInfo");
    const float left = caption->getPosition().x - caption->getAnchorPoint().x * caption->getContentSize().width;
    targets->setAnchorPoint({0, targets->getAnchorPoint().y});
    targets->setPosition({left + caption->getContentSize().width + 8, targets->getPosition().y});
}

void MechaMainUI::setMechaSkill(const ItemInfomation& mecha) {
    const Layout page = layout_.widget("Panel_skill");
    std::vector<ItemRef> worn;
    for (const ItemRef& item : bag().getItemDeque()) {
        if (item && item->itemType == ItemKind::Equipment && item->isInDress) worn.push_back(item);
    }
    // The totals must be refilled before the table and the detail lines are read, as the skill
    // figures below are computed from both. They come from everything worn now, even when the
    // mecha on show is not.
    CommanderMechaUI::fillPropertyTotals(worn);
    const auto& table = bag().getPropertyData();
    // Taken by position, so this depends on the order in which fillPropertyTotals fills the table.
    const PropertyData& function = table[3];
    float attack = 0;
    for (const PropertyData& line : bag().getDetailData(mecha.attackType)) {
        // The attack line is recognised by its displayed name. If no line matches, attack stays 0.
        if (line.name == text("STR_POPUP_ATTACK")) attack = line.value + line.sum;
    }
    int n = 0;
    for (const auto& [key, skillId] : mecha.skillPropertie) {
        // The page has room for three skills.
        if (++n > kSkills) break;
        const SkillProperty skill =
            ItemData::getSkillProperty(bag().getSkillFromMap(skillId), function.value + function.sum, attack);
        const Layout item = page.widget(fmt::format("skillItem{}", n));
        item->setVisible(true);
        item.image("skillIcon")->loadTexture(fmt::format("wbk/ui/icon/skill/{}.png", skill.icon));
        item.image("skillIcon")->setTag(n - 1);
        item.label("skillName").showText(skill.name);
        LabelHandle effects = item.label("skillEffect");
        // Emptied before it is filled again, or the lines of the mecha shown before would remain
        // under the new ones.
        effects.showText("");
        effects->removeAllChildren();
        MechaSkillDetailUI::addEffectLines(*effects, skill);
        // The skill is captured by value, because the local one ends with this turn of the loop
        // and the tap comes later.
        item.image("skillIcon").onTap(Sound::Selected, [this, skill] { showSkillDetailUI(skill); });
    }
    // Hides the rows left over: with one skill n is 1, so rows 2 and 3 go. With more than three
    // the loop above stops at n = 4, and this one starts at 5 and does nothing.
    for (int hidden = n + 1; hidden <= kSkills; ++hidden)
        page.widget(fmt::format("skillItem{}", hidden))->setVisible(false);
}

// Requests ---------------------------------------------------------------------------------------------------------

void MechaMainUI::sendSelected(MessageId id, bool wait) {
    const ItemRef mecha = selected();
    if (!mecha) return;
    // Every mecha request carries the uuid alone; the classes differ only in name.
    VQNet::CGMechaUpgradeData request;
    request.set_itemuuid(mecha->itemUUID);
    send(id, request);
    // The handlers of the intensify, improve and advance replies stop this wait before they test
    // anything else, so that a refusal or a missing mecha does not leave it running.
    if (wait) MainScene::shareInstance()->startLoginLoading();
}

void MechaMainUI::intensifyTapped() {
    const ItemRef mecha = selected();
    if (!mecha) return;
    // The cap is tested before the costs, so that a mecha at level 25 gets that reason whatever
    // the last panel said. The two flags below come from the panel drawn last.
    if (mecha->level >= kMaxLevel) return showTip("STR_INDENSTIY_MAXLEVEL");
    if (intensifyShort_ || levelTooLow_) return showTip("STR_CANNOT_INTENSIFY_MECHA");
    sendIntensifyMsg();
}

void MechaMainUI::improveTapped() {
    const ItemRef mecha = selected();
    if (!mecha) return;
    // As for intensifying, the cap comes first: at growth 100 the tip names it and not a lack of
    // material.
    if (mecha->growth >= kMaxGrowth) return showTip("STR_MECHA_IS_HIGHEST_GROWTH");
    if (improveShort_) return showTip("STR_CANNOT_IMPROVE_MECHA");
    sendImproveMsg();
}

void MechaMainUI::blessTapped() {
    if (blessCount_ >= blessLimit_) return showTip("STR_BLESS_USEUP");
    // The stars are counted when the player confirms and not when the dialog opens, since the
    // balance may change in between.
    TipDialogUI* dialog = confirm("", Sound::Buy, [this] {
        const int64_t stars = UserData::shareInstance()->getStarNum();
        if (stars >= blessCost_) return sendBlessMsg();
        // Asks for the difference alone: a cost of 30 with 12 stars at hand is 18 short.
        LackStarStoneUI::open(*this, blessCost_ - stars, [this] {
            // The store opens over the base, in place of this screen.
            GameUI* host = host_;
            if (!host) return;
            if (GameMainUI* hud = host->getGameMainUI()) hud->staraddCallback(nullptr, engine::TouchEvent::Released);
            host->closeMechaMainUI();
        });
    });
    if (!dialog) return;
    // The index lists after the pieces refer to their positions: 1 is the picture, 2, 4 and 7 are
    // the cost, the rate and the count. Adding or moving a piece means adjusting them. The rate is
    // a fraction, so 0.05 reads "5%".
    dialog->setContent(
        {text("STR_INFO_ACCOUNT_COST"), "wbk/ui/common/ui_icon_starstone.png", std::to_string(blessCost_),
         text("STR_UPGRADE"), fmt::format("{:.0f}%", fixRate_ * 100), text("STR_DOCTOR_SUCCESS_RATE"),
         text("STR_CUR_BLESS_TIMES"), fmt::format("{}/{}", blessCount_, blessLimit_)},
        {1}, {2, 4, 7}, {6});
}

void MechaMainUI::advanceBtnClk() {
    const ItemRef mecha = selected();
    if (!mecha) return;
    if (mecha->quality >= kHighestQuality) return showTip("STR_MECHA_IS_HIGHEST_QUALITY");
    if (slicesShort_) return showTip("STR_MECHA_SLICE_NOT_ENOUGH");
    sendSelected(MessageId::MechaAdvance, true);
}

// Replies ----------------------------------------------------------------------------------------------------------

void MechaMainUI::showMaterial(Layout page, int templateId, int needed, int titaniumNeeded, bool& short_) {
    const int owned = countOf(templateId);
    // Takes off a payment that the commander's properties may not show yet. With 1000 owned and a
    // price of 300, the first panel reads 1000/300; the panel in the intensify reply then reads
    // 700 while the property still says 1000.
    const int titanium = own(PropertyKey::Titanium) - pendingTitanium_;
    // Template id 0 means that no material is asked for, so its four controls are hidden and
    // titanium alone is left on view.
    page.image("crystalImg")->setVisible(templateId != 0);
    page.label("crystalNum")->setVisible(templateId != 0);
    page.label("MaterialName")->setVisible(templateId != 0);
    page.label("OwnedNeeded")->setVisible(templateId != 0);
    // A material that the bag lacks is still pictured and named, from the templates.
    ItemRef material = templateId ? bag().getItemWithTemplateID(templateId) : nullptr;
    if (!material && templateId)
        material = GameData::shareInstance()->getTemplateItemData()->getCellWithTemplateID(templateId);
    if (material) {
        page.image("crystalImg")->loadTexture(ItemData::getItemIconPath(material->icon, material->itemType));
        // A record without a name of its own is named through its string id.
        page.label("MaterialName").showText(material->name.empty() ? text(material->nameStringId) : material->name);
    }
    page.label("TaiName").show("STR_TITANIUM_ALLOY");
    // Red on the page's blue reads only with a dark edge.
    for (const char* figure : {"crystalNum", "taiNum"}) page.label(figure)->setOutline({0, 0, 0}, 1);
    page.label("crystalNum").showNumber(fmt::format("{}/{}", owned, needed));
    page.label("crystalNum")->setColor(owned < needed ? kRed : kWhite);
    page.label("taiNum").showNumber(fmt::format("{}/{}", titanium, titaniumNeeded));
    page.label("taiNum")->setColor(titanium < titaniumNeeded ? kRed : kWhite);
    // Written through the reference, so each page keeps its own flag: intensifyShort_ or
    // improveShort_. Having exactly the amount needed is enough.
    short_ = owned < needed || titanium < titaniumNeeded;
    // Remembered as the amount that the next intensify or improvement will pay. It is set after
    // the figures above have used the earlier amount.
    pendingTitanium_ = titaniumNeeded;
}

void MechaMainUI::upgradePanelHandleCallback(const VQNet::GCMechaUpgradePanelData& panel) {
    // This panel answers the opening of the page and follows no payment, so the titanium is shown
    // as the properties have it.
    pendingTitanium_ = 0;
    setMechaIntensify(panel);
}

void MechaMainUI::setMechaIntensify(const VQNet::GCMechaUpgradePanelData& panel) {
    const ItemRef mecha = selected();
    if (!mecha) return;
    const Layout page = layout_.widget("Panel_intensify");
    page.label("baseAttribute").show("STR_MECHA_BASE_ATTRIBUTE");
    showBaseValues(page, *mecha);
    // Must follow showBaseValues, whose figures fix where the gains stand.
    showGains(page, {panel.hp(), panel.defense(), panel.attack(), panel.mp()});
    page.label("intensifyRequire").show("STR_INDENSTIY_NEED");
    page.label("requireLevel").show("STR_COMMANDER_LEVEL");
    LabelHandle level = page.label("requireLevelNum");
    // Beside its caption in every language.
    showAfterCaption(page, "requireLevel", "requireLevelNum", std::to_string(panel.commanderlevel()), 8);
    // A commander exactly at the required level may intensify.
    levelTooLow_ = own(PropertyKey::CommanderLevel) < panel.commanderlevel();
    level->setColor(levelTooLow_ ? kRed : kYellow);
    page.button("intensifyButton").show("STR_BUTTON_STRENGTHENING");
    showMaterial(page, panel.item().key(), panel.item().value(), panel.ti(), intensifyShort_);
    // As Advance: the button still answers a tap with the reason, but looks pressable only while it would intensify.
    page.button("intensifyButton")->setBright(!intensifyShort_ && !levelTooLow_);
}

void MechaMainUI::intensifyHandleCallback(const VQNet::GCMechaUpgradeData& reply) {
    MainScene::shareInstance()->stopLoginLoading();
    const ItemRef mecha = selected();
    // A refused intensify leaves the page and its effects as they were.
    if (!reply.issuccess() || !mecha) return;
    // The new level is read from the bag and not from the reply, so the bag's record must be up to
    // date before this handler runs.
    layout_.widget("LevelPanel").label("levelNum").showNumber(mecha->level);
    // Going through showHeadLevel also fits the plate again, which matters when "+9" becomes
    // "+10".
    if (selectedIndex_ < static_cast<int>(icons_.size()))
        showHeadLevel(icons_[static_cast<size_t>(selectedIndex_)].label("levelNum"), mecha->level);
    // The titanium just paid is still counted until the properties arrive.
    setMechaIntensify(reply.panel());
    playIntensifyEffect();
}

void MechaMainUI::growthPanelHandleCallback(const VQNet::GCMechaGrowthPanelData& panel) {
    pendingTitanium_ = 0;
    // The share shown for blessings counts those made since the page was filled on opening or
    // since the last improvement.
    blessBonus_ = 0;
    setMechaImprove(panel, false, false);
}

// Draws the improve page for three cases. On opening both flags are false. After an improvement
// the base values are left to setMechaImproveAfter, which takes the gains off them. After a
// blessing the added rate is shown and the titanium is written again.
void MechaMainUI::setMechaImprove(const VQNet::GCMechaGrowthPanelData& panel, bool afterImprove, bool afterBless) {
    const ItemRef mecha = selected();
    if (!mecha) return;
    // These four are kept for blessTapped, which builds its dialog and checks the limit from them.
    blessCount_ = panel.blesscount();
    blessCost_ = panel.blesscost();
    blessLimit_ = panel.blesslimit();
    fixRate_ = panel.fixrate();
    const Layout page = layout_.widget("Panel_improve");
    page.label("growthInfo1").show("STR_GROWTH_PROMOTE");
    page.label("growthInfo2").show("STR_MECHA_IMPROVE_TIPS");
    page.label("baseAttribute").show("STR_ATTRIBUTE_ADD");
    page.label("improveRequire").show("STR_MECHA_IMPROVE_COST");
    page.label("successRate").show("STR_DOCTOR_SUCCESS_RATE");
    page.button("blessBtn").show("STR_BLESS");
    page.button("improveButton").show("STR_DOCTOR_IMPROVE_IMPROVE");
    if (!afterImprove) showBaseValues(page, *mecha);
    // Clears the gains of an earlier improvement, which would otherwise stay beside the values.
    for (const ValueLine& line : kBaseLines) page.label(line.value).label("addNum").showText("");
    std::string rate = fmt::format("{:.0f}%", panel.successrate() * 100);
    std::string added;
    if (afterBless) {
        // The share grows by one step with each blessing: two at 0.05 read "(+10%)". With a rate
        // of 0.98 and a step of 0.05 the sum is 1.03, so the rate reads "100%" and not "98%".
        blessBonus_ += panel.fixrate();
        // The rate shows as certain once one more blessing would take it past certainty.
        if (panel.successrate() + panel.fixrate() > 1) rate = "100%";
        added = fmt::format("(+{:.0f}%)", blessBonus_ * 100);
    }
    // The rate follows its caption as every figure of the page does, and the blessings' share follows the rate.
    showAfterCaption(page, "successRate", "rateBase", rate, 8);
    // Comes after the line before it, because it is placed by the position and width that
    // "rateBase" has just been given.
    showAfterCaption(page, "rateBase", "rateAdd", added, 6);
    page.bar("LoadingBarBack")->setPercent(0);
    page.bar("LoadingBarFront")->setPercent(mecha->growth);
    page.label("growthNum").showNumber(mecha->growth);
    page.label("growthAdd").showText("");
    showMaterial(page, panel.item().key(), panel.item().value(), panel.ti(), improveShort_);
    // showMaterial has taken off the price remembered from the panel before, though a blessing
    // costs stars and no titanium. With 500 owned and a price of 200 it would read 300/200; this
    // puts back 500/200 and decides the shortage again from the full amount.
    if (afterBless) {
        // After a blessing the titanium stands as it is.
        const int titanium = own(PropertyKey::Titanium);
        page.label("taiNum").showNumber(fmt::format("{}/{}", titanium, panel.ti()));
        page.label("taiNum")->setColor(titanium < panel.ti() ? kRed : kWhite);
        improveShort_ = countOf(panel.item().key()) < panel.item().value() || titanium < panel.ti();
    }
    page.button("improveButton")->setBright(!improveShort_);
}

void MechaMainUI::blessHandleCallback(const VQNet::GCMechaBlessData& reply) {
    // A refused blessing changes nothing on the page.
    if (reply.issuccess()) setMechaImprove(reply.panel(), false, true);
}

void MechaMainUI::improveHandleCallback(const VQNet::GCMechaImproveData& reply) {
    MainScene::shareInstance()->stopLoginLoading();
    const ItemRef mecha = selected();
    if (!mecha) return;
    layout_.widget("LevelPanel").label("growthNum").showNumber(mecha->growth);
    // Kept until the effect has finished, when playImproveEffect opens the popup with it. A failed
    // improvement takes this same path, as the reply carries an outcome and not a success flag.
    lastOutcome_ = reply.stats();
    blessBonus_ = 0;
    // The order matters: this call clears the gains and sets the bars to the present growth, and
    // the next one writes the gains and the earlier growth over that. Reversed, the result would
    // be wiped at once.
    setMechaImprove(reply.panel(), true, false);
    setMechaImproveAfter(reply);
}

/// The improve page shows what this improvement added, from the growth before it.
void MechaMainUI::setMechaImproveAfter(const VQNet::GCMechaImproveData& reply) {
    const ItemRef mecha = selected();
    if (!mecha) return;
    const Layout page = layout_.widget("Panel_improve");
    const std::array<int, 4> gains{reply.hp(), reply.defense(), reply.attack(), reply.mp()};
    showBaseValues(page, *mecha, gains);
    showGains(page, gains);
    // The back bar shows the new growth and the front bar the old one, so the difference stands
    // out between their ends. With a growth of 47 after a gain of 5, they stand at 47 and 42, and
    // the label reads 42 with "+5" beside it.
    page.bar("LoadingBarBack")->setPercent(mecha->growth);
    page.bar("LoadingBarFront")->setPercent(mecha->growth - reply.growth());
    LabelHandle growth = page.label("growthNum");
    growth.showNumber(mecha->growth - reply.growth());
    LabelHandle added = page.label("growthAdd");
    added.showNumber(fmt::format("+{}", reply.growth()));
    // The right edge of the growth figure: at x 200 with anchor 0.5 and width 40 it is 220, so the
    // gain starts at 225.
    const float end = growth->getPosition().x + (1 - growth->getAnchorPoint().x) * growth->getContentSize().width;
    added->setAnchorPoint({0, added->getAnchorPoint().y});
    added->setPosition({end + 5, added->getPosition().y});
    playImproveEffect();
}

void MechaMainUI::advanceHandleCallback(const VQNet::GCMechaAdvanceData& reply) {
    MainScene::shareInstance()->stopLoginLoading();
    const ItemRef mecha = selected();
    if (!reply.issuccess() || !mecha) return;
    // The head in the list takes the frame of the new quality.
    if (selectedIndex_ < static_cast<int>(icons_.size()))
        icons_[static_cast<size_t>(selectedIndex_)].image("QualityFrame")->loadTexture(headFrame(mecha->quality));
    // Has to come before the effect: it redraws the figure, which empties the stage, and an effect
    // started earlier would be removed with it. It also brings the slices, the name's quality and
    // the current page up to date.
    setSelectedMecha(*mecha);
    effect(kAdvanceEffectTag, kAdvanceFiles, {12, -10})->play("jinjiejineng_1", engine::Loop::Once);
}

// Effects ----------------------------------------------------------------------------------------------------------

engine::Armature* MechaMainUI::effect(int tag, std::string_view file, engine::Vec2 position) {
    engine::Widget& stage = *layout_.image("mechaImg");
    // An armature already on the stage is shown again and returned as it is. The file and the
    // position count only when it is first made, so a tag must go with the same file at every
    // call.
    if (auto* existing = dynamic_cast<engine::Armature*>(stage.getChildByTag(tag))) {
        existing->setVisible(true);
        return existing;
    }
    engine::Armature* armature = EffectFactory::load(file);
    armature->setTag(tag);
    armature->setPosition(position);
    stage.addChild(armature, 5);
    return armature;
}

void MechaMainUI::playIntensifyEffect() {
    engine::Armature* centre = effect(kIntensifyEffectTag, kEffectFiles, {6, -17});
    // The side effects are hidden when the centre one completes. They stay on the stage, and
    // effect() makes them visible again the next time.
    centre->setMovementListener([this](engine::MovementEvent event, const std::string&) {
        if (event != engine::MovementEvent::Complete) return;
        for (const int tag : {kLeftEffectTag, kRightEffectTag}) {
            if (engine::Node* side = layout_.image("mechaImg")->getChildByTag(tag)) side->setVisible(false);
        }
    });
    centre->play("jijiaxitongqianghua_3", engine::Loop::Once);
    effect(kLeftEffectTag, kEffectFiles, {-130, -27})->play("jijiaxitongqianghua_1", engine::Loop::Once);
    effect(kRightEffectTag, kEffectFiles, {146, -25})->play("jijiaxitongqianghua_2", engine::Loop::Once);
}

void MechaMainUI::playImproveEffect() {
    // Its own armature, so that an advance's effect cannot stand in for it and leave the result unshown.
    engine::Armature* centre = effect(kImproveEffectTag, kEffectFiles, {6, -17});
    // Also hides the side effects, which it shares with the intensify effect, and then opens the
    // result.
    centre->setMovementListener([this](engine::MovementEvent event, const std::string&) {
        if (event != engine::MovementEvent::Complete) return;
        for (const int tag : {kLeftEffectTag, kRightEffectTag}) {
            if (engine::Node* side = layout_.image("mechaImg")->getChildByTag(tag)) side->setVisible(false);
        }
        // The player may have changed the page while the effect ran; the result is then not shown
        // over another page.
        if (page_ == MechaPageType::Improve) showImproveResult(lastOutcome_);
    });
    centre->play("jijiaxitonggaijin_1", engine::Loop::Once);
    effect(kLeftEffectTag, kEffectFiles, {-130, -27})->play("jijiaxitongqianghua_1", engine::Loop::Once);
    effect(kRightEffectTag, kEffectFiles, {146, -25})->play("jijiaxitongqianghua_2", engine::Loop::Once);
}

void MechaMainUI::showSkillDetailUI(const SkillProperty& skill) {
    // While one popup is up a further tap is ignored, so popups do not pile up.
    if (skillDetail_) return;
    MechaSkillDetailUI* popup = MechaSkillDetailUI::create();
    popup->loadSkillData(skill);
    // The popup is removed through the member, which is tested first, so a call after it has gone
    // does nothing.
    popup->setRemoveCallback([this] {
        if (skillDetail_) skillDetail_->removeFromParent();
    });
    addChild(popup, 20);
    skillDetail_ = popup;
}

void MechaMainUI::showImproveResult(int outcome) {
    if (resultPopup_) return;
    MechaImproveResultUI* popup = MechaImproveResultUI::create();
    // The outcome comes straight from the reply; one outside the three known results leaves the
    // popup's texts as the layout has them.
    popup->setResultType(outcome);
    popup->setRemoveCallback([this] {
        if (resultPopup_) resultPopup_->removeFromParent();
    });
    addChild(popup, 20);
    resultPopup_ = popup;
}
