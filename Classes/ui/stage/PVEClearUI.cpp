/*
 * Fills one page that has two faces, the gains of a sweep and the offer of a ticket. After init
 * has loaded the layout, either setTypeWin with loadWinData or setTypeLackClearTimes picks a face
 * and takes the other out. The gains are read from GameData, where they must be stored before
 * loadWinData runs, and they line up as framed icons from left to right.
 */
#include "ui/stage/PVEClearUI.h"

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "tile/TileNode.h"
#include "util/FontName.h"

using engine::Vec2;

namespace {

constexpr float kGainStep = 90;
constexpr engine::Color kCountColor{15, 222, 248};
constexpr int kCommanderLevel = 2000;
constexpr int kCommanderExp = 2017;
constexpr int kCommanderExpMax = 2018;

// Kinds 0 and 1 share the plain frame; a kind outside 0 to 5 yields an empty path.
std::string frameOf(int kind) {
    switch (kind) {
        case 0:
        case 1: return "wbk/ui/common/ui_icon_normal.png";
        case 2: return "wbk/ui/common/ui_icon_green.png";
        case 3: return "wbk/ui/common/ui_icon_blue_01.png";
        case 4: return "wbk/ui/common/ui_icon_piple.png";
        case 5: return "wbk/ui/common/ui_icon_yellow.png";
        default: return {};
    }
}

std::string itemPicture(const PropItemData& item) {
    constexpr std::string_view kFolders[] = {"equip", "prop", "material", "spar"};
    // Item types count from 1 and the folders from 0, so type 3 reads from "material". Another
    // type, or an icon name that is not plain, gives an empty path, and addGainItem then leaves
    // the picture out.
    if (item.itemType < 1 || item.itemType > 4 || !engine::files::isPlainName(item.icon)) return {};
    return fmt::format("wbk/ui/icon/item/{}/{}.png", kFolders[item.itemType - 1], item.icon);
}

int property(int key) {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(key);
}

}  // namespace

bool PVEClearUI::init() {
    layout_ = loadFitted("wbk/ui/PVEClearUI_1.json");
    makeModal();
    // The page's own layer is clear; the map is dimmed behind it, so that no stage name reads through the page.
    dimBackground();
    return true;
}

void PVEClearUI::setTypeWin() {
    const Layout win = layout_.widget("winLbl");
    win->setVisible(true);
    layout_.widget("lackTimesLbl").setPresent(false);
    const LabelHandle title = win.label("title");
    title.show("STR_PVE_CLEAR_UP_GET");
    const ImageHandle right = win.image("right");
    // The title needs its text first, since its width decides where the image goes: a title at 200
    // that is 100 wide and an image 40 wide give 200 + 50 + 20 + 3 = 273.
    right->setPositionX(title->getPositionX() + title->getContentSize().width / 2 + right->getContentSize().width / 2 +
                        3);
    win.button("sureBtnWin").show("STR_BUTTON_DETERMINE");
}

// The price is read once, here, so setRaidsPrice has to come before this call; otherwise the page
// shows 0.
void PVEClearUI::setTypeLackClearTimes() {
    layout_.widget("winLbl").setPresent(false);
    const Layout page = layout_.widget("lackTimesLbl");
    page->setVisible(true);
    page.label("lackLbl").show("STR_PVE_CLEAR_UP_TICKET_LACK");
    page.label("buyLbl").show("STR_PVE_BUY_CLEAR_UP_TICKET");
    page.label("costLbl").show("STR_INFO_ACCOUNT_COST");
    page.label("priceNum").showNumber(ticketPrice_);
    getCancelBtn().show("STR_BUTTON_CANCEL");
    getCostBtn().show("STR_BUTTON_BUY");
}

