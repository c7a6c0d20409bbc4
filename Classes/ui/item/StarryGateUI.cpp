/*
 * Runs the draw screen from the key counts to the reveal of what was drawn. A tap on an Open
 * button checks the keys and sends a request, and further requests are held back until the reply.
 * The reply refreshes the counts and puts the item reveal above the screen. The item reveal hands
 * a mecha back to the gate screen, which covers the finds with the mecha reveal; confirming that
 * one lets a ten-draw go on. The reveals reach one another through the gate screen, so it has to
 * be set on them before they start.
 */
#include "ui/item/StarryGateUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/ItemData.h"
#include "data/game/UserData.h"
#include "data/record/GoodsType.h"
#include "data/table/TextReader.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "main/MainScene.h"
#include "net/data/StarryGate.pb.h"
#include "net/data/Store.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "ui/hud/GameMainUI.h"
#include "ui/item/ItemLook.h"
#include "ui/item/ItemOfEquipUI.h"
#include "ui/item/ItemOfMechaUI.h"
#include "ui/store/StoreHouseUI.h"
#include "ui/widget/TipDialogUI.h"
#include "util/FontName.h"

namespace act = engine::act;
using engine::Vec2;

namespace {

// Marks the sweep effect among an Open button's children, so that setOpenBtnArmature finds the one
// it added earlier instead of adding another.
constexpr int kSweepTag = 11;
// The detail type that makes a piece of equipment a mecha; isMecha tests it together with the item
// type, since other types use detail numbers too.
constexpr int kMechaSlot = 5;
constexpr float kTenStep = 0.32f;
constexpr float kColumnStep = 175;
// Positions count from the centre of the bg image. Five columns 175 apart run from -350 to 350,
// and the second row lies at y 100 - 220 = -120.
constexpr Vec2 kFirstTen{-350, 100};
constexpr float kRowDrop = 220;
constexpr size_t kPerRow = 5;

struct Portal {
    const char* panel;
    const char* key;
    const char* englishName;
    const char* description;
    const char* keyImage;  ///< the key beside the count of the player's keys
};
/// Room left between the key-shortage dialog and the Open buttons under it.
constexpr float kDialogClearance = 12;

// The index in this table is the gate number used throughout: it picks the key count, tags the
// buttons and goes to the server as the request's type. Reordering the rows would draw from the
// other gate.
constexpr Portal kPortals[] = {
    {"GateBg_1", "wbk/ui/icon/item/prop/Icon_Key_1.png", "wbk/ui/common/english/ui_pic_sk.png",
     "STR_STARRYGATE_SK_DESC", "keyImg1"},
    {"GateBg_2", "wbk/ui/icon/item/prop/Icon_Key_2.png", "wbk/ui/common/english/ui_pic_my.png",
     "STR_STARRYGATE_MY_DESC", "keyImg2"},
};

/// The labels of a portal's two captions over its buttons.
struct Caption {
    const char* background;
    const char* open;
    const char* times;
};
constexpr Caption kCaptions[] = {{"numBg_1", "openLbl_1", "times_1"}, {"numBg_2", "openLbl_2", "times_2"}};

/// A mecha's art names its look; each look has its own show animation.
struct ShowLook {
    const char* mark;
    const char* animation;
};
constexpr ShowLook kShowLooks[] = {
    {"_A_", "Character_A_01"}, {"_B_", "Character_B_01"}, {"_C_", "Character_C_01"},
    {"_D_", "Character_D_01"}, {"_E_", "Character_E_01"}, {"_F_", "Character_F_01"},
};

// Copies what the reveal shows and what it needs to find the item in the bag; the remaining fields
// keep their defaults. The detail card therefore reads the bag's own record, not this one.
ItemInfomation drawnItem(const VQNet::ItemInfoData& wire) {
    ItemInfomation item;
    item.itemUUID = wire.itemuuid();
    item.itemType = wire.itemtype();
    item.itemDetailType = wire.itemdetailtype();
    item.icon = wire.icon();
    item.quality = wire.quality();
    item.name = wire.name();
    item.animationIndex = wire.animationindex();
    item.star = wire.star();
    return item;
}

bool isMecha(const ItemInfomation& item) {
    return item.itemType == ItemKind::Equipment && item.itemDetailType == kMechaSlot;
}

}  // namespace

