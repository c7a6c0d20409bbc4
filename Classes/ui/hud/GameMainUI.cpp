/*
 * Builds the main HUD from its layout and draws the player's level, stocks and stars on it. init
 * subscribes to server replies and starts a one-second tick, while initData loads the layout that
 * the other methods look their widgets up in, so it has to run before them. The loading-bar
 * methods keep no amounts of their own: they read the shared user and player data at each call, so
 * they must be called again after a change. The helpers at the top crop the bars and put dark
 * plates behind figures that would be hard to read.
 */
#include "ui/hud/GameMainUI.h"

#include <algorithm>

#include "core/EffectFactory.h"
#include "data/game/GameData.h"
#include "data/game/HumanData.h"
#include "data/game/PlayerData.h"
#include "data/game/UserData.h"
#include "engine/anim/Armature.h"
#include "engine/scene/Layer.h"
#include "main/MainScene.h"
#include "net/data/Activity.pb.h"
#include "net/data/Store.pb.h"
#include "net/data/Wanted.pb.h"
#include "net/messages/MessageManager.h"
#include "ui/host/GameUI.h"
#include "util/DrawUtils.h"
#include "util/GlobalUtils.h"

using engine::Vec2;

namespace {

// The size the layout was drawn for. init fits the HUD to it, and spreadOverWindow measures the
// spare room against it.
constexpr engine::Size kHudSize{1136, 640};
constexpr int kPlayerLevelBanner = 1;
constexpr int kIdleGlowTag = 1;

// Pairs of a label's name in the layout and the id of the text it shows. showCaptions looks up
// each name, so an entry needs a label of that name in the layout.
constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"mapLabel", "STR_BUTTON_MAP"},         {"shopLabel", "STR_BUTTON_BUILD"},
    {"storeLabel", "STR_BUTTON_STORE"},     {"dailyTaskLbl", "STR_DAILY_TASK"},
    {"PresentLabel", "STR_BUTTON_PRESENT"}, {"AchieveLabel", "STR_BUTTON_ACHIEVENT"},
    {"ladderLabel", "STR_BUTTON_LADDER"},   {"PingjiaLabel", "STR_BUTTON_COMMENT_1"},
    {"tipLabel", "STR_BEYOND_RESOURCES_1"}, {"lastlabel", "STR_BEYOND_RESOURCES_2"},
    {"signInLbl", "STR_SIGN_IN"},           {"noticeLbl", "STR_NOTICE"},
    {"AttackedLabel", "STR_HINT_ATTACKED"},
};

int property(int key) {
    return GameData::shareInstance()->getHumanData()->getPropertyValues(key);
}

/// The pixels of a bar that an amount fills, which overflow nothing for any amount.
int shareOf(float length, int64_t amount, int64_t capacity) {
    // A bar of 200 pixels with 50 of 100 gives 100. The product is taken in long double because it
    // could overflow 64 bits, and it is clamped before the cast, as converting a value outside the
    // range of int is undefined. The capacity must not be zero.
    const long double filled = std::trunc(length) * static_cast<long double>(amount) / capacity;
    return static_cast<int>(std::clamp<long double>(filled, 0, length));
}

int64_t capacityOf(int64_t stored) {
    // Stands in for a capacity of zero, so that the bars can divide by it. Other values pass
    // unchanged.
    return stored == 0 ? 1 : stored;
}

void fillBar(const ImageHandle& bar, int64_t amount, int64_t capacity) {
    // The bar is cropped, not scaled. Its full length is read from the content size at each call,
    // so that size has to stay the whole track while the texture rectangle shrinks.
    const engine::Size size = bar->getContentSize();
    bar->setTextureRect({0, 0, shareOf(size.width, amount, capacity), size.height});
}

// Why a figure needs a plate. In showStock a surplus takes precedence over a fill that ends under
// the figure.
enum class FigurePlate { None, Surplus, OverFillsEnd };

