/*
 * Turns the troops stationed at home into cards, one per kind, and carries a dismissal from a tap
 * to the server and back. initTroopData comes first, then initData, then addPerson, since the
 * window's hint and the cards both depend on homeKinds_. A tapped card goes through chooseKind,
 * which readies the slider and the button; the confirmed request leaves through destroy.
 * destroyHandleCallback applies what the reply lists and rebuilds everything. selectedKind_
 * indexes homeKinds_ and cards_ alike, -1 meaning no choice, so the two must be refilled together.
 */
#include "ui/army/PopulationManageUI.h"

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/anim/Armature.h"
#include "net/data/Troops.pb.h"
#include "net/messages/MessageManager.h"
#include "tile/building/TroopsBuilding.h"
#include "tile/unit/Player.h"
#include "ui/host/GameUI.h"
#include "util/FontName.h"
#include "util/GlobalUtils.h"

namespace {

// Used across and down between cards, and again for the list's inner width.
constexpr int kCardGap = 10;
/// The chosen card's pulse.
constexpr const char* kHighlightMovement = "ui_building_click_01";
/// A single troop still gives the slider room to move.
constexpr float kSingleTroopMaximum = 1.2f;
// Shared with the value label, which sits 40 higher, at 410, 130.
constexpr engine::Vec2 kSliderPlace{410, 90};
const char* const kSliderTrack = "wbk/ui/common/ui_pic_space_xiaohui.png";
const char* const kSliderThumb = "wbk/ui/common/ui_pic_space_xiaohui_1.png";

PlayerData& playerData() {
    return *GameData::shareInstance()->getPlayerData();
}

}  // namespace

// The layout is not loaded here: initData gets its path from the caller, and the methods that
// touch layout_ need that call first.
bool PopulationManageUI::init() {
    // Behind the station menu's own touches, which come at priority 0.
    makeModal(1);
    dimBackground();
    return true;
}

// Both lists are emptied first, so that running it again after a dismissal starts from the current
// records and not on top of the old ones.
void PopulationManageUI::initTroopData() {
    home_.clear();
    homeKinds_.clear();
    for (const TroopBuildedBaseInfo& troop : playerData().getTroopBuildedVector()) {
        // A troop whose two building ids differ is left out, and so cannot be dismissed here.
        if (troop.buildingUUID == troop.stationUUID) home_.push_back(troop);
    }
    playerData().createTroopVector(home_, homeKinds_);
}

void PopulationManageUI::initData(std::string_view layoutPath) {
    layout_ = loadFitted(layoutPath);
    onReply(MessageId::DestroyTroopsReply, this, &PopulationManageUI::destroyHandleCallback);
    layout_.image("BackGround")->addChild(EffectFactory::shareInstance()->getSpecialBgArmature());
    layout_.label("Title").show("STR_POPUP_POPULATION_MANAGEMENT");
    layout_.label("Label_98").show("STR_BUTTON_DESTRUCTION");
    addSlider(3);
    engine::Label* value = engine::Label::create("0", FontName::getNumberFont(), 20);
    value->setName("SliderValue");
    // Where the slider's changes move it, from the start: at the layout's corner it would hang off the window.
    value->setPosition(kSliderPlace + engine::Vec2{0, 40});
    // Order 4 lies above both orders the slider is given, 3 here and 1 after a reply, so the
    // number stays drawn over it.
    layout_->addChild(value, 4);
    valueLabel_ = value;
    // Runs last because it writes to the widgets and to the label made above.
    resetChoice();
}

// Replaces the slider instead of resetting it. The new one has no change handler and takes no
// touches until chooseKind sets it up for a kind.
void PopulationManageUI::addSlider(int zOrder) {
    if (slider_) slider_->removeFromParent();
    engine::Slider* slider = engine::Slider::create(kSliderTrack, kSliderTrack, kSliderThumb);
    slider->setName("DismissSlider");
    slider->setPosition(kSliderPlace);
    slider->setRange(0, 1);
    slider->setTouchEnabled(false);
    layout_->addChild(slider, zOrder);
    slider_ = slider;
}