bool StarryGateExploreUI::init() {
    fitToWindow();
    dimBackground();
    makeModal();
    layout_ = loadCentred("wbk/ui/StarryGateExploreUI_1.json");
    scheduleOnce(&StarryGateExploreUI::addArmatureResource, 0.5f);
    return true;
}

// GetMechaEffectUI creates its armatures by two of these names, so their files are registered here
// ahead of any draw.
void StarryGateExploreUI::addArmatureResource() {
    for (const char* name : {"UI_Stargate_01", "UI_Pumping_Mecha_01", "UI_MechaShowTime_01"}) {
        EffectFactory::registerFiles(name);
    }
}

// Besides serving the two buttons, the callback is kept for openShopCallBack, which closes the
// screen in the same way.
void StarryGateExploreUI::setCloseButton(std::function<void()> close) {
    close_ = close;
    for (const char* name : {"CloseBtn", "Button_466"}) layout_.button(name).onTap(Sound::Close, close);
}

void StarryGateExploreUI::loadTextdata() {
    if (Building* gate = gate_.get()) layout_.label("TitleLbl").show(gate->getCommonBuildingDetailInfo().namestringID);
    layout_.label("keyNum1").showNumber(keys1_);
    layout_.label("keyNum2").showNumber(keys2_);
    const bool english = UserData::shareInstance()->getLanguageAllType() == 1;
    for (int gate = 0; gate < 2; ++gate) {
        const Portal& portal = kPortals[gate];
        const Layout panel = layout_.widget(portal.panel);
        EffectFactory* effects = EffectFactory::shareInstance();
        if (engine::Armature* glow = gate == 0 ? effects->getGate1BgArmature() : effects->getGate2BgArmature()) {
            panel.image("starImg")->addChild(glow);
        }
        if (english) panel.image("nameImg")->loadTexture(portal.englishName);
        for (const auto& [name, draws] : {std::pair{"openBtn_1", 1}, std::pair{"openBtn_2", kTenDraws}}) {
            const ButtonHandle button = panel.button(name);
            button->setTag(gate);
            button.image("keyImg")->loadTexture(portal.key);
            button.image("keyImg")->setScale(0.5f);
            // The layout writes the count of keys each button takes.
            button.label("costNum")->setFontName(FontName::getNumberFont());
            button.label("openLbl").show("STR_BUTTON_OPEN");
            button.onTap(Sound::Buy, [this, gate, draws] { openGateCallBack(gate, draws); });
            // The button now answers to its number of draws instead of its layout name.
            // setOpenBtnArmature and liftClearOfOpenButtons look it up by that number, so they can
            // run only after this loop, and the loop itself expects the layout names still in
            // place.
            button->setName(std::to_string(draws));
        }
        panel.label("descLbl").show(portal.description);
        for (const Caption& caption : kCaptions) {
            const Layout background = panel.widget(caption.background);
            background.label(caption.open).show("STR_BUTTON_OPEN");
            background.label(caption.times).show("STR_NUMBER");
        }
    }
    const LabelHandle mustGet = layout_.label("myMustGetLbl");
    mustGet.show("STR_STARRYGATE_MUST_GET_TIP1");
    mustGet->setOutline(engine::colors::black, 1);
    for (const Portal& portal : kPortals) {
        const ImageHandle key = layout_.image(portal.keyImage);
        key->loadTexture(portal.key);
        key->setScale(0.5f);
    }
    layout_.label("tipsLbl").show("STR_STARRYGATE_TIPS");
    layout_.label("currentHaveLbl").show("STR_STARRYGATE_HAVE_KEY");
    setOpenBtnArmature(keys1_, keys2_);
}

// Shows a sweep of light on the buttons the player can afford. With 3 keys the single draw has it
// and the ten-draw does not; when a reply brings the count to 0, the sweep is hidden but kept for
// the next time.
void StarryGateExploreUI::setOpenBtnArmature(int keys1, int keys2) {
    for (int gate = 0; gate < 2; ++gate) {
        const int keys = gate == 0 ? keys1 : keys2;
        const Layout panel = layout_.widget(kPortals[gate].panel);
        for (const int draws : {1, kTenDraws}) {
            const ButtonHandle button = panel.button(std::to_string(draws));
            auto* sweep = button->getChildByTag<engine::Armature>(kSweepTag);
            // The effect is made the first time the keys suffice. The factory may return null, in
            // which case the button goes without and the next call tries again.
            if (!sweep && keys >= draws) {
                if ((sweep = EffectFactory::shareInstance()->getOpenBtnArmature()))
                    button->addChild(sweep, 3, kSweepTag);
            }
            if (sweep) sweep->setVisible(keys >= draws);
        }
    }
}