/// A surplus's red figure would not read on the full bar's bright fill, and a figure that the fill's end crosses reads
/// half on the fill and half on the track: either stands on a dark plate of its own. Over the fill's end the plate only
/// dims it, so that the bar still shows how full it is.
void showFigurePlate(const LabelHandle& figure, FigurePlate kind) {
    constexpr const char* kPlate = "FigurePlate";
    constexpr engine::Color kSurplusFill{8, 12, 20, 230};
    constexpr engine::Color kOverFillsEnd{8, 12, 20, 125};
    constexpr float kPad = 3;
    const bool shown = kind != FigurePlate::None;
    // The plate is a child of its figure and is found again by name, so repeated updates reuse one
    // plate instead of stacking new ones.
    auto* plate = dynamic_cast<engine::ColorLayer*>(figure->getChildByName(kPlate));
    if (!shown) {
        if (plate) plate->setVisible(false);
        return;
    }
    const engine::Color fill = kind == FigurePlate::Surplus ? kSurplusFill : kOverFillsEnd;
    if (!plate) {
        plate = engine::ColorLayer::create(fill);
        plate->setName(kPlate);
        // The negative order draws the plate behind the figure's words.
        figure->addChild(plate, -1);
    }
    plate->setFill(fill);
    plate->setVisible(true);
    // Measured from the current text, so the number has to be set before this call. A figure of 40
    // by 20 gets a plate of 46 by 22.
    const engine::Size size = figure->getContentSize();
    plate->setContentSize({size.width + 2 * kPad, size.height + 2});
    // A label's children count from its anchor point.
    const engine::Vec2 anchor = figure->getAnchorPoint();
    // With that figure anchored at its middle, the plate's corner goes to (-23, -11), which leaves
    // 3 units free at the sides and 1 above and below.
    plate->setPosition({-anchor.x * size.width - kPad, -anchor.y * size.height - 1});
}

/// Whether the end of the bar's fill lies under the figure.
bool fillEndsUnder(const ImageHandle& bar, const LabelHandle& figure) {
    constexpr float kReach = 2;
    const engine::Rect track = bar->getWorldBounds();
    const float width = bar->getContentSize().width;
    if (width <= 0) return false;
    // Scales the cropped width to world units. A bar of 200 cropped to 50, whose track starts at
    // 100 and is 300 wide in the world, ends at 100 + 50 * 300 / 200 = 175.
    const float end = track.minX() + bar->getTextureRect().size.width * track.size.width / width;
    const engine::Rect words = figure->getWorldBounds();
    // The reach of 2 also counts an end that just misses the words, where the edge would still
    // disturb them.
    return end > words.minX() - kReach && end < words.maxX() + kReach;
}

// The order matters: the plate's choice and size depend on the bar's fill and the figure's text,
// so both are set first. An amount equal to the capacity is full but not a surplus, and stays
// white.
void showStock(const ImageHandle& bar, const LabelHandle& figure, int64_t amount, int64_t capacity) {
    fillBar(bar, amount, capacity);
    figure.showNumber(amount);
    figure->setColor(amount > capacity ? engine::colors::red : engine::colors::white);
    showFigurePlate(figure, amount > capacity            ? FigurePlate::Surplus
                            : fillEndsUnder(bar, figure) ? FigurePlate::OverFillsEnd
                                                         : FigurePlate::None);
}

void placeAfter(const Layout& widget, const Layout& previous, float gap) {
    // Takes the previous widget's x as its left edge: at 100 with a width of 60 and a gap of 5,
    // this one goes to 165.
    widget->setPositionX(previous->getPositionX() + previous->getContentSize().width + gap);
}

}  // namespace

bool GameMainUI::init() {
    onReply(MessageId::OpenStoreReply, this, &GameMainUI::starHandleCallback);
    onReply(MessageId::OpenStoreReply, this, &GameMainUI::openShopHandleCallback);
    onReply(MessageId::OpenActivityPannelReply, this, &GameMainUI::openActivityHandleCallback);
    onReply(MessageId::UnlockWanted, this, &GameMainUI::unlockWantedCallback);
    onReply(MessageId::OpenWantedPanelReply, this, &GameMainUI::openWantedPanelCallback);

    fitToWindow(kHudSize);
    schedule(&GameMainUI::tick, 1);
    return true;
}

void GameMainUI::setGameUIDelegate(GameUI* host) {
    host_ = host;
}

GameUI* GameMainUI::host() const {
    // A HUD without a delegate reports it and falls back to the scene's own host.
    if (engine::softAssert(host_ != nullptr, "m_pGameUIDelegate must isn't null!!!")) return host_;
    return MainScene::shareInstance()->getGameUI();
}

void GameMainUI::initData() {
    // The layout comes first, since the calls below look their widgets up in it.
    layout_ = loadLayout("wbk/ui/ui_mainUI.json");
    expandButton_ = layout_.button("UpButton");
    restoreMaintainTime();
    showClock();
    spreadOverWindow();
    showCaptions();
    decorate();

    bind({"ImageView_685", "Bg"}, &GameMainUI::setMilitaryRankCallback);
    setRechargeButton(!UserData::shareInstance()->getIsGetAward());
    setSignInButton(true);
    setNoticeButton(true);
}

