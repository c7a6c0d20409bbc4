/*
 * Runs the commander's equipment screen: the worn pieces and their stones, the property totals,
 * the bag's grid, the mecha's skills and the intensify panel. The bag's item list is split into
 * worn and unworn equipment, and that split has to be made again whenever a piece is put on or
 * taken off, before anything is redrawn. Changes go out as requests whose reply handlers are
 * registered first; the replies update the items and then refill the panels. The layout has to be
 * loaded before the buttons are set up or a panel is filled. Cards lie over the screen and are
 * held by weak references, which also tell whether one is already open.
 */
#include "ui/army/CommanderMechaUI.h"

#include <fmt/format.h>

#include <initializer_list>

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
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "net/data/Item.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/item/CommonExplainUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipCompareUI.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/item/ItemOfMechaUI.h"
#include "ui/widget/DescribeWidget.h"
#include "ui/widget/MoreMarks.h"
#include "util/Chance.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

// Pieces and empty cells must both use this column count, or the two would not fit together in one
// grid.
constexpr int kColumns = 3;
/// The largest side of a piece's icon in the equipment grid.
constexpr float kGridIconSize = 80;
// Z order of cards and popups among the children of this screen, so that they are drawn over those
// with a lower order.
constexpr int kCardsOver = 30;
// The figure and the glow are both children of the stage, so their tags must differ: showStage
// removes whatever carries the figure's tag and must leave the glow alone.
constexpr int kFigureTag = 0;
constexpr int kStageEffectTag = 1;
// Marks the hidden effect that setMainButton adds to each slot's button, so that playPutOnEffects
// can find it there.
constexpr int kPutOnEffectTag = 60;
// At this level the intensify button disappears and intensifyButtonCallback refuses to send.
constexpr int kMaxIntensifyLevel = 25;
constexpr float kLineGap = 3;
constexpr const char* kPanelEffect = "UI_MechaPanel_01";
constexpr const char* kFusionEffect = "UI_Spar_fusion_01";
constexpr engine::Color kSkillLineColor{82, 207, 18};
// Sizes the socket names of a slot and also ends the split in socketsOf, so an index into that
// list always fits the array of names.
constexpr int kSockets = 3;
constexpr engine::Color kValueColor{15, 222, 248};
constexpr engine::Color kAddedColor{101, 213, 8};
constexpr engine::Color kShortColor{255, 0, 0};
constexpr engine::Color kYellow{255, 255, 0};

/// A slot's widgets, by the `itemDetailType` that it holds.
struct Slot {
    int detailType;
    const char* image;
    const char* button;
    // All null for the mecha, which has no sockets; a loop over them must check for null or leave
    // the mecha out first.
    std::array<const char*, kSockets> sockets;
    const char* empty;
    // A movement of the kPanelEffect armature, played once when the slot has just been filled.
    const char* putOnMovement;
};

// Slots are found by detailType and not by position, so the order of the rows is free. An item
// whose detail type has no row here is passed over.
constexpr Slot kSlots[] = {
    {1,
     "equipThree",
     "EquopButtonThree",
     {"ThreeSpar0", "ThreeSpar1", "ThreeSpar2"},
     "ui_pic_zhub.png",
     "ui_mechapanel_01_02"},
    {2,
     "equipFive",
     "EquipButtonFive",
     {"FiveSpar0", "FiveSpar1", "FiveSpar2"},
     "ui_pic_zhub.png",
     "ui_mechapanel_01_02"},
    {3, "equipOne", "EquopButtonOne", {"OneStar0", "OneStar1", "OneStar2"}, "ui_pic_zhub.png", "ui_mechapanel_01_02"},
    {4,
     "equipFour",
     "EquopButtonFour",
     {"FourStar0", "FourStar1", "FourStar2"},
     "ui_pic_zhub.png",
     "ui_mechapanel_01_02"},
    {5, "equipTwo", "EquopButtonTwo", {nullptr, nullptr, nullptr}, "ui_pic_jijia.png", "ui_mechapanel_01_03"},
};

/// The four lines of the intensify panel, in order.
constexpr std::array<std::pair<int, const char*>, 4> kIntensifyLines{{
    {PropertyKey::Life, "STR_POPUP_LIFE"},
    {PropertyKey::Attack, "STR_POPUP_ATTACK"},
    {PropertyKey::Shield, "STR_BUTTON_SHIELD"},
    {PropertyKey::Function, "STR_BUTTON_FUNCTION"},
}};

// Each tab has a titled button and a second button as its hit area. Both get the same handler, but
// only the first gets the title and the picture that shows the selection.
struct TabButtons {
    CommanderMechaUI::Tab tab;
    const char* button;
    const char* hitArea;
    const char* title;
};

constexpr TabButtons kTabs[] = {
    {CommanderMechaUI::Tab::Detail, "DetailButton", "Button_1004", "STR_HINT_VIEW_DETAILS"},
    {CommanderMechaUI::Tab::Equip, "EquipButton", "Button_1005", "STR_BUTTON_EQUIP"},
    {CommanderMechaUI::Tab::Intensify, "IntensifyButton", "Button_1006", "STR_BUTTON_STRENGTHENING"},
    {CommanderMechaUI::Tab::Skill, "SkillButton", "Button_1007", "STR_BUTTON_SKILL"},
};

// Indexed by the type minus 1. Callers check that the type lies between 1 and 4 before they read
// an entry.
const char* const kArmourIcons[] = {"ui_icon_qingjia", "ui_icon_hujia", "ui_icon_jixie", "ui_icon_hejin"};
const char* const kWeaponIcons[] = {"ui_icon_penjian", "ui_icon_bazha", "ui_icon_zhendang", "ui_icon_maichong"};

bool english() {
    return UserData::shareInstance()->getLanguageAllType() == 1;
}

/// A picture of the common folder with words on it, in the chosen language.
std::string wordPicture(std::string_view name) {
    // With language type 1, "ui_pic_wenzi.png" becomes "wbk/ui/common/english/ui_pic_wenzi.png";
    // with any other type the "english/" part is left out.
    return fmt::format("wbk/ui/common/{}{}", english() ? "english/" : "", name);
}

// Dereferences the item data without a check, so the game data must hold it before this screen is
// created.
ItemData& bag() {
    return *GameData::shareInstance()->getAllItemData();
}

// Reads the player's own data, such as level, titanium and fight mark. Without that data the value
// is 0, so level checks then fail instead of crashing.
int own(int key) {
    const HumanData* own = GameData::shareInstance()->getHumanData();
    return own ? own->getPropertyValues(key) : 0;
}

// Reads the commander's data, a separate store from the one that `own` reads: armour and weapon
// type and the commander's bonuses come from here.
int commander(int key) {
    const HumanData* commander = GameData::shareInstance()->getCommanderHumanData();
    return commander ? commander->getPropertyValues(key) : 0;
}

// A key that is not in the map counts as 0, so callers cannot tell an absent property from one of
// value 0.
int valueOf(const std::map<int, int>& properties, int key) {
    const auto found = properties.find(key);
    return found == properties.end() ? 0 : found->second;
}

std::string equipIcon(const ItemInfomation& item) {
    return fmt::format("wbk/ui/icon/item/equip/{}.png", item.icon);
}