// The number of draws is stored before the checks, because the reply handler passes it on to the
// reveal. The gates differ when keys run short: gate 0 shows a toast, gate 1 offers the way to the
// shop.
void StarryGateExploreUI::openGateCallBack(int gate, int draws) {
    setOpenType(gate);
    setOpenTimes(draws);
    if (gate == 0 && keys1_ < draws) return showToast("STR_STARRYGATE_KEY_1_NOTENOUGH");
    if (gate == 1 && keys2_ < draws) return showTipDialog();
    // Reads the permission and withdraws it in one step, so a second tap before the reply sends
    // nothing. The reply handler gives it back.
    if (!std::exchange(sendAllowed_, false)) return;
    // The handler is registered before the request leaves, so the reply cannot arrive without one.
    onReply(MessageId::OpenItInStarryGateReply, this, &StarryGateExploreUI::openGateHandleCallBack);
    VQNet::CGOpenItInStarryGateData request;
    request.set_num(draws);
    request.set_type(gate);
    send(request);
    MainScene::shareInstance()->startLoginLoading();
}

void StarryGateExploreUI::showTipDialog() {
    if (keyDialog_) return;
    TipDialogUI* dialog = TipDialogUI::create();
    dialog->setContent(text("STR_STARRYGATE_KEY_2_OPEN_SHOP"));
    dialog->getSureBtn().onTap(Sound::Buy, [this] { openShopCallBack(); });
    for (const ButtonHandle& close : {dialog->getCloseBtn(), dialog->getCloseSmallBtn()}) {
        close.onTap(Sound::Close, [this] { tipCancelBtnClk(); });
    }
    getTouchGroup()->addChild(dialog, 10);
    keyDialog_ = dialog;
    // The Sure button's parent is the frame that gets moved, not the dialog as a whole. This has
    // to follow addChild, because the lift is worked out from bounds in the window.
    liftClearOfOpenButtons(*dialog->getSureBtn()->getParent());
}

void StarryGateExploreUI::liftClearOfOpenButtons(engine::Node& frame) const {
    // The centred dialog would end across the Open buttons and cut them in half; it ends above them instead.
    float buttonsTop = 0;
    for (const Portal& portal : kPortals) {
        const Layout panel = layout_.widget(portal.panel);
        for (const int draws : {1, kTenDraws}) {
            const engine::Rect box = panel.button(std::to_string(draws))->getWorldBounds();
            buttonsTop = std::max(buttonsTop, box.origin.y + box.size.height);
        }
    }
    // If the highest button ends at 200 and the frame starts at 150, the lift is 200 + 12 - 150 =
    // 62. A frame 300 high in a window of 640 has 190 of room above it, so it moves. Without
    // enough room, or when it is already clear, it stays where it is.
    const engine::Rect dialog = frame.getWorldBounds();
    const float lift = buttonsTop + kDialogClearance - dialog.origin.y;
    const float room = engine::windowSize().height - dialog.origin.y - dialog.size.height;
    if (lift <= 0 || lift > room || !frame.getParent()) return;
    // The lift is in window units but the position is in the parent's. Converting two points and
    // taking their difference gives the shift alone, without the parent's own offset: under a
    // parent scaled by 2, a lift of 62 becomes 31.
    const engine::Vec2 from = frame.getParent()->convertToNodeSpace({0, 0});
    const engine::Vec2 to = frame.getParent()->convertToNodeSpace({0, lift});
    frame.setPosition(frame.getPosition() + (to - from));
}

void StarryGateExploreUI::tipCancelBtnClk() {
    if (TipDialogUI* open = keyDialog_.get()) open->removeFromParent();
}

// Asks an open store to change to its items, or requests the item goods from the server if there
// is no store yet. The close callback is copied before it is called, because closing may destroy
// this screen and close_ with it while the function is still running.
void StarryGateExploreUI::openShopCallBack() {
    GameUI* host = MainScene::shareInstance()->getGameUI();
    if (GameMainUI* hud = host ? host->getGameMainUI() : nullptr) {
        hud->staraddCallback(nullptr, engine::TouchEvent::Released);
        if (StoreHouseUI* store = host->getStoreHouseUI()) {
            store->itemCallback();
        } else {
            VQNet::CGOpenStoreData request;
            request.set_goodstype(GoodsType::Items);
            send(request);
        }
    }
    if (Building* gate = gate_.get()) gate->closeBuildingUI(false);
    // The screen and its dialog go with the menu, so the store does not open over them and they do not come back.
    if (const std::function<void()> close = close_) close();
}