void PVEClearUI::loadWinData() {
    const WillGain& gain = GameData::shareInstance()->getWillGain();
    Vec2 at = layout_.image("point1")->getPosition();
    // A gain that is shown takes the current place and moves the next one 90 to the right; a
    // skipped gain leaves no gap. With point1 at x 50, crystal and prestige without gas stand at
    // 50 and 140.
    const auto next = [&at](auto&& add) {
        add(at);
        at.x += kGainStep;
    };
    if (gain.crystal + gain.crystalAdd >= 1) {
        next(
            [&](Vec2 p) { addGainItem("wbk/ui/common/ui_icon_crystal.png", gain.crystal + gain.crystalAdd, 0, p, 1); });
    }
    // Without the storage building the gas is left out, even when the amount is above zero.
    const bool hasGasStorage = GameData::shareInstance()->isHaveBuildBuilding(BuildingEum::GAS_STORAGE);
    if (gain.gas + gain.gasAdd > 0 && hasGasStorage) {
        next([&](Vec2 p) { addGainItem("wbk/ui/common/ui_icon_wasi.png", gain.gas + gain.gasAdd, 0, p, 1); });
    }
    if (gain.prestige > 0) {
        next([&](Vec2 p) { addGainItem("wbk/ui/common/ui_icon_shengwa01.png", gain.prestige, 0, p, 1); });
    }
    if (gain.mark > 0) next([&](Vec2 p) { addGainItem("wbk/ui/common/ui_icon_jifen.png", gain.mark, 0, p, 1); });
    engine::log("Item size:%ld", static_cast<long>(gain.item.size()));
    for (int index = 0; const PropItemData& item : gain.item) {
        engine::log("item idx:%d id:%d type:%d subType:%d num:%d icon:%s", index++, item.itemId, item.itemType,
                    item.itemDetail, item.itemNum, item.icon);
        const float scale = item.itemType == 4 ? 0.65f : 0.4f;
        next([&](Vec2 p) { addGainItem(itemPicture(item), item.itemNum, item.quality, p, scale); });
    }
    showExperience(gain.exp);
}

void PVEClearUI::addGainItem(const std::string& picture, int count, int frameKind, Vec2 position, float scale) {
    const ScrollHandle row = layout_.scroll("ScrollView");
    engine::ImageView* frame = engine::ImageView::create(frameOf(frameKind));
    frame->setName("GainItem");
    frame->setPosition(position);
    row->addChild(frame);
    // An image's children count from its centre.
    const Vec2 centre;
    // Without a picture the frame and its count still appear.
    if (engine::Sprite* icon = picture.empty() ? nullptr : engine::Sprite::create(picture)) {
        icon->setScale(scale);
        icon->setPosition(centre);
        frame->addChild(icon);
    }
    engine::Label* amount = engine::Label::create(std::to_string(count), FontName::getNumberFont(), 20);
    amount->setColor(kCountColor);
    // The count hangs right under the frame: with a frame 80 high and a label 20 high it sits 40 +
    // 10 = 50 below the centre.
    amount->setPosition(centre - Vec2(0, frame->getContentSize().height / 2 + amount->getContentSize().height / 2));
    frame->addChild(amount);
    if (engine::Armature* shine = EffectFactory::shareInstance()->getWinSmallArmature(true)) {
        shine->setPosition(centre);
        frame->addChild(shine);
    }
}

void PVEClearUI::showExperience(int gained) {
    layout_.label("levelNum").showNumber(property(kCommanderLevel));
    layout_.label("addExp").showNumber(fmt::format("+{}", gained));
    const int exp = property(kCommanderExp);
    const int rawMax = property(kCommanderExpMax);
    const int max = std::max(0, rawMax);
    engine::log("commander exp = %d, maxExp = %d", exp, max);
    const auto bar = layout_.bar("LoadingBar");
    // Multiplying before the integer division keeps the share: 150 of 400 gives 15000 / 400 = 37.
    // A maximum of 0 with no experience shows an empty bar and avoids a division by zero; a
    // maximum below 1 with experience above zero shows a full one.
    if (max >= exp) {
        bar->setPercent(max == 0 ? 0 : exp * 100 / max);
    } else if (rawMax < 1) {
        bar->setPercent(100);
    }
}