/// Keeps each group of widgets at its edge of a window that is wider or higher than the design.
void GameMainUI::spreadOverWindow() {
    // The room left beyond the design, in whole units: a target of 1366 by 640 leaves (230, 0).
    // Widgets at the right edge move by x, those at the top by y, and ItemsPanel, in the corner,
    // by both.
    const Vec2 spare(std::trunc(getTargetSize().width - kHudSize.width),
                     std::trunc(getTargetSize().height - kHudSize.height));
    const auto shift = [this](const char* name, Vec2 offset) {
        const Layout widget = layout_.widget(name);
        // Moves from the current position, so a second run on the same layout would shift the
        // widgets twice.
        widget->setPosition(widget->getPosition() + offset);
    };
    shift("ItemPanel", {0, spare.y});
    shift("ItemsPanel", spare);
    for (const char* name :
         {"upBg", "ImageView_510", "ShopButton", "storeButton", "Button_1351", "Button_1403", "dailyTaskBtn"}) {
        shift(name, {spare.x, 0});
    }
}

void GameMainUI::showCaptions() {
    for (const auto& [name, textId] : kCaptions) layout_.label(name).show(textId);
    // Placed after the captions are set, because the widths depend on the text. leftTime goes
    // before lastlabel, which takes its own place from it.
    placeAfter(layout_.label("leftTime"), layout_.label("tipLabel"), 5);
    placeAfter(layout_.label("lastlabel"), layout_.label("leftTime"), 12);
}

void GameMainUI::decorate() {
    engine::Armature* mapGlow = playing("UI_Panel_03", "ui_mean_map_01");
    mapGlow->setPosition(0, 15);
    getMapButton()->addChild(mapGlow);

    const EffectFactory* effects = EffectFactory::shareInstance();
    const ImageHandle emblem = layout_.image("ImageView_685");
    // Both glows sit on the emblem from the start, under tags by which they can be found. The
    // pressed one waits hidden.
    engine::Armature* pressedGlow = effects->getReputationSelectedArmature();
    pressedGlow->setVisible(false);
    emblem->addChild(effects->getReputationIdleArmature(), 0, kIdleGlowTag);
    emblem->addChild(pressedGlow, 0, kGlowTag);

    for (const char* name : {"PresentButton", "ImageView_1398", "signInBtn", "noticeBtn"}) {
        // A node can have just one parent, so an armature is requested anew for each widget.
        layout_.widget(name)->addChild(effects->getInterfacePromptIdleArmature());
    }
}

engine::Armature* GameMainUI::playing(std::string_view armature, std::string_view movement) {
    // The HUD outlives the purge of a switch to a stage, so it cannot count on an earlier registration.
    DrawUtils::loadPngEffectArmature("wbk/effect/", armature);
    auto* effect = engine::Armature::create(armature);
    effect->play(movement);
    return effect;
}

void GameMainUI::setText() {
    updateMonsterName();
}

void GameMainUI::setButton() {
    bind({"StoneButton", "Button_1346"}, &GameMainUI::staraddCallback);
    layout_.widget("StoneButton")->addChild(EffectFactory::shareInstance()->getMainBuyArmature());

    layout_.widget("JiDiIcon").setActive(false);
    const Layout corner = layout_.widget("PVEBackBg");
    const Vec2 half = corner->getContentSize().centre();
    // Puts the panel's middle half its size in from the bottom right corner: 200 by 80 in a target
    // 1136 wide goes to (1036, 40).
    corner->setPosition(getTargetSize().width - half.x, half.y);
    layout_.label("BackLbl").show("STR_PVE_BACKTO_BASE");
}

void GameMainUI::updateMonsterName() {
    layout_.label("Label").showText(UserData::shareInstance()->getNickName());
}

void GameMainUI::setPlayerLoadingBar() {
    // Experience is a running total, so the bar counts from the level's start. With 1200 earned in
    // all, a start of 1000 and the next level at 1500, it shows 200 of 500. The minimum of 1
    // prevents a division by zero when both thresholds are equal.
    const int64_t levelStart = property(PropertyKey::ExperienceAtLevelStart);
    const int64_t earned = property(PropertyKey::Experience) - levelStart;
    const int64_t needed = std::max<int64_t>(property(PropertyKey::ExperienceAtNextLevel) - levelStart, 1);
    const ImageHandle bar = layout_.image("ClassLoading");
    bar->setFlipY(true);
    // While the total is past the next threshold but the level has not followed yet, the bar keeps
    // its last fill.
    if (earned <= needed) {
        const engine::Size size = bar->getContentSize();
        bar->setTextureRect({0, 0, size.width, shareOf(size.height, earned, needed)});
    }
    layout_.label("classNum").showNumber(property(PropertyKey::PlayerLevel));
    layout_.label("MonsterLevel").showNumber(property(PropertyKey::Prestige));
    celebrateProgress();
}