// The counts in the reply replace the local ones, so nothing is subtracted on this side. Counts,
// sweeps and the permission to send are restored before the early return, so a reply without items
// still leaves the screen usable.
void StarryGateExploreUI::openGateHandleCallBack(const VQNet::GCOpenItInStarryGateData& reply) {
    offReply(MessageId::OpenItInStarryGateReply, this);
    keys1_ = reply.shikongnum();
    keys2_ = reply.mingyunnum();
    layout_.label("keyNum1").showNumber(keys1_);
    layout_.label("keyNum2").showNumber(keys2_);
    setOpenBtnArmature(keys1_, keys2_);
    sendAllowed_ = true;
    MainScene::shareInstance()->stopLoginLoading();
    if (reply.item().empty() || reveal_) return;

    StarryGateItemUI* reveal = StarryGateItemUI::create();
    addChild(reveal, 10);
    // The gate, the number of draws and the items all have to be in place before showGetItems,
    // which chooses its course by the number of draws and reads the items.
    reveal->setStarryGateExploreUI(this);
    reveal->setOpenTimes(openTimes_);
    std::vector<ItemInfomation> items;
    for (const auto& wire : reply.item()) items.push_back(drawnItem(wire));
    reveal->setItems(std::move(items));
    reveal_ = reveal;
    reveal->showGetItems();
}

void StarryGateExploreUI::removeGetItemUI() {
    if (StarryGateItemUI* reveal = reveal_.get()) reveal->removeFromParent();
}

// Stands at 20, above the item reveal at 10. The names of the finds are hidden for as long as it
// is up; nameFind asks the gate for the same reason when it adds a new one.
void StarryGateExploreUI::showGetMechaEffectUI(const ItemInfomation& mecha) {
    if (mechaReveal_) return;
    GetMechaEffectUI* reveal = GetMechaEffectUI::create();
    reveal->setStarryGateExploreUI(this);
    addChild(reveal, 20);
    mechaReveal_ = reveal;
    if (StarryGateItemUI* finds = reveal_.get()) finds->showFindNames(false);
    reveal->showGetMecha(mecha);
}

void StarryGateExploreUI::removeGetMechaEffectUI() {
    if (GetMechaEffectUI* reveal = mechaReveal_.get()) reveal->removeFromParent();
    if (StarryGateItemUI* finds = reveal_.get()) finds->showFindNames(true);
}

// Restarts the timer that showItemEffect stopped at a mecha. A single draw has no such timer, so
// nothing happens for it.
void StarryGateExploreUI::continueGetItemEffect() {
    StarryGateItemUI* reveal = reveal_.get();
    if (reveal && reveal->getOpenTimes() > 1) reveal->scheduleShowItemEffect();
}

// Qualities outside 2 to 5 have no particles and give null, which the caller has to expect.
engine::Armature* StarryGateExploreUI::getParticleWithQuality(int quality) {
    const EffectFactory* effects = EffectFactory::shareInstance();
    switch (quality) {
        case 2: return effects->getParticleGreenArmature();
        case 3: return effects->getParticleBlueArmature();
        case 4: return effects->getParticlePurpleArmature();
        case 5: return effects->getParticleYellowArmature();
        default: return nullptr;
    }
}

bool StarryGateItemUI::init() {
    fitToWindow();
    dimBackground();
    makeModal();
    layout_ = loadCentred("wbk/ui/StarryGateItemUI_1.json");
    layout_.button("pickBtn").setActive(false);
    return true;
}

const char* StarryGateItemUI::getItemBgWithQuality(int quality) {
    const ItemLook::Quality* look = ItemLook::quality(quality);
    return look ? look->background : "wbk/ui/common/ui_pic_wupin_bg01.png";
}

// Any number of draws other than 1 or kTenDraws starts no reveal. The single find goes to the
// centre of the window, converted to the space of the bg image that will hold it.
void StarryGateItemUI::showGetItems() {
    if (openTimes_ == 1) {
        next_ = layout_.image("bg")->convertToNodeSpace(engine::windowCentre());
        return showOneItemEffect();
    }
    if (openTimes_ == StarryGateExploreUI::kTenDraws) {
        next_ = kFirstTen;
        showTenItemEffect();
    }
}