void PopulationManageUI::resetChoice() {
    // With -1 here, sliderChanged and destroy both return at once, so nothing can be counted or
    // sent without a choice.
    selectedKind_ = -1;
    shownValue_ = 0;
    layout_.widget("soldierIcon")->setVisible(false);
    // In the chosen troop's place, until there is one, what to do first.
    layout_.widget("PickHint")->setVisible(!homeKinds_.empty());
    layout_.label("deleNumber").showNumber(0);
    if (valueLabel_) valueLabel_->setText("0");
    ButtonHandle destroyButton = layout_.button("deleteButton");
    destroyButton->loadTextures("wbk/ui/common/ui_btn_gray.png", "wbk/ui/common/ui_btn_gray.png");
    destroyButton->setTouchEnabled(false);
}

// Both buttons get the same callback, so the caller decides what closing means. The layout must be
// loaded by then.
void PopulationManageUI::setCloseButton(std::function<void()> close) {
    for (const char* name : {"CloseButton", "Button_101"}) layout_.button(name).onTap(Sound::Close, close);
}

// Builds the list afresh from homeKinds_. Each card's tap handler holds its index, so the cards
// have to be rebuilt whenever homeKinds_ changes, or a tap would choose another kind.
void PopulationManageUI::addPerson() {
    if (list_) list_->removeFromParent();
    cards_.clear();
    // The layout's own scroll view only lends its size; the cards go into a list created here.
    const engine::Size size = layout_.widget("PersonScrollView")->getContentSize();
    engine::ScrollView* list = engine::ScrollView::create(size);
    list->setName("PersonList");
    list->setDirection(engine::ScrollView::Direction::Horizontal);
    list->setPosition({80, 140});
    layout_->addChild(list);
    list_ = list;

    // Rounded up, so that an odd kind goes to the upper row: 5 kinds give 3 above and 2 below.
    const size_t firstRow = (homeKinds_.size() + 1) / 2;
    float width = 0;
    for (size_t i = 0; i < homeKinds_.size(); ++i) {
        const localTroopData& kind = homeKinds_[i];
        const Layout card = readLayout("wbk/ui/ui_flySoldierItem.json");
        card->setName(fmt::format("PersonCard{}", i));
        const engine::Size cardSize = card->getContentSize();
        width = cardSize.width;
        const size_t row = i < firstRow ? 0 : 1;
        // The lower row starts again from the left: with 3 in the upper row, the kind at index 3
        // gets row 1, column 0.
        const size_t column = i < firstRow ? i : i - firstRow;
        card->setAnchorPoint({0, 0});
        // Heights count from the bottom, so rows are subtracted from the top. Cards 100 high in a
        // list 220 high stand at 120 and at 10.
        card->setPosition({static_cast<float>(column) * (cardSize.width + kCardGap) + 5,
                           size.height - cardSize.height - static_cast<float>(row) * (cardSize.height + kCardGap)});
        card.label("number").showNumber(kind.count);
        card.label("Title").showText(text(playerData().getTroopTemplateFromMap(kind.troopType).stringID));
        card.label("Title")->setZOrder(1);
        card.widget("ViewIcon").setActive(false);
        ImageHandle portrait = card.image("Soldier");
        portrait->loadTexture(PlayerFactory::getSoldierBigPath(kind.troopType));
        portrait->setScale(0.3f);
        portrait->setZOrder(1);
        Layout choice = card.widget("lockselect");
        engine::Armature* highlight = EffectFactory::shareInstance()->getBuildingClickArmature();
        highlight->setScale(1.3f);
        highlight->setName("Highlight");
        // Only the chosen card shows it.
        highlight->setVisible(false);
        choice->addChild(highlight);
        choice->setTag(static_cast<int>(i));
        choice.onTap(Sound::Selected, [this, i] { chooseKind(static_cast<int>(i)); });
        list->addChild(card);
        cards_.push_back(card);
    }
    // The upper row is never the shorter one, so it sets the width. Three columns of cards 150
    // wide give 480, and the last card ends at 475.
    list->setInnerSize({(width + kCardGap) * static_cast<float>(firstRow), size.height});
    layout_.widget("NoTroopsAtHome")->setVisible(homeKinds_.empty());
}