/// The stone uuids of the sockets; a socket without a stone is an empty entry. Only three sockets exist.
std::vector<std::string> socketsOf(const std::string& stones) {
    // Empty entries are kept because the position is the socket: "a;;b" gives "a", "" and "b", so
    // "b" stays in the third socket. An empty string gives no entries at all, and "a;b;c;d" stops
    // after "c".
    std::vector<std::string> sockets;
    if (stones.empty()) return sockets;
    size_t start = 0;
    while (sockets.size() < kSockets) {
        const size_t end = stones.find(';', start);
        sockets.push_back(stones.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return sockets;
}

std::string frameOf(int quality, bool mecha) {
    const char* names[] = {"ui_pic_kuang_white", "ui_pic_kuang_white",  "ui_pic_kuang_green",
                           "ui_pic_kuang",       "ui_pic_kuang_purple", "ui_pic_kuang_yellow"};
    // Clamping keeps the index inside the table: a quality below 0 gets the white frame and one
    // above 5 the yellow. Quality 2 of a mecha gives "wbk/ui/common/ui_pic_kuang_green01.png".
    const char* name = names[std::clamp(quality, 0, 5)];
    return fmt::format("wbk/ui/common/{}{}.png", name, mecha ? "01" : "");
}

engine::Color qualityColour(int quality) {
    constexpr engine::Color colours[] = {{255, 255, 255}, {255, 255, 255}, {124, 252, 0},
                                         {15, 222, 248},  {187, 103, 210}, {253, 250, 8}};
    // Clamped as in frameOf, so that a quality out of range gets the colour of the nearest one in
    // range.
    return colours[std::clamp(quality, 0, 5)];
}

// Places the label by its lower left corner and hands it to the parent. The returned label lets
// callers measure its width, so that the next label can start where this one ends, or change its
// anchor afterwards.
engine::Label* addLabel(engine::Node& parent, std::string_view content, const char* font, engine::Color colour, float x,
                        float y, float size = 15) {
    engine::Label* label = engine::Label::create(content, font, size);
    label->setAnchorPoint({0, 0});
    label->setColor(colour);
    label->setPosition({x, y});
    parent.addChild(label);
    return label;
}

/// The intensify panel's lines of a mecha: its base values with what its level adds.
std::vector<PropertyData> getPropertyData(const ItemInfomation& mecha) {
    std::vector<PropertyData> lines;
    for (const auto& [key, name] : kIntensifyLines) {
        // Growth and qualification are both in thousandths, and dividing by 1000.0 keeps the
        // fraction. Growth 10000 and qualification 1000 give a step of 10; with base 100 and level
        // 10 the line shows 100 + 10 * 10 * 0.4 = 140, and the next level adds 4.
        const double step =
            valueOf(mecha.growthPropertie, key) / 1000.0 * valueOf(mecha.qualificationPropertie, key) / 1000.0;
        PropertyData line;
        line.name = text(name);
        line.value = static_cast<float>(valueOf(mecha.basePropertie, key) + mecha.level * step * 0.4);
        line.sum = static_cast<float>(step * 0.4);
        lines.push_back(line);
    }
    return lines;
}

/// Gives a card's action button the sound of what it does here: putting on or taking off.
void setActionSound(BaseUI& card, const char* button, Sound sound, std::function<void()> handler) {
    // Puts the listener on the button once more, with the sound added, so callers do this after
    // the card's own setOneButton or setButton and pass the same handler. Children of the touch
    // group that are not widgets are passed over.
    for (engine::Node* child : card.getTouchGroup()->getChildren()) {
        if (auto* root = dynamic_cast<engine::Widget*>(child)) Layout(root).button(button).onTap(sound, handler);
    }
}

std::string targetText(int type) {
    // A number outside 1 to 3 gives an empty text.
    switch (type) {
        case 1: return text("STR_POPUP_GROUND_UNITS");
        case 2: return text("STR_POPUP_AIR_UNITS");
        case 3: return text("STR_POPUP_GROUND_AIR_UNITS");
        default: return {};
    }
}

// Sets labels side by side, `gap` apart, their run centred on `centreX`, whatever each label's anchor.
void centreRun(std::initializer_list<LabelHandle> labels, float centreX, float gap) {
    // Starting at minus one gap leaves one gap fewer than there are labels. Widths 30, 10 and 40
    // with gap 1 total 82; centred on 100 the run starts at 59, and the labels' left edges stand
    // at 59, 90 and 101.
    float total = -gap;
    for (const LabelHandle& label : labels) total += label->getContentSize().width + gap;
    float left = centreX - total / 2;
    for (const LabelHandle& label : labels) {
        const float width = label->getContentSize().width;
        // A label's position is that of its anchor point, so the anchor's share of the width is
        // added to the left edge: a label 30 wide, anchored at its middle, with its left edge at
        // 59 is placed at 74.
        label->setPositionX(left + width * label->getAnchorPoint().x);
        left += width + gap;
    }
}

}  // namespace

// Fills the item lists but sets up no widget, since layout_ is loaded only by initData.
bool CommanderMechaUI::init() {
    makeModal();
    dimBackground();
    setItemDeque();
    return true;
}

// Splits the bag by isInDress and keeps only equipment. It must run again after a piece's
// isInDress changes, or the slots and the grid would show the earlier state. Null records are
// dropped here, so users of both lists can dereference the entries. The order is that of the bag.
void CommanderMechaUI::setItemDeque() {
    worn_.clear();
    bagEquipment_.clear();
    for (const ItemRef& item : bag().getItemDeque()) {
        if (!item || item->itemType != ItemKind::Equipment) continue;
        (item->isInDress ? worn_ : bagEquipment_).push_back(item);
    }
}

// Returns the first worn piece of that detail type, or null when the slot is empty.
ItemRef CommanderMechaUI::wornIn(int slot) const {
    for (const ItemRef& item : worn_) {
        if (item->itemDetailType == slot) return item;
    }
    return nullptr;
}

// Comes before setMainButton and setCommanderPanel, which look their widgets up in layout_.
void CommanderMechaUI::initData() {
    layout_ = loadFitted("wbk/ui/ui_commanderUI.json");
    ImageHandle stage = layout_.image("ImageView_866");
    engine::Armature* glow = EffectFactory::load(kPanelEffect);
    glow->play("ui_mechapanel_01_01");
    glow->setPosition({10, 40});
    glow->setTag(kStageEffectTag);
    stage->addChild(glow);
    // Automatic dressing belongs to the Equip tab, and selectTab shows the button there.
    layout_.button("DressButton").setActive(false);
    layout_.image("SynthBg")->loadTexture(wordPicture("ui_pic_wenzi.png"));
    // The backdrop covers the whole window, whatever its shape.
    ImageHandle backdrop = layout_.image("Bg");
    const engine::Size size = backdrop->getContentSize();
    // A picture without a size would make the divisions below divide by zero.
    if (size.width > 0 && size.height > 0) {
        const float sx = getTargetSize().width / size.width;
        const float sy = getTargetSize().height / size.height;
        // The larger factor serves both directions, so the picture keeps its shape and spills over
        // one side rather than leaving a gap. A backdrop of 960 by 640 in a window of 1136 by 640
        // is scaled by about 1.18. One that already covers the window is not made smaller.
        if (sx > 1 || sy > 1) backdrop->setScale(std::max(sx, sy));
    }
}

// Connects the tabs and the close buttons once, after the layout is loaded, and prepares the
// effects that later calls only play.
void CommanderMechaUI::setMainButton() {
    for (const TabButtons& each : kTabs) {
        for (const char* name : {each.button, each.hitArea}) {
            ButtonHandle button = layout_.button(name);
            // Comparing the pointers is enough to tell the two apart, because `name` runs over the
            // very pointers stored in the row.
            if (name == each.button) button.show(each.title);
            const Tab tab = each.tab;
            // The handler copies the tab, since the loop's variables are gone when the tap comes.
            button.onTap(Sound::Tab, [this, tab] {
                if (tab == Tab::Detail) detailCallback();
                if (tab == Tab::Equip) equipCallback();
                if (tab == Tab::Skill) skillCallback();
            });
        }
    }
    // No tab opens the intensify panel; the Skill tab takes its place while a mecha is worn.
    layout_.button("IntensifyButton").setActive(false);
    layout_.button("Button_1006").setActive(false);
    layout_.button("SkillButton").setActive(wornMecha() != nullptr);
    layout_.button("Button_1007").setActive(wornMecha() != nullptr);
    // Only x is taken over, so each Skill widget keeps its own height while it moves to the column
    // of the hidden intensify button.
    for (const auto& [skill, intensify] :
         {std::pair{"SkillButton", "IntensifyButton"}, {"Button_1007", "Button_1006"}}) {
        ButtonHandle moved = layout_.button(skill);
        moved->setPosition({layout_.button(intensify)->getPosition().x, moved->getPosition().y});
    }
    for (const Slot& slot : kSlots) {
        // Every slot gets its own armature, hidden until playPutOnEffects shows it. It is a child
        // of the slot's button, so it stays with that button.
        engine::Armature* effect = EffectFactory::load(kPanelEffect);
        effect->setVisible(false);
        effect->setTag(kPutOnEffectTag);
        layout_.button(slot.button)->addChild(effect);
    }
    // The intensify button is named after the mecha that it intensifies.
    okButton_ = layout_.button("OkButton");
    okButton_.setActive(false);
    // Touch stays off until the reply to the intensify panel's request turns it on.
    layout_.button("detailBtn")->setTouchEnabled(false);
    addFusionEffects();
    for (const char* name : {"DeleteButton", "Button_781"}) {
        // A host closes the layer itself; only without one does the screen remove itself.
        layout_.button(name).onTap(Sound::Close, [this] {
            if (host_) return host_->closeCommanderMechaLayer();
            removeFromParent();
        });
    }
    // Selects the Detail tab without filling it: the property list is built by detailCallback.
    selectTab(Tab::Detail);
}

// Changes only what is shown, so callers fill the panel themselves. Every panel is set on every
// call, which leaves exactly the chosen one present, and a hidden panel takes no taps.
void CommanderMechaUI::selectTab(Tab tab) {
    tab_ = tab;
    for (const TabButtons& each : kTabs) {
        ButtonHandle button = layout_.button(each.button);
        const bool selected = each.tab == tab;
        const char* picture =
            selected ? "wbk/ui/common/ui_btn_green_selected_main.png" : "wbk/ui/common/ui_btn_blue_selected_main.png";
        button->loadTextures(picture, picture);
        button->setTitleColor(selected ? engine::Color{255, 255, 255} : kValueColor);
    }
    layout_.widget("DetailPanel").setPresent(tab == Tab::Detail);
    layout_.widget("EquipPanel").setPresent(tab == Tab::Equip);
    layout_.widget("SkillPanel").setPresent(tab == Tab::Skill);
    layout_.widget("IntensifyPanel").setPresent(tab == Tab::Intensify);
    layout_.button("DressButton").setActive(tab == Tab::Equip);
    // The intensify button and its detail button are turned off on leaving that tab. They are not
    // turned on here, because whether the button may show depends on the mecha's level, which
    // mechaIntensifyHandleCallback learns.
    if (tab != Tab::Intensify) {
        okButton_.setActive(false);
        layout_.button("detailBtn")->setTouchEnabled(false);
    }
}

// The commander panel ----------------------------------------------------------------------------------------------

void CommanderMechaUI::setCommanderPanel() {
    layout_.label("LevelLabel")->setFontName(FontName::getEnglishFont());
    layout_.label("LevelNumber").showNumber(own(PropertyKey::CommanderLevel));
    const int progress = own(PropertyKey::CommanderExp);
    // A target of 0 counts as 1, for the bar and for the figure shown.
    const int stored = own(PropertyKey::CommanderExpNeeded);
    // The 1 in place of 0 also keeps the division for the bar's width from dividing by zero.
    const int target = stored == 0 ? 1 : stored;
    ImageHandle bar = layout_.image("HpTopLoading");
    const engine::Size size = bar->getContentSize();
    // A target of -1 means that there is no further amount to reach: the bar is drawn whole, and
    // Label_42 shows the progress in place of the pair of current and needed figures.
    const bool full = target == -1;
    layout_.label("CurrentHp")->setVisible(!full);
    layout_.label("MaxHp")->setVisible(!full);
    layout_.label("Label_42")->setVisible(full);
    if (full) {
        bar->setTextureRect(engine::Rect({0, 0}, size));
        layout_.label("Label_42").showNumber(progress);
    } else {
        if (target >= progress) {
            // The bar is cut from its picture rather than stretched. Progress 30 of 120 on a bar
            // 200 wide gives 30 * 200 / 120 = 50. The division is in whole numbers, so a fraction
            // of a pixel is dropped. With progress above the target the bar keeps the part that it
            // showed before.
            const float width = static_cast<float>(progress * static_cast<int>(size.width) / target);
            bar->setTextureRect(engine::Rect({0, 0}, {width, size.height}));
        }
        layout_.label("CurrentHp").showNumber(progress);
        layout_.label("MaxHp").showNumber(target);
        // The figure is read as one, so it is centred under its bar's track rather than on the slash.
        centreRun({layout_.label("CurrentHp"), layout_.label("Slash"), layout_.label("MaxHp")},
                  layout_.image("HpBottomLoading")->getPositionX(), 1);
    }
    showStage();
    layout_.button("ImageView_127").onTap([this] { playRandomMovement(); });
    int armour = commander(PropertyKey::ArmourType);
    int weapon = commander(PropertyKey::WeaponType);
    // These two types are only the fallback: setCommanderIcon replaces them with the mecha's own
    // while one is worn.
    setCommanderIcon(armour, weapon);
    showFightMark(own(PropertyKey::FightMark));
    updateTaiNumber();
    for (const char* name : {"ViewButton", "Button_1000"})
        layout_.button(name).onTap(Sound::Selected, [this] { openPropertyDescribe(); });
}

// Shows the worn mecha, or else the commander. `commanderX` moves only the commander; a mecha
// always stands at x 20.
void CommanderMechaUI::showStage(float commanderX) {
    ImageHandle stage = layout_.image("ImageView_866");
    // The earlier figure goes first, so that one figure at most carries the tag and
    // playRandomMovement finds the one on show.
    if (engine::Node* old = stage->getChildByTag(kFigureTag)) old->removeFromParent();
    const ItemRef mecha = wornMecha();
    engine::Armature* figure = nullptr;
    // A widget's children count from its anchor, the centre here.
    engine::Vec2 place{commanderX, -80};
    // An animation name that is not plain is not used for loading; the commander is then shown
    // although a mecha is worn.
    if (mecha && engine::files::isPlainName(mecha->animationIndex)) {
        // The animation is loaded before an armature of the same name is created from it.
        PlayerFactory::shareInstance()->loadingEquipAnimation(mecha->animationIndex);
        figure = engine::Armature::create(mecha->animationIndex);
        figure->play("idle_01_01");
        // Mechas with these four template ids stand 30 lower than the others, at -100 instead of
        // -70.
        const bool lower = mecha->templateId >= 3503001 && mecha->templateId <= 3503004;
        place = {20, lower ? -100.0f : -70.0f};
    } else {
        figure = PlayerFactory::shareInstance()->createCommanderBgArmature(1);
        // The earlier figure is already gone at this point, so the stage stays without one. A tap
        // on it then finds no armature and does nothing.
        if (!figure) return;
        figure->play("idle_01");
    }
    figure->setScale(1.5f);
    figure->setPosition(place);
    figure->setTag(kFigureTag);
    stage->addChild(figure);
}

/// A tap on the stage plays one of the figure's movements at random.
void CommanderMechaUI::playRandomMovement() {
    auto* figure = dynamic_cast<engine::Armature*>(layout_.image("ImageView_866")->getChildByTag(kFigureTag));
    if (!figure) return;
    const char* const movements[] = {"idle_01_01",  "move_01_01",  "attack_01_01",
                                     "skill_01_01", "skill_02_01", "skill_03_01"};
    const size_t k = randomIndex(std::size(movements));
    // The first two movements, idle and move, loop as their data says; the attack and skill
    // movements are made to repeat until the next tap or a new figure.
    figure->play(movements[k], k < 2 ? engine::Loop::AsData : engine::Loop::Forever);
}

void CommanderMechaUI::showFightMark(int fightMark) {
    layout_.atlas("SynithNum")->setText(std::to_string(fightMark));
}

// Compares what the player has with neededTitanium_, so a reply handler must store the new need
// before it calls this.
void CommanderMechaUI::updateTaiNumber() {
    const int titanium = own(PropertyKey::Titanium);
    layout_.label("taiNumber").showNumber(titanium);
    LabelHandle needed = layout_.label("NeedNumbers");
    needed.showNumber(neededTitanium_);
    // Having exactly the needed amount is enough, as in intensifyButtonCallback: 500 of 500 is not
    // shown as short.
    needed->setColor(titanium < neededTitanium_ ? kShortColor : kValueColor);
}

// Resets every slot to its empty look and then fills the worn ones, so a piece just taken off
// leaves nothing behind. The two types passed in hold for a commander without a mecha.
void CommanderMechaUI::setCommanderIcon(int armourType, int weaponType) {
    hideImproveSparVisible();
    for (const Slot& slot : kSlots) {
        layout_.image(slot.image)->loadTexture(wordPicture(slot.empty));
        layout_.image(slot.image)->setScale(1);
        ButtonHandle button = layout_.button(slot.button);
        // An empty slot takes no tap. For a worn piece, onTap below turns touch on again.
        button->setTouchEnabled(false);
        button->loadTextures(frameOf(1, slot.detailType == kMechaSlot), frameOf(1, slot.detailType == kMechaSlot));
    }
    for (const ItemRef& item : worn_) {
        const auto slot = std::ranges::find(kSlots, item->itemDetailType, &Slot::detailType);
        if (slot == std::end(kSlots)) continue;
        const bool mecha = slot->detailType == kMechaSlot;
        layout_.image(slot->image)->loadTexture(equipIcon(*item));
        // The pictures of the pieces are shown at half size, while the empty slot's picture above
        // keeps its full size.
        layout_.image(slot->image)->setScale(0.5f);
        ButtonHandle button = layout_.button(slot->button);
        button->loadTextures(frameOf(item->quality, mecha), frameOf(item->quality, mecha));
        // The handler keeps the uuid and not the record, and viewInformationCallback looks the
        // piece up afresh, so a piece that has left the bag opens no card.
        const std::string uuid = item->itemUUID;
        button.onTap(Sound::Selected, [this, uuid] { viewInformationCallback(uuid); });
        if (mecha) {
            armourType = valueOf(item->randomPropertie, PropertyKey::ArmourType);
            weaponType = valueOf(item->randomPropertie, PropertyKey::WeaponType);
            // Leaving here is needed, since the mecha's socket names are null.
            continue;
        }
        const std::vector<std::string> sockets = socketsOf(item->stoneUUID);
        // The index of an entry is the number of its socket, so an empty entry is skipped without
        // moving the later stones. A uuid with no stone in the bag leaves its socket hidden.
        for (size_t n = 0; n < sockets.size(); ++n) {
            if (sockets[n].empty()) continue;
            const ItemRef stone = bag().getItemFromMap(sockets[n]);
            if (!stone) continue;
            ImageHandle socket = layout_.image(slot->sockets[n]);
            socket->loadTexture(fmt::format("wbk/ui/icon/inlaySpar/UI_{}.png", stone->icon));
            socket->setVisible(true);
        }
    }
    // Runs on every redraw, so slotAnimations_ must be empty when no piece has just been put on;
    // the take-off handler clears it for that reason.
    playPutOnEffects();
    // Each type is captioned with its name, so that the icon beside it need not be known by heart.
    ImageHandle armour = layout_.image("Hujia");
    // A type outside 1 to 4 leaves the picture and the caption as they were.
    if (armourType >= 1 && armourType <= 4) {
        armour->loadTexture(fmt::format("wbk/ui/common/{}.png", kArmourIcons[armourType - 1]));
        layout_.label("HujiaCaption").show(fmt::format("STR_ARMOR_TYPE_{}", armourType));
    }
    // The handler is set again on each redraw because it holds a copy of the type; an older one
    // would open the card of the type shown before.
    armour.onTap(Sound::Selected, [this, armourType] {
        openTypeCard(*layout_.image("HujiaIcon"), "STR_ARMOR_TYPE", "STR_ARMOR_TYPE", armourType);
    });
    ImageHandle weapon = layout_.image("Wuqi");
    if (weaponType >= 1 && weaponType <= 4) {
        weapon->loadTexture(fmt::format("wbk/ui/common/{}.png", kWeaponIcons[weaponType - 1]));
        layout_.label("WuqiCaption").show(fmt::format("STR_WEAPON_CAPTION_{}", weaponType));
    }
    weapon.onTap(Sound::Selected, [this, weaponType] {
        openTypeCard(*layout_.image("WuqiIcon"), "STR_POPUP_ATTACK_TYPE", "STR_WEAPON_TYPE", weaponType);
    });
}

/// A slot shows only the stones of the piece that it wears now.
void CommanderMechaUI::hideImproveSparVisible() {
    for (const Slot& slot : kSlots) {
        for (const char* socket : slot.sockets) {
            if (socket) layout_.image(socket)->setVisible(false);
        }
    }
}

// The slot types come from the last put-on: a single one from commanderDressCallback, or several
// from automatic dressing. Each effect becomes visible only when it first plays, and a slot
// without a row or an effect is skipped.
void CommanderMechaUI::playPutOnEffects() {
    for (const int type : slotAnimations_) {
        const auto slot = std::ranges::find(kSlots, type, &Slot::detailType);
        if (slot == std::end(kSlots)) continue;
        auto* effect = dynamic_cast<engine::Armature*>(layout_.button(slot->button)->getChildByTag(kPutOnEffectTag));
        if (!effect) continue;
        effect->setVisible(true);
        effect->play(slot->putOnMovement, engine::Loop::Once);
    }
}

// The Detail tab ---------------------------------------------------------------------------------------------------

void CommanderMechaUI::detailCallback() {
    selectTab(Tab::Detail);
    setDetailPanel();
}

// The totals are kept in the item data, so this has to run before getDetailData or getPropertyData
// is read, as the Detail and Skill tabs do.
void CommanderMechaUI::setPropertyData() {
    setItemDeque();
    fillPropertyTotals(worn_);
}

void CommanderMechaUI::fillPropertyTotals(const std::vector<ItemRef>& worn) {
    const HumanData* commanderStore = GameData::shareInstance()->getCommanderHumanData();
    // Both bonuses are stored in thousandths: 150 becomes 0.15.
    const float attackBonus = static_cast<float>(commander(PropertyKey::CommanderAttackBonus)) / 1000;
    const float lifeBonus = static_cast<float>(commander(PropertyKey::CommanderLifeBonus)) / 1000;
    float attackSpeed = 0;
    float moveSpeed = 0;
    // The speed bonuses are summed over all worn pieces in a loop of their own, because the
    // commander's values and each piece's random values below are all given the complete sum, not
    // just the part reached so far.
    for (const ItemRef& item : worn) {
        attackSpeed += static_cast<float>(valueOf(item->randomPropertie, PropertyKey::AttackSpeedBonus));
        moveSpeed += static_cast<float>(valueOf(item->randomPropertie, PropertyKey::MoveSpeedBonus));
    }
    ItemData& totals = bag();
    // Sets the totals up anew, so that opening the tab twice does not count the same pieces twice.
    totals.initPropertyData();
    if (commanderStore) {
        for (const KeyValuesData& pair : commanderStore->getKeyValueVector())
            totals.setCommanderPropertyData(pair, lifeBonus, attackBonus, attackSpeed, moveSpeed);
    }
    for (const ItemRef& item : worn) {
        const auto add = [&](int key, double value, float attack = 0, float shield = 0, float speed = 0,
                             float move = 0) {
            totals.setPropertyData({key, static_cast<float>(value)}, attack, shield, speed, move);
        };
        // Base values carry the attack and defence bonus of their own piece only; the bonuses of
        // other worn pieces do not enter here.
        for (const auto& [key, value] : item->basePropertie) {
            add(key, value, static_cast<float>(valueOf(item->randomPropertie, PropertyKey::AttackBonus)),
                static_cast<float>(valueOf(item->randomPropertie, PropertyKey::DefenceBonus)));
        }
        for (const auto& [key, value] : item->randomPropertie) add(key, value, 0, 0, attackSpeed, moveSpeed);
        // A growth line that the server left out counts as none.
        for (const auto& [key, qualification] : item->qualificationPropertie) {
            const int growth = valueOf(item->growthPropertie, key);
            // The same growth rule as in getPropertyData, without the base value, which was
            // entered above. Qualification 1000, growth 10000 and level 10 give 1 * 10 * 10 * 0.4
            // = 40; a piece of level 0 adds nothing.
            add(key, qualification / 1000.0 * growth / 1000.0 * item->level * 0.4);
        }
        for (const std::string& uuid : socketsOf(item->stoneUUID)) {
            // An empty socket and a uuid that is not in the bag are both treated as no stone.
            const ItemRef stone = uuid.empty() ? nullptr : bag().getItemFromMap(uuid);
            if (!stone) continue;
            for (const auto& [key, value] : stone->basePropertie) add(key, value);
            // A stone's life restore is stored in thousandths and is scaled before it is added, so
            // 500 counts as 0.5; its other random values are added as they are.
            for (const auto& [key, value] : stone->randomPropertie)
                add(key, key == PropertyKey::LifeRestore ? value / 1000.0 : value);
        }
    }
}

void CommanderMechaUI::setDetailPanel() {
    setPropertyData();
    const HumanData* commanderStore = GameData::shareInstance()->getCommanderHumanData();
    // The attack type decides which lines getDetailData returns. The commander's own is the
    // default, and a worn mecha's replaces it below.
    std::string attackType = commanderStore ? commanderStore->getCommanderData().attackType : "";
    if (commanderStore) layout_.label("CommanderDescribe").show(commanderStore->getCommanderData().describeStringID);
    for (const char* name :
         {"IntensifyPanel", "CommanderPanel", "SkillPanel", "MechaScrollview", "SkillScrollView", "IntensifyPic"})
        layout_.widget(name)->setTouchEnabled(false);
    layout_.scroll("SkillScrollView")->getInnerContainer()->removeAllChildren();
    // The bag's grid is "MechaScrollView"; "MechaScrollview", with a small v, is another widget,
    // the list of the intensify panel. Touch is turned off here, and setMechaEquipPanel turns it
    // on again.
    ScrollHandle grid = layout_.scroll("MechaScrollView");
    grid->getInnerContainer()->removeAllChildren();
    grid->setTouchEnabled(false);
    if (const ItemRef mecha = wornMecha()) attackType = mecha->attackType;

    ScrollHandle list = layout_.scroll("PropertyScrollView");
    list->getInnerContainer()->removeAllChildren();
    list->setTouchEnabled(true);
    list->setDirection(engine::ScrollView::Direction::Vertical);
    const std::vector<PropertyData> lines = bag().getDetailData(attackType);
    // Two lines share a row, and an odd last line gets a row of its own: 5 lines make (5 + 1) / 2
    // = 3 rows.
    const int rows = static_cast<int>(lines.size() + 1) / 2;
    for (size_t j = 0; j < lines.size(); ++j) showPropertyLine(lines[j], static_cast<int>(j), rows, *list);
}

void CommanderMechaUI::showPropertyLine(const PropertyData& line, int index, int rows, engine::ScrollView& list) {
    engine::ImageView* background = engine::ImageView::create("wbk/ui/common/ui_pic_xianshi01.png");
    const engine::Size size = background->getContentSize();
    // Set again for each line with the same result, because the row height is known only once a
    // background exists. It must come before the position below, which is counted down from the
    // inner height.
    list.setInnerSize({list.getContentSize().width, (size.height + 10) * static_cast<float>(rows)});
    const int row = index / 2;
    const int column = index % 2;
    background->setAnchorPoint({0, 0});
    // Even indexes go to the left column and odd ones to the right. With backgrounds 40 high and
    // an inner height of 150, rows 0, 1 and 2 stand at y 100, 50 and 0.
    background->setPosition(
        {static_cast<float>(column) * size.width,
         list.getInnerSize().height - size.height - 10 - static_cast<float>(row) * (size.height + 10)});
    list.addChild(background);

    // Labels of an image count from its anchor, its lower left corner here.
    constexpr float kSize = 22;
    const char* textFont = FontName::getTextFont();
    const char* numberFont = FontName::getNumberFont();
    const bool percent = line.kind == PropertyFormat::Percentage;
    const float name =
        addLabel(*background, line.name, textFont, {255, 255, 255}, 30, 5, kSize)->getContentSize().width;
    // The name starts at 30, so adding its width to 40 leaves a space of 10 before the value. From
    // here x moves on by each label's width, and the order in which labels are added is the order
    // in which they are read.
    float x = 40 + name;
    // A value of 0 is left out, and the name is then followed directly by the added part, if there
    // is one.
    if (line.value != 0) {
        std::string value;
        switch (line.kind) {
            case PropertyFormat::WholeNumber: value = fmt::format("{:.0f}", line.value); break;
            case PropertyFormat::OneDecimal: value = fmt::format("{:.1f}", line.value); break;
            // Percentages are stored in tenths: 250 is shown as 25.
            case PropertyFormat::Percentage: value = fmt::format("{:.0f}", line.value / 10); break;
            default: value = targetText(static_cast<int>(line.value)); break;
        }
        x += addLabel(*background, value, textFont, kValueColor, x, 5, kSize)->getContentSize().width;
        if (percent) x += addLabel(*background, "%", numberFont, kValueColor, x, 5, kSize)->getContentSize().width;
    }
    // With nothing added, the line ends before the plus sign.
    if (line.sum == 0) return;
    x += addLabel(*background, "+", numberFont, kAddedColor, x, 5, kSize)->getContentSize().width;
    std::string added;
    // The added part has one decimal more than the value for these kinds, since it is often small:
    // a percentage of 125 reads 12.5 here, while the value above is rounded to a whole number.
    switch (line.kind) {
        case PropertyFormat::WholeNumber: added = fmt::format("{:.0f}", line.sum); break;
        case PropertyFormat::OneDecimal: added = fmt::format("{:.2f}", line.sum); break;
        case PropertyFormat::Percentage: added = fmt::format("{:.1f}", line.sum / 10); break;
        default: added = fmt::format("{:.1f}", line.sum); break;
    }
    x += addLabel(*background, added, textFont, kAddedColor, x, 5, kSize)->getContentSize().width;
    if (percent) addLabel(*background, "%", textFont, kAddedColor, x, 5, kSize);
}

// The Equip tab ----------------------------------------------------------------------------------------------------

void CommanderMechaUI::equipCallback() {
    // Makes the next request for the intensify panel show the loading screen again.
    panelFilled_ = false;
    selectTab(Tab::Equip);
    layout_.button("DressButton").show("STR_BUTTON_AUTO_DRESS");
    layout_.button("DressButton")->setZOrder(10);
    layout_.button("DressButton").onTap(Sound::Selected, [this] { atuoEquipCallback(); });
    setMechaEquipPanel();
}

// Rebuilds the whole grid from the bag. The empty cells come first, because their loop also sets
// the grid's inner size, from which addPiece counts its positions.
void CommanderMechaUI::setMechaEquipPanel() {
    setItemDeque();
    // Sorting by template id puts pieces of one template next to each other. The place in this
    // order is the cell in which a piece appears.
    std::ranges::sort(bagEquipment_, {}, &ItemInfomation::templateId);
    ScrollHandle grid = layout_.scroll("MechaScrollView");
    grid->getInnerContainer()->removeAllChildren();
    grid->setTouchEnabled(true);
    grid->setDirection(engine::ScrollView::Direction::Vertical);
    // The bag's cell count is the least that is shown; more pieces than that extend the grid, so
    // none is left out.
    const int cells = std::max(bag().getCellNum(), static_cast<int>(bagEquipment_.size()));
    // Rounds up to whole rows: 10 cells in 3 columns need (10 + 2) / 3 = 4 rows.
    const int rows = (cells + kColumns - 1) / kColumns;
    // Empty cells fill the places that the pieces leave.
    for (int j = 0; j < cells; ++j) {
        const Layout cell = readLayout("wbk/ui/ui_gridItem.json");
        const engine::Size size = cell->getContentSize();
        grid->setInnerSize({grid->getContentSize().width, (size.height + 10) * static_cast<float>(rows)});
        // The cell was read for its size only. Places below the number of pieces are left free for
        // addPiece.
        if (j < static_cast<int>(bagEquipment_.size())) continue;
        cell->setAnchorPoint({0, 0});
        // Cells fill from the top left, row by row: index 4 is column 1 of row 1. addPiece uses
        // the same spacing of 5 and 10, and the two must change together.
        cell->setPosition(
            {static_cast<float>(j % kColumns) * (size.width + 5),
             grid->getInnerSize().height - size.height - static_cast<float>(j / kColumns) * (size.height + 10)});
        grid->addChild(cell);
    }
    for (size_t i = 0; i < bagEquipment_.size(); ++i) addPiece(*bagEquipment_[i], static_cast<int>(i), *grid);
    // The marks follow each scroll event, and the direct call after this sets them for a grid that
    // has not been scrolled yet.
    grid->onScroll([this](engine::ScrollView::Event) { showMoreGear(); });
    showMoreGear();
    layout_.widget("NoGearPlate")->setVisible(bagEquipment_.empty());
    // With nothing in the bag to wear, the best-gear button stays to be tapped but does not look pressable.
    layout_.button("DressButton")->setBright(!bagEquipment_.empty());
}

/// The grid shows whole rows; a mark at its top or foot says that more rows lie beyond it. Empty cells are no more:
/// with nothing to wear, the plate that says so covers the grid, and no mark points past it.
void CommanderMechaUI::showMoreGear() {
    // The inner container's y runs from `top`, at the start of the list, up to 0 at its foot. With
    // a view of 300 and an inner height of 500 `top` is -200: at -200 only the lower mark shows,
    // at 0 only the upper, and at -100 both. The margin of 1 keeps small rounding differences from
    // showing a mark at either end.
    const ScrollHandle grid = layout_.scroll("MechaScrollView");
    const float offset = grid->getInnerContainer()->getPositionY();
    const float top = grid->getContentSize().height - grid->getInnerSize().height;
    const bool pieces = !bagEquipment_.empty();
    layout_.widget("MoreGearAbove")->setVisible(pieces && offset > top + 1);
    layout_.widget("MoreGearBelow")->setVisible(pieces && offset < -1);
}

namespace {

/// A name whose last word is a short mark ("Mk 2") keeps it on one line with the word before it, so that a name of
/// two lines never leaves its number alone on the second.
std::string keepLastWordsTogether(const std::string& name) {
    // The length of the last word is counted in bytes, up to 3. "Guard Mk 2" gets its no-break
    // space before the "2", and "Heavy Guard" stays as it is. A name without a space, or with its
    // only space at the front, has no earlier word to hold on to.
    const size_t space = name.rfind(' ');
    if (space == std::string::npos || space == 0 || name.size() - space - 1 > 3) return name;
    return name.substr(0, space) + "\u00a0" + name.substr(space + 1);
}

}  // namespace

void CommanderMechaUI::addPiece(const ItemInfomation& item, int index, engine::ScrollView& grid) {
    // Every frame is as large as an empty cell, so that pieces and empty cells line up; the lowest quality has the
    // plain cell, the others their colour.
    engine::ImageView* frame = engine::ImageView::create(ItemLook::cellFrame(item.quality));
    // A cell is read from the layout only to learn its size; it is not added to the grid.
    frame->setContentSize(readLayout("wbk/ui/ui_gridItem.json")->getContentSize());
    const engine::Size size = frame->getContentSize();
    frame->setAnchorPoint({0, 0});
    frame->setPosition(
        {static_cast<float>(index % kColumns) * (size.width + 5),
         grid.getInnerSize().height - size.height - static_cast<float>(index / kColumns) * (size.height + 10)});
    frame->setTag(index);
    frame->setName(fmt::format("GridCell{}", index));
    grid.addChild(frame);

    // A widget's children count from its anchor, the lower left corner here.
    ImageHandle icon = engine::ImageView::create(equipIcon(item));
    icon->setName(fmt::format("GridPiece{}", index));
    icon->setTag(index);
    // The pictures come in one size for every screen; in the cell the icon keeps between a name of two lines above
    // and the stones below.
    const engine::Size picture = icon->getContentSize();
    // Fits the longer side to the limit and never enlarges: a picture of 160 by 100 is scaled by
    // 0.5, and one of 60 by 60 stays at 1. A picture without a size is left alone, which avoids
    // dividing by zero.
    const float largest = std::max(picture.width, picture.height);
    if (largest > 0) icon->setScale(std::min(1.0f, kGridIconSize / largest));
    icon->setPosition({size.width / 2, size.height / 2});
    frame->addChild(icon);
    const std::string uuid = item.itemUUID;
    // The tap carries the uuid, so it still means the same piece after bagEquipment_ has been
    // rebuilt or sorted; moveCallback looks it up again.
    icon.onTap(Sound::Selected, [this, uuid] { moveCallback(uuid); });
    // Where a mecha's level starts, at the top right.
    float badge = 0;
    if (item.itemDetailType == kMechaSlot) {
        engine::Label* level =
            addLabel(*frame, fmt::format("+{}", item.level), FontName::getNumberFont(), kYellow, 0, 0, 23);
        level->setOutline({0, 0, 0}, 1);
        // Anchored at its top right corner, the level grows to the left as it gets more digits and
        // keeps its distance from the frame's edge.
        level->setAnchorPoint({1, 1});
        level->setPosition({size.width - 10, size.height - 5});
        level->setZOrder(2);
        // The left edge of the level, beyond which the name must not reach. For other pieces
        // `badge` stays 0, which the code below reads as "no level here".
        badge = size.width - 10 - level->getContentSize().width;
    }
    for (size_t n = 0; const std::string& uuid : socketsOf(item.stoneUUID)) {
        const ItemRef stone = uuid.empty() ? nullptr : bag().getItemFromMap(uuid);
        if (stone) {
            engine::ImageView* socket =
                engine::ImageView::create(fmt::format("wbk/ui/icon/inlaySpar/UI_{}.png", stone->icon));
            socket->setAnchorPoint({0, 0});
            socket->setPosition({static_cast<float>(n) * 42, 0});
            frame->addChild(socket);
        }
        // Counts empty sockets too, so a stone keeps its socket's place: one in the third socket
        // stands at 2 * 42 = 84 even when the first two are empty.
        ++n;
    }
    engine::Label* name = addLabel(*frame, badge > 0 ? item.name : keepLastWordsTogether(item.name),
                                   FontName::getTextFont(), qualityColour(item.quality), 0, 0, 20);
    name->setOutline({0, 0, 0}, 1);
    if (badge > 0) {
        // A mecha's one-word name stands centred at the top as every name does, moved left only as far as it must
        // to keep clear of the level in the right corner, and narrowed only when even that is not enough.
        constexpr float kNameInset = 12;
        constexpr float kGap = 4;
        // In a cell 120 wide with a level 25 wide, `badge` is 85 and the room is 85 - 4 - 12 = 69.
        // A name 50 wide has half 25, and its centre goes to min(60, 85 - 4 - 25) = 56, so it ends
        // at 81, the gap of 4 before the level.
        const float room = badge - kGap - kNameInset;
        name->setMaxWidth(room);
        // A name that had to be narrowed fills the whole room, so its half is never more than half
        // of that.
        const float half = std::min(name->getContentSize().width, room) / 2;
        name->setAnchorPoint({0.5f, 1});
        name->setPosition({std::min(size.width / 2, badge - kGap - half), size.height - 5});
    } else {
        // A long name takes a second line, whole, rather than running over the neighbouring cells or losing its end;
        // a line keeps clear of the bevels at the frame's top corners.
        constexpr float kBevels = 30;
        name->setTextArea({size.width - kBevels, 0});
        name->setAlignment(engine::Align::Center);
        name->setAnchorPoint({0.5f, 1});
        name->setPosition({size.width / 2, size.height - 5});
    }
    name->setZOrder(2);
    // A shade under the name, as large as the name, so that a name in its quality's colour stands out from a frame of
    // the same colour.
    engine::ImageView* shade = engine::ImageView::create("wbk/ui/common/ui_pic_cell_shade.png");
    // Has to follow the layout of the name above, because a name of two lines makes the shade
    // higher.
    shade->setContentSize({size.width - 6, name->getContentSize().height + 6});
    shade->setAnchorPoint({0.5f, 1});
    shade->setPosition({size.width / 2, size.height - 2});
    // Order 1 puts the shade over the icon and under the name and the level, which have order 2.
    frame->addChild(shade, 1);
}

// The cards --------------------------------------------------------------------------------------------------------

template <class Card>
void CommanderMechaUI::present(Card* card, engine::Weak<Card>& slot) {
    // The common end of opening a card: give it the screen's scale, connect its removal, add it on
    // top and remember it. Content is filled in by the caller beforehand. The slot only refers to
    // the card, which belongs to this screen as a child.
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    // Closing one card removes whatever other cards are open and brings back the widgets that
    // stepped aside.
    card->setRemoveCallback([this] { removeCards(); });
    addChild(card, kCardsOver);
    slot = card;
}

// Can be called when nothing is open: empty slots are skipped, and without hidden widgets there is
// nothing to restore. It is also used to clear the way before another equipment card opens.
void CommanderMechaUI::removeCards() {
    if (itemCard_) itemCard_->removeFromParent();
    if (mechaCard_) mechaCard_->removeFromParent();
    if (compareCard_) compareCard_->removeFromParent();
    showFromUnderCard();
    if (propertyCard_) propertyCard_->removeFromParent();
    if (typeCard_) typeCard_->removeFromParent();
}

/// The comparison cards and the property explanation cover the screen down to just above its lowest row, whose
/// controls would peek out cut in half, and stand on a clear backdrop, so the commander's panel would show its edges
/// above and below them as if they were part of them, and the bag's grid its pieces through the band that cards
/// fitted to their rows leave; they step aside while one is open.
void CommanderMechaUI::hideUnderCard() {
    // Already hidden widgets must not be recorded a second time: their visibility would be saved
    // as false, and they would stay hidden after the card closes.
    if (!underCard_.empty()) return;
    for (const char* name :
         {"DressButton", "WuqiIcon", "HujiaIcon", "TaiIcon", "taiNumber", "CommanderPanel", "MechaScrollView"}) {
        Layout widget = layout_.widget(name);
        // The state is saved before the widget is hidden. DressButton, for example, is hidden
        // outside the Equip tab and must stay so afterwards.
        underCard_.emplace_back(name, widget->isVisible());
        widget->setVisible(false);
    }
}

void CommanderMechaUI::showFromUnderCard() {
    // Puts back the saved state instead of simply showing everything; clearing the list then lets
    // hideUnderCard record afresh next time.
    for (const auto& [name, visible] : underCard_) layout_.widget(name)->setVisible(visible);
    underCard_.clear();
}

/// A type outside 1 to 4 has no name and no description; the card then carries its caption alone.
void CommanderMechaUI::openTypeCard(engine::Widget& icon, const char* caption, const char* prefix, int type) {
    // A second tap while the card is open does nothing.
    if (typeCard_) return;
    DescribeWidget* card = DescribeWidget::create();
    card->initItemData();
    card->setTypeLabel(text(caption));
    if (type >= 1 && type <= 4) {
        // Prefix "STR_WEAPON_TYPE" with type 2 reads the texts "STR_WEAPON_TYPE_2" and
        // "STR_WEAPON_TYPE_DESCRIBE2".
        card->settypeNumber(text(fmt::format("{}_{}", prefix, type)));
        card->setDescribeLabel(text(fmt::format("{}_DESCRIBE{}", prefix, type)));
    }
    card->setDescribePanel();
    card->setRemoveCallback([this] { removeCards(); });
    // The icon sits deeper in the layout while the card is a child of the screen, so the icon's
    // origin is taken through world space into the screen's own. Subtracting the card's height
    // makes a taller card start lower: a height of 200 gives an offset of 40 - 200 = -160.
    const engine::Vec2 at = convertToNodeSpace(icon.convertToWorldSpace({}));
    card->setPosition(at + engine::Vec2{-25, 40 - card->getContentSize().height});
    addChild(card, kCardsOver);
    typeCard_ = card;
}

void CommanderMechaUI::openPropertyDescribe() {
    if (propertyCard_) return;
    PropertyDescribeUI* card = PropertyDescribeUI::create();
    card->initData();
    card->addProperty();
    present(card, propertyCard_);
    hideUnderCard();
}

/// A piece of equipment is compared with the worn one of its slot, if there is one; a mecha with the worn mecha.
void CommanderMechaUI::moveCallback(const std::string& uuid) {
    // Chooses between three cards: a mecha's, with or without the comparison, a comparison of two
    // pieces, and a single piece. A uuid that is no longer in the bag opens none.
    const ItemRef item = bag().getItemFromMap(uuid);
    if (!item) return;
    // Keeps a copy of the uuid, because the card calls this long after the reference passed in
    // here has ended.
    const auto putOn = [this, uuid] { commanderDressCallback(uuid); };
    if (item->itemDetailType == kMechaSlot) {
        if (mechaCard_) return;
        ItemOfMechaUI* card = ItemOfMechaUI::create();
        card->initData();
        card->fillFrom(*item);
        // Without a worn mecha, or when the tapped mecha is the worn one, there is nothing to
        // compare, and the plain card below is shown.
        if (const ItemRef worn = wornMecha(); worn && worn->itemUUID != uuid) {
            card->setDressIntensifyLevel(worn->level);
            card->setdressQualificationHumanData(worn->qualificationPropertie);
            card->setDressGrowthHumanData(worn->growthPropertie);
            card->setDressRandomHumanData(worn->randomPropertie);
            card->setDressBaseHumanData(worn->basePropertie);
            card->setDressItemAttackType(worn->attackType);
            card->setDressGrowthNumber(worn->growth);
            card->setDressItemName(text(worn->nameStringId));
            card->setDressImagePath(ItemLook::iconPath(*worn));
            card->setDressQuality(worn->quality);
            // The worn mecha's values are all handed over before this call and the next one, which
            // prepare the comparison.
            card->setProperty();
            card->sestCompareText();
            card->setOneButton("STR_BUTTON_DRESS", putOn);
            setActionSound(*card, "UserButton", Sound::Equip, putOn);
            present(card, mechaCard_);
            // Only the comparisons push the widgets below aside; the plain cards for a single item
            // leave them as they are.
            return hideUnderCard();
        }
        card->setOneButton("STR_BUTTON_DRESS", putOn);
        setActionSound(*card, "UserButton", Sound::Equip, putOn);
        return present(card, mechaCard_);
    }
    if (const ItemRef worn = wornIn(item->itemDetailType)) {
        // Comes before hideUnderCard, since removing cards also restores the hidden widgets and
        // would otherwise undo the hiding for this card.
        removeCards();
        ItemOfEquipCompareUI* card = ItemOfEquipCompareUI::create();
        card->initData();
        card->setImagePath(equipIcon(*item));
        card->setDressImagePath(equipIcon(*worn));
        card->setTitle(item->name);
        card->setDressTitle(worn->name);
        card->setUserLevel(item->level);
        card->setDressUserLevel(worn->level);
        card->setBaseHumanData(item->basePropertie);
        card->setRandomHumanData(item->randomPropertie);
        card->setDressBaseHumanData(worn->basePropertie);
        card->setDressRandomHumanData(worn->randomPropertie);
        // This call and the two after it take the worn piece first and the bag's piece second, so
        // the order of the arguments matters.
        card->setImage(worn->quality, item->quality);
        card->setText(worn->itemDetailType, item->itemDetailType);
        card->setEquipPanel(worn->stoneUUID, item->stoneUUID);
        card->setButton(putOn);
        setActionSound(*card, "Button_58", Sound::Equip, putOn);
        present(card, compareCard_);
        return hideUnderCard();
    }
    removeCards();
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->fillFrom(*item);
    card->setEquipPanel(item->itemDetailType, item->stoneUUID);
    card->setOneButton("STR_BUTTON_DRESS", putOn);
    setActionSound(*card, "UseButton", Sound::Equip, putOn);
    present(card, itemCard_);
}

// Opens the card of a worn piece, whose action is to take it off. Unlike moveCallback, it compares
// nothing and hides nothing under the card. While a card of the same kind is open, a further tap
// is ignored.
void CommanderMechaUI::viewInformationCallback(const std::string& uuid) {
    const ItemRef item = bag().getItemFromMap(uuid);
    if (!item) return;
    const auto takeOff = [this, uuid] { equipDischargeCallback(uuid); };
    if (item->itemDetailType == kMechaSlot) {
        if (mechaCard_) return;
        ItemOfMechaUI* card = ItemOfMechaUI::create();
        card->initData();
        card->fillFrom(*item);
        card->setOneButton("STR_BUTTON_DISCHARGE", takeOff);
        setActionSound(*card, "UserButton", Sound::Dismantle, takeOff);
        return present(card, mechaCard_);
    }
    if (itemCard_) return;
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->fillFrom(*item);
    card->setEquipPanel(item->itemDetailType, item->stoneUUID);
    card->setOneButton("STR_BUTTON_DISCHARGE", takeOff);
    setActionSound(*card, "UseButton", Sound::Dismantle, takeOff);
    present(card, itemCard_);
}

void CommanderMechaUI::commanderDressCallback(const std::string& uuid) {
    const ItemRef item = bag().getItemFromMap(uuid);
    if (!item) return;
    // Remembered until the reply redraws the slots, when playPutOnEffects shows the effect on this
    // one.
    slotAnimations_ = {item->itemDetailType};
    // A commander of exactly the piece's level limit may wear it. A refusal returns before the
    // request, so the card stays open under the toast.
    if (own(PropertyKey::CommanderLevel) < item->levelLimit) return showToast("STR_HINT_COMMANDER_LEVEL");
    VQNet::CGPutOnEquipData request;
    request.add_itemuuid(uuid);
    sendDressMessage(request);
    removeCards();
}

void CommanderMechaUI::moveDone(engine::Node& dragged) {
    setItemDeque();
    const int index = dragged.getTag();
    if (index >= 0 && index < static_cast<int>(bagEquipment_.size())) {
        VQNet::CGPutOnEquipData request;
        request.add_itemuuid(bagEquipment_[index]->itemUUID);
        sendDressMessage(request);
    }
    dragged.removeFromParent();
}

// The choice is made over the whole bag, worn pieces included. A worn piece that wins its slot is
// not listed, so only real changes are sent.
void CommanderMechaUI::atuoEquipCallback() {
    DressChoice choice = setDressItemUUID(bag().getItemDeque(), own(PropertyKey::CommanderLevel));
    slotAnimations_ = std::move(choice.slots);
    // When everything worn is already the best, nothing is sent, and the list of slots to animate
    // is empty too.
    if (choice.uuids.empty()) return;
    VQNet::CGPutOnEquipData request;
    // All chosen pieces go in one request, so one reply redraws the screen once for all slots.
    for (const std::string& uuid : choice.uuids) request.add_itemuuid(uuid);
    sendDressMessage(request);
}

// Shared by single and automatic dressing. The handler is registered before the request goes out,
// so that it is in place when the reply comes.
void CommanderMechaUI::sendDressMessage(const VQNet::CGPutOnEquipData& request) {
    onReply(MessageId::PutOnEquipReply, this, &CommanderMechaUI::commanderDressHandleCallback);
    send(request);
}

void CommanderMechaUI::commanderDressHandleCallback(const VQNet::GCPutOnEquipData& reply) {
    // The pieces taken off are handled before those put on.
    for (const std::string& uuid : reply.downitemuuid()) GameData::setDressItemData(bag().getItemDeque(), uuid, "");
    for (const std::string& uuid : reply.onitemuuid()) GameData::setDressItemData(bag().getItemDeque(), uuid, "");
    // Sorts the changed pieces into worn and unworn again; the stage, the grid and the slots drawn
    // below all depend on it.
    setItemDeque();
    const bool mecha = wornMecha() != nullptr;
    // The Skill tab can be used only with a mecha, and this reply may have brought the first one.
    layout_.button("SkillButton").setActive(mecha);
    layout_.button("Button_1007").setActive(mecha);
    showStage();
    setMechaEquipPanel();
    // Also plays the effects of the slots named in slotAnimations_, so it has to follow the new
    // split of the lists.
    setCommanderIcon(commander(PropertyKey::ArmourType), commander(PropertyKey::WeaponType));
    showFightMark(reply.fightmark());
}

// Closes the card at once, without waiting; the slot itself changes only when the reply arrives.
void CommanderMechaUI::equipDischargeCallback(const std::string& uuid) {
    onReply(MessageId::PutDownEquipReply, this, &CommanderMechaUI::equipDischargeHandleCallback);
    VQNet::CGPutDownEquipData request;
    request.set_itemuuid(uuid);
    send(request);
    removeCards();
}

void CommanderMechaUI::equipDischargeHandleCallback(const VQNet::GCPutDownEquipData& reply) {
    showFightMark(reply.fightmark());
    const ItemRef item = bag().getItemFromMap(reply.downitemuuid());
    // A piece that is unknown or already off leaves the screen as it is, apart from the fight
    // mark. This also keeps a repeated reply from being applied twice.
    if (!item || !item->isInDress) return;
    GameData::setDressItemData(bag().getItemDeque(), reply.downitemuuid(), "");
    const bool mecha = item->itemDetailType == kMechaSlot;
    setItemDeque();
    if (mecha) {
        // The commander takes the mecha's place, a little right of where it stands when the screen opens.
        showStage(20);
        // Without a mecha there are no skills to show, so both widgets of that tab go.
        layout_.button("SkillButton").setActive(false);
        layout_.button("Button_1007").setActive(false);
    }
    if (mecha) {
        layout_.image("ImageView_767")->setScale(1);
        layout_.image("ImageView_767")->loadTexture("wbk/ui/common/ui_pic_jijia.png");
    }
    // Losing the mecha on the Skill tab leads back to the Detail tab. That call also changes tab_,
    // so the checks after it see the new tab; any other tab just refills its own content.
    if (tab_ == Tab::Detail || (tab_ == Tab::Skill && mecha)) detailCallback();
    if (tab_ == Tab::Equip) setMechaEquipPanel();
    if (tab_ == Tab::Intensify && mecha) setIntensifyInfo();
    // Emptied before the slots are redrawn, or the effects of an earlier put-on would play again.
    slotAnimations_.clear();
    setCommanderIcon(commander(PropertyKey::ArmourType), commander(PropertyKey::WeaponType));
}

// The Skill tab ----------------------------------------------------------------------------------------------------

void CommanderMechaUI::skillCallback() {
    layout_.button("DressButton").setActive(false);
    panelFilled_ = false;
    // While a request for the intensify panel is waiting for its reply, the tab does not change.
    if (!panelRequestAllowed_) return;
    selectTab(Tab::Skill);
    setSkillPanel();
}

// Builds a row for each of the worn mecha's skills. Without a mecha the list stays empty, since
// the earlier rows are removed before the check.
void CommanderMechaUI::setSkillPanel() {
    layout_.label("HintLabel").show("STR_HINT_FUNCTION");
    ScrollHandle list = layout_.scroll("SkillScrollView");
    list->getInnerContainer()->removeAllChildren();
    // Three skills' cards run on past the view's foot, where a mark says so.
    markMore(*list, {.scale = kColumnMarkScale});
    const ItemRef mecha = wornMecha();
    if (!mecha) return;
    // The skills scale with the attack and function totals, so the totals are worked out afresh
    // before they are read.
    setPropertyData();
    const auto& table = bag().getPropertyData();
    float attack = 0;
    for (const PropertyData& line : bag().getDetailData(mecha->attackType)) {
        // The attack line is recognised by its text in the current language, the same text that
        // names the line. If no line matches, attack counts as 0.
        if (line.name == text("STR_POPUP_ATTACK")) attack = line.value + line.sum;
    }
    // The function total is read from the fourth entry of the table; a shorter table gives 0.
    const float function = table.size() > 3 ? table[3].value + table[3].sum : 0;
    int index = 0;
    for (const auto& [key, skillId] : mecha->skillPropertie) {
        const MechaSkill skill = bag().getSkillFromMap(skillId);
        const SkillProperty shown = ItemData::getSkillProperty(skill, function, attack);
        const Layout row = readLayout("wbk/ui/ui_skillItem.json");
        const float height = row->getContentSize().height;
        // With 3 skills and rows 100 high the inner height is 105 * 3 = 315, and the rows stand at
        // y 215, 110 and 5. The size is set before the position, which is counted down from it.
        list->setInnerSize(
            {list->getContentSize().width, (height + 5) * static_cast<float>(mecha->skillPropertie.size())});
        row->setPosition({0, list->getInnerSize().height - height - static_cast<float>(index) * (height + 5)});
        row->setTag(index);
        row.image("SkillIcon")->loadTexture(fmt::format("wbk/ui/icon/skill/{}.png", shown.icon));
        row.label("SkillName").showText(shown.name);
        row.label("SkillDescribe").showText(shown.description);
        showSkillLines(shown, *row.widget("PropertyOne"));
        list->addChild(row);
        ++index;
    }
}

/// A line reads name, value, and for scaled values the share of the function total that it adds.
void CommanderMechaUI::showSkillLines(const SkillProperty& skill, engine::Widget& anchor) {
    const char* font = FontName::getTextFont();
    const std::string subAttack = text("STR_HINT_SUB_ATTACK");
    const std::string effect = text("STR_HINT_FUNCTION_EFFECT");
    float y = 0;
    for (const PropertyData& line : skill.lines) {
        // A sub attack line shows its value alone, without the bracket and without the added
        // share.
        const bool plain = line.name == subAttack;
        std::string opening;
        std::string closing;
        // A percentage line of value 20 and sum 1.5 reads "20", "%  (" with the effect's text,
        // "1.50" and "%)". A line of one decimal has the same bracket without the percent signs.
        if (line.kind == PropertyFormat::Percentage) {
            opening = plain ? "%" : "%  (" + effect;
            closing = "%)";
        } else if (line.kind == PropertyFormat::OneDecimal) {
            opening = "  (" + effect;
            closing = ")";
        }
        const auto add = [&](std::string_view content, float x) {
            engine::Label* label = addLabel(anchor, content, font, kSkillLineColor, x, y, 20);
            // Anchored at half its height, each label is centred on y, so the parts of a line
            // share one middle.
            label->setAnchorPoint({0, 0.5f});
            return label->getContentSize().width;
        };
        const float name = add(line.name, 0);
        // The sign is dropped, so a value of -30 is shown as 30.
        const float value = add(fmt::format("{:.0f}", std::fabs(line.value)), name + 10);
        const float open = add(opening, name + value + 10);
        float added = 0;
        // A target type is a code and not an amount, so no share is added to it.
        if (line.kind != PropertyFormat::TargetType && !plain)
            added = add(fmt::format("{:.2f}", line.sum), name + value + open + 20);
        if (!plain) add(closing, name + value + open + added + 20);
        // A label made only for measuring gives the height of the line. y starts at 0 and goes
        // down, so the lines run downward from the anchor widget.
        y -= engine::Label::create(line.name, font, 20)->getContentSize().height + kLineGap;
    }
}

// The intensify panel ----------------------------------------------------------------------------------------------

void CommanderMechaUI::IntensifyCallback() {
    intensifyButtonLight();
}

void CommanderMechaUI::addFusionEffects() {
    ImageHandle holder = layout_.image("ImageView_655");
    for (const char* movement : {"Spar_fusion_01_Copy1", "Spar_fusion_02"}) {
        engine::Armature* effect = EffectFactory::load(kFusionEffect);
        // Both effects get the same name, by which intensifyMechaHandleCallback picks them out
        // among the holder's children. It tells them apart by their order, so the order in which
        // they are added here matters.
        effect->setName(kFusionEffect);
        effect->play(movement, engine::Loop::Once);
        holder->addChild(effect);
    }
}

// With a mecha, the panel is filled later, by the reply to the request sent here. Without one it
// is set to its empty look at once.
void CommanderMechaUI::setIntensifyInfo() {
    if (const ItemRef mecha = wornMecha()) {
        // Allows one request at a time: the flag is set again by mechaIntensifyHandleCallback, and
        // until then a further call does nothing.
        if (!panelRequestAllowed_) return;
        panelRequestAllowed_ = false;
        // The loading screen is shown only for a panel not yet filled; refreshing a filled one
        // goes on without it.
        if (!panelFilled_) MainScene::shareInstance()->startLoginLoading();
        onReply(MessageId::PutEquipToUpgradePanelReply, this, &CommanderMechaUI::mechaIntensifyHandleCallback);
        VQNet::CGPutEquipToUpgradePanelData request;
        request.set_itemuuid(mecha->itemUUID);
        send(request);
        return;
    }
    layout_.widget("IntensifyPic")->setVisible(false);
    okButton_.setActive(false);
    layout_.label("Title").show("STR_INDENSTIY_MECHA");
    layout_.label("Warning").show("STR_INDENSTIY_MECHA");
    layout_.image("ImageView_754")->setVisible(true);
    layout_.atlas("MechaLevel")->setVisible(false);
    layout_.scroll("MechaScrollview")->setVisible(false);
    layout_.image("ImageView_767")->loadTexture(wordPicture("ui_pic_jijia.png"));
    ImageHandle holder = layout_.image("ImageView_655");
    if (holder->getChildByName("MECHAICON")) holder->removeChildByTag(50);
}

void CommanderMechaUI::mechaIntensifyHandleCallback(const VQNet::GCPutEquipToUpgradePanelData& reply) {
    // The flag and the loading screen are released before the mecha is looked up, so a reply for
    // an item that is gone does not leave the panel locked.
    panelRequestAllowed_ = true;
    MainScene::shareInstance()->stopLoginLoading();
    panelFilled_ = true;
    const ItemRef mecha = bag().getItemFromMap(reply.itemuuid());
    if (!mecha) return;
    // Must be set before setIntensifyPanel, which compares it with the highest level to choose
    // between the costs and the "max level" text.
    intensifyLevel_ = mecha->level;
    setIntensifyPanel(*mecha, reply.ti(), reply.commanderlevel());
    // Both needs are kept so that intensifyButtonCallback can check them on a tap without asking
    // the server. The titanium has to be stored before updateTaiNumber, which shows and colours
    // it.
    neededCommanderLevel_ = reply.commanderlevel();
    neededTitanium_ = reply.ti();
    updateTaiNumber();
    showMechaLevel(mecha->level);
    layout_.widget("IntensifyPic")->setVisible(true);
    layout_.image("ImageView_754")->setVisible(false);
    okButton_.setActive(intensifyLevel_ != kMaxIntensifyLevel);
    layout_.button("detailBtn")->setTouchEnabled(true);
}

void CommanderMechaUI::showMechaLevel(int level) {
    const auto label = layout_.atlas("MechaLevel");
    label->setVisible(true);
    label->setText(std::to_string(level));
}

// Fills the panel both when it opens and after each upgrade. It reads intensifyLevel_ for the
// highest level, so that has to be up to date before the call.
void CommanderMechaUI::setIntensifyPanel(const ItemInfomation& mecha, int titanium, int commanderLevel) {
    const char* numberFont = FontName::getNumberFont();
    layout_.label("Title").show("STR_INDENSTIY_MECHA");
    layout_.label("Title")->setOutline({0, 0, 0}, 1);
    layout_.label("IntensifyNeed").show("STR_INDENSTIY_NEED");
    LabelHandle caption = layout_.label("CommanderLevel");
    caption.show("STR_COMMANDER_LEVEL");
    LabelHandle level = layout_.label("CommanderLevelNum");
    level->setFontName(numberFont);
    level.showNumber(commanderLevel);
    // Reaching exactly the needed level is enough; only a lower one is coloured as short.
    level->setColor(own(PropertyKey::CommanderLevel) < commanderLevel ? kShortColor : kValueColor);
    // The figure follows the caption's measured width, because the caption's length changes with
    // the language.
    level->setPosition({caption->getPosition().x + caption->getContentSize().width + 10, caption->getPosition().y});
    // The four material labels show only when the mecha has a random property of this key with a
    // value other than 0.
    const bool material = valueOf(mecha.randomPropertie, PropertyKey::IntensifyMaterial) != 0;
    for (const char* name : {"needProp", "propNumber", "needPropTwo", "needPropTwos"})
        layout_.label(name)->setVisible(material);
    layout_.image("ImageView_83")->loadTexture("wbk/ui/common/ui_icon_tai.png");
    LabelHandle needed = layout_.label("NeedNumbers");
    needed.showNumber(titanium);
    needed->setColor(own(PropertyKey::Titanium) < titanium ? kShortColor : kValueColor);
    setMechaPropertyText(getPropertyData(mecha));

    ButtonHandle ok = okButton_;
    ok.show("STR_BUTTON_STRENGTHENING");
    // The button's name carries the uuid that intensifyButtonCallback sends. From then on the
    // layout no longer finds the button as "OkButton", so it has to be reached through okButton_.
    ok->setName(mecha.itemUUID);
    ok->setTag(mecha.level);
    ok->setZOrder(10);
    ok.onTap(Sound::Strengthen, [this] { intensifyButtonCallback(); });
    ImageHandle icon = layout_.image("ImageView_767");
    icon->setScale(0.5f);
    icon->loadTexture(equipIcon(mecha));
    layout_.widget("IntensifyPic")->setVisible(true);
    layout_.label("MaxLEVEL").show("STR_INDENSTIY_MAXLEVEL");

    // At the highest level there is no further cost, so the needs and the button give way to the
    // text MaxLEVEL.
    const bool top = intensifyLevel_ == kMaxIntensifyLevel;
    for (const char* name : {"IntensifyNeed", "CommanderLevel", "CommanderLevelNum", "ImageView_83", "NeedNumbers"})
        layout_.widget(name)->setVisible(!top);
    ok.setActive(!top);
    layout_.label("MaxLEVEL")->setVisible(top);
    ButtonHandle detail = layout_.button("detailBtn");
    detail->setTouchEnabled(true);
    detail.onTouch([this](engine::Widget*, engine::TouchEvent event) {
        // Moving the finger changes nothing. Any other event but a press puts the normal picture
        // back, and only a release also opens the explanation, so a touch that ends in another way
        // just resets the button.
        if (event == engine::TouchEvent::Moved) return;
        const bool down = event == engine::TouchEvent::Pressed;
        layout_.image("detailImg")
            ->loadTexture(down ? "wbk/ui/common/ui_btn_detail_selected.png" : "wbk/ui/common/ui_btn_detail_normal.png");
        if (down) GlobalUtils::playEffect(Sound::Selected);
        if (event == engine::TouchEvent::Released) explainCallback();
    });
}

/// Two lines to a row: the name, the value and what the next level adds.
void CommanderMechaUI::setMechaPropertyText(const std::vector<PropertyData>& lines) {
    // This list is the one spelled with a small v, not the bag's grid.
    ScrollHandle list = layout_.scroll("MechaScrollview");
    list->getInnerContainer()->removeAllChildren();
    list->setVisible(true);
    const char* textFont = FontName::getTextFont();
    const char* numberFont = FontName::getNumberFont();
    const int rows = static_cast<int>(lines.size() + 1) / 2;
    for (size_t j = 0; j < lines.size(); ++j) {
        engine::ImageView* background = engine::ImageView::create("wbk/ui/common/ui_pic_xianshi01.png");
        const engine::Size size = background->getContentSize();
        list->setInnerSize({list->getContentSize().width, (size.height + 10) * static_cast<float>(rows)});
        const int row = static_cast<int>(j) / 2;
        const int column = static_cast<int>(j) % 2;
        background->setAnchorPoint({0, 0});
        // The two columns stand 20 closer than the background is wide, with a margin of 10:
        // backgrounds 300 wide start at x 10 and 290.
        background->setPosition(
            {static_cast<float>(column) * (size.width - 20) + 10,
             list->getInnerSize().height - size.height - static_cast<float>(row) * (size.height + 10)});
        background->setTag(static_cast<int>(j));
        list->addChild(background);
        const PropertyData& line = lines[j];
        // Each width moves the labels after it. The name starts at 60 and the value 30 beyond its
        // end; the plus sign follows after a space of 5, and the added amount directly after the
        // sign.
        const float name =
            addLabel(*background, line.name, textFont, {255, 255, 255}, 60, 5, 20)->getContentSize().width;
        const float value =
            addLabel(*background, fmt::format("{:.0f}", line.value), numberFont, kValueColor, name + 90, 5, 20)
                ->getContentSize()
                .width;
        const float plus =
            addLabel(*background, "+", textFont, kAddedColor, name + value + 95, 5, 20)->getContentSize().width;
        addLabel(*background, fmt::format("{:.0f}", line.sum), numberFont, kAddedColor, name + value + plus + 95, 5,
                 20);
    }
}

void CommanderMechaUI::intensifyButtonCallback() {
    // All three checks come before anything is changed or sent, and each refusal tells its reason
    // in a toast. Having exactly the needed level or titanium passes.
    if (intensifyLevel_ >= kMaxIntensifyLevel) return showToast("STR_POPUP_MAX_LEVEL");
    if (own(PropertyKey::CommanderLevel) < neededCommanderLevel_) return showToast("STR_HINT_COMMANDER_LEVEL");
    if (own(PropertyKey::Titanium) < neededTitanium_) return showToast("STR_HINT_LACK_TAI");
    // Counted at once and not on the reply, so that quick taps cannot pass the limit: at level 24
    // the first tap makes it 25 and a second is refused. The reply later sets it from the mecha
    // itself.
    ++intensifyLevel_;
    onReply(MessageId::UpgradeEquipReply, this, &CommanderMechaUI::intensifyMechaHandleCallback);
    VQNet::CGUpgradeEquipData request;
    // The uuid was stored as the button's name by setIntensifyPanel, so it is that of the mecha
    // last shown in the panel.
    request.set_itemuuid(okButton_->getName());
    send(request);
}

void CommanderMechaUI::intensifyMechaHandleCallback(const VQNet::GCUpgradeEquipData& reply) {
    const ItemRef mecha = bag().getItemFromMap(reply.itemuuid());
    if (!mecha) return;
    // The item is updated first; the level shown and stored below is read from it afterwards.
    GameData::setIntensifyItemData(bag().getItemDeque(), reply.itemuuid());
    showMechaLevel(mecha->level);
    // Replaces the level counted ahead on the tap, and has to come before setIntensifyPanel, which
    // decides by it whether the button stays.
    intensifyLevel_ = mecha->level;
    setIntensifyPanel(*mecha, reply.ti(), reply.commanderlevel());
    neededCommanderLevel_ = reply.commanderlevel();
    neededTitanium_ = reply.ti();
    updateTaiNumber();
    showFightMark(reply.fightmark());
    ImageHandle holder = layout_.image("ImageView_655");
    // Counts only the fusion effects, so other children of the holder do not disturb the pairing:
    // the first one plays Spar_fusion_01_Copy1 and any later one Spar_fusion_02, as they were
    // added.
    int n = 0;
    for (engine::Node* child : holder->getChildren()) {
        auto* effect = dynamic_cast<engine::Armature*>(child);
        if (!effect || effect->getName() != kFusionEffect) continue;
        effect->play(n++ == 0 ? "Spar_fusion_01_Copy1" : "Spar_fusion_02", engine::Loop::Once);
    }
}

void CommanderMechaUI::explainCallback() {
    // One explanation at a time; a tap while it is open adds no second one.
    if (explainUI_) return;
    CommonExplainUI* popup = CommonExplainUI::create();
    std::vector<std::string> texts;
    // Gathers the five texts STR_HINT_ATTRIBUTE_24 to STR_HINT_ATTRIBUTE_28 in that order.
    for (int id = 24; id <= 28; ++id) texts.push_back(text(fmt::format("STR_HINT_ATTRIBUTE_{}", id)));
    popup->loadTextData(texts);
    popup->setRemoveCallback([this] { removeExplainUI(); });
    addChild(popup, kCardsOver);
    explainUI_ = popup;
}

void CommanderMechaUI::removeExplainUI() {
    // The check covers a popup that is already gone when this is called.
    if (explainUI_) explainUI_->removeFromParent();
}