void StarryGateItemUI::addItem(size_t index, Vec2 at, float fadeSeconds, bool grow) {
    const ItemInfomation& item = items_[index];
    const ImageHandle bg = layout_.image("bg");
    engine::ImageView* frame = ItemLook::addImage(*bg, getItemBgWithQuality(item.quality), {0.5f, 0.5f}, at, 1);
    // The tag lets showPickBtn find the frame by index, and the name carries the item's id to the
    // tap handler. An item without an id is named by its index, such as Drawn3, which keeps frame
    // names distinct.
    frame->setTag(static_cast<int>(index));
    frame->setName(item.itemUUID.empty() ? fmt::format("Drawn{}", index) : item.itemUUID);
    frame->setOpacity(0);
    Handle<engine::ImageView>(frame).onTap(Sound::Selected, [this, frame] { checkCallback(frame->getName()); });
    // Taps stay off until showPickBtn, so no detail card can open in the middle of the reveal.
    frame->setTouchEnabled(false);
    frame->runAction(act::sequence({act::delay(1.0f), act::fadeIn(fadeSeconds)}));
    nameFind(*frame, item);

    EffectFactory* effects = EffectFactory::shareInstance();
    if (engine::Armature* glow = effects->getStarryItemBgArmature(item.quality)) {
        glow->setPosition(at);
        bg->addChild(glow, 2);
        // As a child of the glow, the icon moves and grows with it, and an item whose quality has
        // no glow gets no icon.
        engine::ImageView* icon =
            ItemLook::addImage(*glow, ItemData::getItemIconPath(item.icon, item.itemType), {0.5f, 0.5f}, {0, 0}, 5);
        // The icon shows in its frame, which takes the taps.
        icon->setMeantOverlaps({frame->getName()});
        // Icons of every kind fill the same share of the frame, a small stone as much as a large piece.
        const engine::Size room = frame->getContentSize();
        const engine::Size size = icon->getContentSize();
        // An image without a size would lead to a division by zero, so it keeps its scale.
        if (size.width > 0 && size.height > 0) {
            // The tighter direction decides, so the icon keeps its proportions and stays inside.
            // An icon of 60 x 40 in a frame of 120 x 120 gives min(2, 3) = 2, times 0.75 is 1.5,
            // and shows as 90 x 60.
            icon->setScale(0.75f * std::min(room.width / size.width, room.height / size.height));
        }
        if (grow) {
            glow->setScale(0.5f);
            glow->runAction(act::scaleTo(0.1f, 1));
        }
    }
    if (engine::Armature* top = effects->getStarryItemUpArmature(item.quality)) {
        top->setPosition(at);
        bg->addChild(top, 6);
    }
    // Sparks are for qualities from 4 up, and they lie above the frame, glow and upper effect.
    if (item.quality > 3) {
        if (engine::Armature* sparks = effects->getStarryItemParticle(item.quality)) {
            sparks->setPosition(at);
            bg->addChild(sparks, 7);
        }
    }
}

/// The find's name in its quality's colour, on a plate under its frame (whose children count from its centre), with
/// which it fades in: the light of the reveal runs behind it.
void StarryGateItemUI::nameFind(engine::ImageView& frame, const ItemInfomation& item) {
    // Kept below the column step of 175, so names in neighbouring columns stay 7 apart; a longer
    // name wraps within this width.
    constexpr float kNameWidth = 168;
    constexpr float kGap = 3;
    const ItemLook::Quality* look = ItemLook::quality(item.quality);
    engine::Label* name =
        ItemLook::addLabel(frame, item.name, false, 15, {0.5f, 1}, {0, -frame.getContentSize().height / 2 - kGap},
                           look ? look->colour : engine::colors::white);
    name->setName("FindName");
    engine::TextStyle style = name->getStyle();
    style.box = {kNameWidth, 0};
    style.align = engine::Align::Center;
    style.outline = engine::colors::black;
    style.outlineWidth = 1;
    name->setStyle(style);
    engine::ColorLayer* plate = engine::ColorLayer::create({8, 12, 20, 200});
    // The plate takes the label's size, so the style with its wrapping width must be set first. At
    // -1 it is drawn behind the text.
    plate->setContentSize(name->getContentSize());
    name->addChild(plate, -1);
    name->setVisible(!(gate_ && gate_->isShowingMecha()));
}