// The index is not checked and must be valid for cards_ and homeKinds_; the handlers made in
// addPerson pass such an index.
void PopulationManageUI::chooseKind(int index) {
    for (const Layout& card : cards_) {
        card.widget("Lock")->setVisible(true);
        card.widget("lockselect")->setVisible(false);
    }
    cards_[static_cast<size_t>(index)].widget("Lock")->setVisible(false);
    cards_[static_cast<size_t>(index)].widget("lockselect")->setVisible(true);
    for (size_t i = 0; i < cards_.size(); ++i) {
        auto* mark = dynamic_cast<engine::Armature*>(cards_[i].widget("lockselect")->getChildByName("Highlight"));
        if (!mark) continue;
        mark->setVisible(static_cast<int>(i) == index);
        // Its pulse played out while the list was built; it plays again for the choice.
        if (static_cast<int>(i) == index) mark->play(kHighlightMovement);
    }
    // Set before the slider is touched, because sliderChanged reads the kind from it.
    selectedKind_ = index;
    const localTroopData& kind = homeKinds_[static_cast<size_t>(index)];
    ImageHandle icon = layout_.image("soldierIcon");
    icon->setVisible(true);
    layout_.widget("PickHint")->setVisible(false);
    icon->loadTexture(PlayerFactory::getSoldierFightPath(kind.troopType, false, true));

    // The count is cut to a whole number wherever it is read, so a slider at 1.2 still means one
    // troop.
    const float maximum = kind.count == 1 ? kSingleTroopMaximum : static_cast<float>(kind.count);
    slider_->setTouchEnabled(true);
    // The range opens from 0 first, so that 1 lies inside it whatever kind was chosen before. Only
    // then does the minimum rise to 1, which keeps the choice from falling to no troops.
    slider_->setRange(0, maximum);
    slider_->setTag(index);
    slider_->onValueChanged([this](float value) { sliderChanged(value); });
    slider_->setValue(1);
    slider_->setRange(1, maximum);
    // The figures for one troop are written directly, so they are right without waiting for a
    // change from the slider.
    shownValue_ = 1;
    valueLabel_->setText("1");
    layout_.label("deleNumber").showNumber(playerData().getTroopTemplateFromMap(kind.troopType).provideSpace);

    ButtonHandle destroyButton = layout_.button("deleteButton");
    destroyButton->loadTextures("wbk/ui/common/ui_btn_common_normal.png", "wbk/ui/common/ui_btn_common_selected.png");
    destroyButton->setTag(index);
    destroyButton.onTap(Sound::Destroy, [this] { openConfirmation(); });
}

void PopulationManageUI::sliderChanged(float value) {
    if (selectedKind_ < 0) return;
    valueLabel_->setPosition(slider_->getPosition() + engine::Vec2{0, 40});
    // Fractions are dropped: 3.9 counts as 3.
    const int whole = static_cast<int>(value);
    // The slider moves through fractions, so the text and the sound wait for the next whole number
    // instead of following every small movement.
    if (whole != shownValue_) {
        shownValue_ = whole;
        valueLabel_->setText(std::to_string(whole));
        GlobalUtils::playEffect(Sound::Drag);
    }
    const int space =
        playerData().getTroopTemplateFromMap(homeKinds_[static_cast<size_t>(selectedKind_)].troopType).provideSpace;
    // Three troops of a kind that takes 2 places show 6.
    layout_.label("deleNumber").showNumber(whole * space);
}