/// The first values of a login are only stored. Nothing is stored while a celebration has no layer to play on, so that
/// it plays later.
void GameMainUI::celebrateProgress() {
    if (!MainScene::shareInstance()->getTopEffectLayer()) return;
    UserData* user = UserData::shareInstance();

    const int level = property(PropertyKey::PlayerLevel);
    // std::cmp_less compares correctly even if the stored level and the new one differ in
    // signedness. A level that falls is neither celebrated nor stored.
    if (std::cmp_less(user->getLevle(), level)) {
        // A stored 0 means that no level was known yet: 0 to 7 is stored silently, and 7 to 8
        // plays the banner.
        if (user->getLevle() != 0) GlobalUtils::AddUpgradeEffect(kPlayerLevelBanner);
        user->setLevle(level);
    }

    const int rank = property(PropertyKey::MilitaryRank);
    if (std::cmp_less(user->getPrestigeID(), rank)) {
        if (user->getPrestigeID() != 0) {
            // The effect call takes no rank, so the new rank's character is set before it.
            GlobalUtils::setCharacterRank(GameData::shareInstance()->getPlayerData()->getCharacterFromMap(rank));
            GlobalUtils::AddMilitaryRankImproveEffect();
        }
        // Stored after the celebration, so that the next update with the same rank does not play
        // it again.
        user->setPrestigeID(rank);
    }
}

void GameMainUI::setCrystalLoadingBar() {
    const UserData* user = UserData::shareInstance();
    showStock(layout_.image("CrystalTopLoadingBar"), layout_.label("CrystalMax"), user->getCrystalTotalNum(),
              capacityOf(user->getMaxCrystalNum()));

    // One warning covers crystal and gas, but it is updated here alone, so a change of gas needs
    // this method too. It compares with the raw maximum: with a maximum of 0, one crystal raises
    // the warning, while the bar counts it as 1 of 1 and keeps the figure white.
    const bool overflowing =
        user->getCrystalTotalNum() > user->getMaxCrystalNum() || user->getGasTotalNum() > user->getMaxGasNum();
    layout_.widget("ImageView_1248")->setVisible(overflowing);
}

// Draws the gas stock the same way as the crystal one, but leaves the shared overflow warning to
// setCrystalLoadingBar.
void GameMainUI::setGasLoadingBar() {
    const UserData* user = UserData::shareInstance();
    showStock(layout_.image("GasTopLoadingBar"), layout_.label("GasMax"), user->getGasTotalNum(),
              capacityOf(user->getMaxGasNum()));
}

// The next two bars keep their fill while the amount is above capacity. Their figures' names are crossed in the layout.
void GameMainUI::setEnergyLoadingBar() {
    const UserData* user = UserData::shareInstance();
    const int64_t energy = user->getEnergyNum();
    // What the buildings draw comes off the maximum first: 100 with 30 in use leaves 70 as the
    // full bar. This can reach zero even after capacityOf, which is why the fill below tests for
    // it.
    const int64_t available = capacityOf(user->getMaxEnergyNum()) - user->getBuildingEnergy();
    if (energy <= available && available != 0) fillBar(layout_.image("EnergyTopLoading"), energy, available);
    layout_.label("PersonMax").showNumber(energy);
    // No surplus plate is used here: the figure gets a plate just when the fill ends under it.
    // That is measured after the number is set, against whatever fill the bar now has, even one
    // kept from an earlier call.
    showFigurePlate(layout_.label("PersonMax"),
                    fillEndsUnder(layout_.image("EnergyTopLoading"), layout_.label("PersonMax"))
                        ? FigurePlate::OverFillsEnd
                        : FigurePlate::None);
}

void GameMainUI::setPersonLoadingBar() {
    const UserData* user = UserData::shareInstance();
    const int64_t idle = user->getRemainPerson();
    const int64_t capacity = capacityOf(user->getMaxPersonNum());
    // Needs no test for zero, unlike the energy bar, because capacityOf has already replaced it
    // and nothing is subtracted afterwards.
    if (idle <= capacity) fillBar(layout_.image("PersonTopLoading"), idle, capacity);
    layout_.label("PowerMax").showNumber(idle);
    showFigurePlate(layout_.label("PowerMax"),
                    fillEndsUnder(layout_.image("PersonTopLoading"), layout_.label("PowerMax"))
                        ? FigurePlate::OverFillsEnd
                        : FigurePlate::None);
}

void GameMainUI::setStarLoadingBar() {
    // Stars have no capacity here, so there is a number and no bar to fill.
    layout_.label("StarNumber").showNumber(UserData::shareInstance()->getStarNum());
}