// Glows and other effects share the same parent but have no child of this name, so they are passed
// over.
void StarryGateItemUI::showFindNames(bool shown) {
    for (engine::Node* find : layout_.image("bg")->getOwnChildren()) {
        if (engine::Node* name = find->getChildByName("FindName")) name->setVisible(shown);
    }
}

void StarryGateItemUI::showOneItemEffect() {
    if (items_.empty()) return;
    // The mecha reveal opens at once on top, while the line effect below carries on and places the
    // find underneath it.
    if (isMecha(items_.front()) && gate_) gate_->showGetMechaEffectUI(items_.front());
    engine::Armature* line = EffectFactory::shareInstance()->getStarryItemDownArmature();
    line->setPosition(next_);
    layout_.image("bg")->addChild(line, 8);
    line->setMovementListener([this](engine::MovementEvent event, const std::string&) {
        // shown_ makes sure the find is placed once, even if the effect reports completion again.
        // It is set before showPickBtn, which enables as many frames as shown_ counts.
        if (event != engine::MovementEvent::Complete || shown_ > 0) return;
        addItem(0, next_, 0.5f, false);
        shown_ = 1;
        showPickBtn();
    });
}

void StarryGateItemUI::showTenItemEffect() {
    engine::Armature* backdrop = EffectFactory::shareInstance()->getStarryBigBgArmature();
    layout_.image("bg")->addChild(backdrop, 0);
    // The first find waits for a frame event in the backdrop's animation, not for the screen to
    // open.
    backdrop->setFrameListener([this](const std::string&) {
        if (!items_.empty()) scheduleShowItemEffect();
    });
}

void StarryGateItemUI::onBigBgEndFrameEvent(engine::MovementEvent event, const std::string&) {
    if (event == engine::MovementEvent::Complete && !items_.empty()) scheduleShowItemEffect();
}

// Used both to start and to resume. Progress is held in shown_ and next_, not in the timer, so the
// reveal goes on from the item after the last one shown.
void StarryGateItemUI::scheduleShowItemEffect() {
    schedule(&StarryGateItemUI::showItemEffect, kTenStep);
}

/// Reveals the next item; a shorter list than ten ends at its last item.
void StarryGateItemUI::showItemEffect() {
    if (shown_ >= std::min<size_t>(items_.size(), StarryGateExploreUI::kTenDraws)) return showPickBtn();
    const size_t index = shown_;
    addItem(index, next_, 0.25f, true);
    // The finds of the first row land at x -350, -175, 0, 175 and 350. After the fifth, x would be
    // 525, so the next line sends it back to -350 and down to y -120.
    next_.x += kColumnStep;
    if (index + 1 == kPerRow) next_ = {kFirstTen.x, kFirstTen.y - kRowDrop};
    ++shown_;
    // The item is already counted in shown_, so the mecha is not shown a second time when
    // pickUpMecha restarts the timer.
    if (isMecha(items_[index])) {
        unschedule(&StarryGateItemUI::showItemEffect);
        if (gate_) gate_->showGetMechaEffectUI(items_[index]);
    }
}

void StarryGateItemUI::showPickBtn() {
    const ButtonHandle pick = layout_.button("pickBtn");
    pick.setActive(true);
    pick.show("STR_BUTTON_DETERMINE");
    pick->setTitleFontSize(22);
    pick.onTap(Sound::Buy, [this] { pickUpItems(); });
    // Enables the frames placed so far, found by the index that addItem gave them as a tag. Those
    // tags belong to image views, which is what makes the cast to Widget valid.
    for (size_t index = 0; index < shown_; ++index) {
        if (engine::Node* frame = layout_.image("bg")->getChildByTag(static_cast<int>(index))) {
            static_cast<engine::Widget*>(frame)->setTouchEnabled(true);
        }
    }
}

void StarryGateItemUI::pickUpItems() {
    if (gate_) gate_->removeGetItemUI();
}

void StarryGateItemUI::checkCallback(const std::string& frameName) {
    showItemDetail(frameName);
}