void PopulationManageUI::openConfirmation() {
    if (confirmation_.exists()) return;
    confirmation_ = loadCentred("wbk/ui/ui_destroyTroopsItem.json");
    // Keeps the window behind from reacting while the question is open; closeConfirmation turns
    // its touches on again.
    layout_->setTouchEnabled(false);
    confirmation_.label("Reminder").show("STR_POPUP_DETERMINE_A");
    confirmation_.button("OkButton").show("STR_BUTTON_DETERMINE");
    confirmation_.button("OkButton").onTap(Sound::Buy, [this] { destroy(); });
    confirmation_.button("ExitButton").show("STR_BUTTON_CANCEL");
    confirmation_.button("ExitButton").onTap(Sound::Close, [this] { closeConfirmation(); });
}

// Also called when a reply arrives, so it must work with no confirmation open. Emptying the handle
// lets openConfirmation open a new one.
void PopulationManageUI::closeConfirmation() {
    if (confirmation_.exists()) confirmation_->removeFromParent();
    confirmation_ = {};
    layout_->setTouchEnabled(true);
}

void PopulationManageUI::destroy() {
    if (selectedKind_ < 0) return;
    // The subscription from initData or from an earlier attempt is dropped before a new one is
    // made, so that handlers do not pile up.
    offReply(MessageId::DestroyTroopsReply, this);
    onReply(MessageId::DestroyTroopsReply, this, &PopulationManageUI::destroyHandleCallback);
    VQNet::CGDestroyTroopsData request;
    const localTroopData& kind = homeKinds_[static_cast<size_t>(selectedKind_)];
    // Held to the ids at hand, so the loop cannot run past them: a slider at 5 with 4 ids sends 4.
    // The ids are taken from the front of the list.
    const int count = std::clamp(static_cast<int>(slider_->getValue()), 0, static_cast<int>(kind.uuids.size()));
    for (int i = 0; i < count; ++i) request.add_uuid(kind.uuids[static_cast<size_t>(i)]);
    send(request);
}

void PopulationManageUI::destroyHandleCallback(const VQNet::GCDestroyTroopsData& reply) {
    closeConfirmation();
    // What the server removed is what frees room, whatever the slider says.
    int freed = 0;
    for (const std::string& uuid : reply.uuid()) {
        const TroopBuildedBaseInfo troop = playerData().getTroopBuildierFromMap(uuid);
        // An id without a local record adds no freed room and removes nothing.
        if (troop.uuid.empty()) continue;
        freed += playerData().getTroopTemplateFromMap(troop.type).provideSpace;
        // The type was needed for the freed room, so the record goes only after that sum.
        playerData().removeTroopInfo(uuid);
        removeFromMap(uuid);
    }
    UserData::shareInstance()->subPerson(freed);
    if (host_) host_->updatePersonLoadingOnMainLayer();

    // The records are read again before the cards are drawn from them, and the choice is cleared
    // last, since its old index may now mean another kind.
    initTroopData();
    addPerson();
    addSlider(1);
    resetChoice();
}

void PopulationManageUI::removeFromMap(const std::string& uuid) {
    if (!map_) return;
    // Each unit is taken from the list that holds it.
    for (const ObjectCampType camp : {OBJECT_CAMP_ATTACKER, OBJECT_CAMP_DEFENDER}) {
        for (Player* unit : map_->getSoldier(camp)) {
            if (unit->getUUID() != uuid) continue;
            // Troop buildings drop the unit before the map does, while the pointer still stands.
            for (Building* building : map_->getBuildinges()) {
                if (auto* yard = dynamic_cast<TroopsBuilding*>(building)) yard->removePlayer(unit);
            }
            camp == OBJECT_CAMP_ATTACKER ? map_->removeAttacker(unit) : map_->removeDefender(unit);
        }
    }
}