void StarryGateItemUI::showItemDetail(const std::string& uuid) {
    // A drawn item that the bag does not hold has no card to show.
    const ItemRef item = GameData::shareInstance()->getAllItemData()->getItemFromDeque(uuid);
    if (!item) return;
    const auto close = [this] { removeItemDetail(); };
    // A mecha has a card of its own, and the check comes first because a mecha is also Equipment
    // and would match the test below. An open card blocks a second one of its kind.
    if (isMecha(*item)) {
        if (mechaCard_) return;
        ItemOfMechaUI* card = ItemOfMechaUI::create();
        card->initData();
        card->setScreenScaleX(getTargetScale().x);
        card->setScreenScaleY(getTargetScale().y);
        card->fillFrom(*item);
        card->setButtonUnvisible();
        card->setRemoveCallback(close);
        addChild(card, 10);
        mechaCard_ = card;
        return;
    }
    // Of the materials, only those with detail type 0 have a card; a tap on another kind does
    // nothing.
    const bool shown = item->itemType == ItemKind::Equipment || item->itemType == ItemKind::Spar ||
                       item->itemType == ItemKind::Prop ||
                       (item->itemType == ItemKind::Material && item->itemDetailType == 0);
    if (!shown || itemCard_) return;
    ItemOfEquipUI* card = ItemOfEquipUI::create();
    card->initData();
    card->setScreenScaleX(getTargetScale().x);
    card->setScreenScaleY(getTargetScale().y);
    card->fillFrom(*item);
    if (item->itemType == ItemKind::Equipment) card->setEquipPanel(item->itemDetailType, item->stoneUUID);
    if (item->itemType == ItemKind::Spar) card->setSparPanel({});
    if (item->itemType == ItemKind::Prop || item->itemType == ItemKind::Material) card->setMaterialPanel({});
    // The card is for reading here, so its action buttons are hidden, as they are on the mecha
    // card.
    card->setButtonUnVisible();
    card->setRemoveCallback(close);
    addChild(card, 10);
    itemCard_ = card;
}

void StarryGateItemUI::removeItemDetail() {
    if (ItemOfEquipUI* card = itemCard_.get()) card->removeFromParent();
    if (ItemOfMechaUI* card = mechaCard_.get()) card->removeFromParent();
}

// Uses the same layout file as StarryGateItemUI and turns it into the mecha screen by hiding some
// parts and showing the shade. A change to that layout affects both screens. The name plate
// returns in mechaCallback.
bool GetMechaEffectUI::init() {
    fitToWindow();
    makeModal();
    layout_ = loadCentred("wbk/ui/StarryGateItemUI_1.json");
    const ButtonHandle pick = layout_.button("pickBtn");
    pick->loadTextures("wbk/ui/common/ui_btn_yellow_normal.png", "wbk/ui/common/ui_btn_yellow_selected.png");
    pick.setActive(false);
    layout_.image("mingziKuang")->setVisible(false);
    layout_.image("Backing")->setVisible(false);
    layout_.image("RevealShade")->setVisible(true);
    return true;
}

// An index containing "_B_" plays Character_B_01, whatever else it contains. An index without a
// known mark is itself taken as the animation's name.
std::string GetMechaEffectUI::showAnimation(const std::string& animationIndex) {
    for (const ShowLook& look : kShowLooks) {
        if (animationIndex.find(look.mark) != std::string::npos) return look.animation;
    }
    return animationIndex;
}

engine::Armature* GetMechaEffectUI::addFullScreen(std::string_view movement, int z, float y, bool cover) {
    engine::Armature* armature = engine::Armature::create("UI_Pumping_Mecha_01");
    armature->play(movement);
    armature->setPositionY(y);
    if (cover) {
        const engine::Size size = armature->getContentSize();
        const engine::Size target = getTargetSize();
        if (size.width > 0 && size.height > 0) {
            // The larger ratio is used so that no strip of the screen stays bare. For an effect of
            // 960 x 640 on a target of 1136 x 640 that is about 1.18. An effect that is already
            // large enough is not shrunk.
            const float scale = std::max(target.width / size.width, target.height / size.height);
            if (scale > 1) armature->setScale(scale);
        }
    }
    layout_.image("bg")->addChild(armature, z);
    return armature;
}

// Plays the opening and the light as two parts each: when the first part completes, it is removed
// and the second takes its place. The mecha is copied into a member because the callbacks need it
// after this call has returned.
void GetMechaEffectUI::showGetMecha(const ItemInfomation& mecha) {
    mecha_ = mecha;
    animation_ = showAnimation(mecha.animationIndex);
    engine::Armature* opening = addFullScreen("chouzhongdonghua_1", 1, 0, true);
    opening->setMovementListener([this, opening](engine::MovementEvent event, const std::string&) {
        if (event != engine::MovementEvent::Complete) return;
        opening->removeFromParent();
        addFullScreen("chouzhongdonghua_2", 1, 0, true);
        // The button appears when the opening has finished, so the reveal cannot be confirmed
        // before that.
        showPickBtn();
    });
    engine::Armature* light = addFullScreen("chouzhongbeibuguangxian_1", 5, -30, false);
    light->setMovementListener([this, light](engine::MovementEvent event, const std::string&) {
        if (event != engine::MovementEvent::Complete) return;
        light->removeFromParent();
        addFullScreen("chouzhongbeibuguangxian_2", 5, -30, false);
    });
    engine::Armature* show = engine::Armature::create("UI_MechaShowTime_01");
    show->setPositionY(-30);
    show->setScale(0);
    show->setOpacity(0);
    layout_.image("bg")->addChild(show, 10);
    show_ = show;
    // The figure grows from nothing to full size within 0.15 s after a delay of 0.05 s. Its
    // animation starts after that, from mechaCallback.
    show->runAction(act::sequence({act::delay(0.05f), act::parallel({act::scaleTo(0.15f, 1), act::fadeIn(0.15f)}),
                                   act::call([this] { mechaCallback(); })}));
}

void GetMechaEffectUI::mechaCallback() {
    if (engine::Armature* show = show_.get()) show->play(animation_);
    layout_.image("mingziKuang")->setVisible(true);
    layout_.label("name").showText(mecha_.name);
    // All the star images appear at once, whatever the mecha's count; showStarEffect then lights
    // the earned ones at intervals of 0.3 s.
    for (int star = 1; star <= kStars; ++star) layout_.image(fmt::format("star{}", star))->setVisible(true);
    schedule(&GetMechaEffectUI::showStarEffect, 0.3f);
}

void GetMechaEffectUI::showStarEffect() {
    // The server's count may be anything; there are five stars.
    const int stars = std::clamp(mecha_.star, 0, kStars);
    // With 3 stars, the ticks at 0.3, 0.6 and 0.9 s light one star each, and the tick at 1.2 s
    // stops the timer and sends a sweep over all three. With 0 stars, the first tick stops the
    // timer and no sweep is added.
    if (lit_ < stars) {
        ++lit_;
        engine::Armature* spark = engine::Armature::create("UI_Pumping_Mecha_01");
        spark->play("chouzhongxingxing_1");
        layout_.image(fmt::format("star{}", lit_))->addChild(spark, 1, lit_);
        return;
    }
    unschedule(&GetMechaEffectUI::showStarEffect);
    for (int star = 1; star <= lit_; ++star) {
        engine::Armature* sweep = engine::Armature::create("UI_Pumping_Mecha_01");
        sweep->play("chouzhongxingxing_1_saoguang");
        layout_.image(fmt::format("star{}", star))->addChild(sweep, 5);
    }
}

void GetMechaEffectUI::onPreStarEndFrameEvent(engine::Armature* star, engine::MovementEvent event, const std::string&) {
    if (!star || event != engine::MovementEvent::Complete) return;
    const int tag = star->getTag();
    if (tag < 1 || tag > kStars) return;
    star->removeFromParent();
    engine::Armature* sweep = engine::Armature::create("UI_Pumping_Mecha_01");
    sweep->play("chouzhongxingxing_1_saoguang");
    layout_.image(fmt::format("star{}", tag))->addChild(sweep, 5, tag);
}

void GetMechaEffectUI::showPickBtn() {
    const ButtonHandle pick = layout_.button("pickBtn");
    // The 20 is added to the current height, so this is meant to run once per screen; a second
    // call would raise the button again.
    pick->setPositionY(pick->getPositionY() + 20);
    pick.setActive(true);
    pick.show("STR_BUTTON_DETERMINE");
    pick->setTitleFontSize(22);
    pick.onTap(Sound::Buy, [this] { pickUpMecha(); });
}

void GetMechaEffectUI::pickUpMecha() {
    if (!gate_) return;
    // Resuming comes first and removal last, because removal may destroy this screen. The gate is
    // held in a local variable, so nothing here reads a member once that has begun.
    StarryGateExploreUI* gate = gate_;
    gate->continueGetItemEffect();
    gate->removeGetMechaEffectUI();
}
