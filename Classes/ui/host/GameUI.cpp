/*
 * Builds the containers of the main states and the HUD inside the base one, and keeps the HUD's
 * visibility and shade in step with the screens over it. A container must exist before `open` can
 * place a screen there, so each city method makes its container first. Full screens register
 * through `keepHudAwayWhileShown`, and the scheduled `watchHudCovers` then works from that list.
 * The refresh methods pass their values on to the HUD and do nothing without one.
 */
#include "ui/host/GameUI.h"

#include <algorithm>
#include <cstdio>

#include "ui/hud/GameMainUI.h"
#include "ui/login/MainLoginLayer.h"
#include "ui/setting/SettingUI.h"
#include "ui/widget/CommonHintUI.h"

GameUI::~GameUI() {
    std::puts("Release GameUI");
    // A file or a pipe would hold the line back until the process ends, long after this host went.
    std::fflush(stdout);
}

bool GameUI::init() {
    addViewObjectUI();
    // Covers report nothing when they close, so the repeated check is what notices that one has
    // gone and brings the HUD back.
    schedule(&GameUI::watchHudCovers);
    return true;
}

// Hiding an absent screen does nothing; `add` runs only when an absent one is to be shown. For the
// HUD, `add` is `addMainCityUI`, which makes a new base container along with it.
void GameUI::setShown(AnyScreenSlot& slot, bool visible, void (GameUI::*add)()) {
    if (slot.isOpen()) {
        slot.setVisible(visible);
    } else if (visible) {
        (this->*add)();
    }
}

void GameUI::backToHud(AnyScreenSlot& slot) {
    slot.remove();
    // If another covering screen is still visible, the next run of `watchHudCovers` hides the HUD
    // again.
    setMainLayerVisible(true);
}

void GameUI::keepHudAwayWhileShown(engine::Node* screen) {
    // `open` yields null when its slot is taken, so callers can pass its result straight in
    // without registering a screen twice.
    if (!screen) return;
    hudCovers_.emplace_back(screen);
    // Run at once so that the HUD goes in this call and not at the next scheduled check.
    watchHudCovers();
}

namespace {

/// Under a modal screen the HUD stays as it is, touches and all, only wholly darkened: the edges of the screen's frame
/// would otherwise slice through its captions. A modal popup of the HUD's own is set off from the rest of the HUD
/// likewise, the shade going just under it. The stage map's popups lie under the HUD, which then stays unshaded.
void shadeUnderModals(GameMainUI& hud) {
    // A modal in front of the whole HUD takes precedence, so popups inside the HUD are not looked
    // at then.
    if (BaseUI::isModalScreenUpInFrontOf(&hud)) return hud.setShaded(true);
    for (const engine::Ref<engine::Node>& child : hud.getOwnChildren()) {
        // The shade is itself a child of the HUD and must not count as a popup.
        if (child.get() != hud.getShade() && BaseUI::isModalScreenUpWithin(child.get())) {
            // One step below the popup: with a popup at z-order 5 the shade goes to 4. The first
            // child found with a modal decides.
            return hud.setShaded(true, child->getZOrder() - 1);
        }
    }
    hud.setShaded(false);
}

}  // namespace

void GameUI::watchHudCovers() {
    // Destroyed screens leave null weak references, which must be dropped before the test below
    // dereferences them.
    std::erase_if(hudCovers_, [](const engine::Weak<engine::Node>& screen) { return !screen; });
    const bool covered = std::any_of(hudCovers_.begin(), hudCovers_.end(),
                                     [](const engine::Weak<engine::Node>& screen) { return screen->isVisible(); });
    // A hidden cover does not count. With two covers visible, closing one leaves `covered` true,
    // and the HUD returns only after the second goes or is hidden.
    if (covered && hud_.isVisible()) {
        hud_.setVisible(false);
        // Remembers that the HUD was hidden here, so one hidden by other code is not shown again
        // when the covers go.
        hudPutAway_ = true;
    } else if (!covered && hudPutAway_) {
        hud_.setVisible(true);
        hudPutAway_ = false;
    }
    if (hud_.isOpen()) shadeUnderModals(*hud_);
}

engine::Layer* GameUI::addContainer() {
    engine::Layer* container = engine::Layer::create();
    // The members hold containers only weakly; being a child of the host is what keeps one in
    // place.
    addChild(container);
    return container;
}

void GameUI::addMainCityUI() {
    // Must be set before `addMainLayer`, because `open` places the HUD in this container and makes
    // nothing when it is null.
    baseContainer_ = addContainer();
    addMainLayer(true, true);
    listenForRadarPanel();
}

void GameUI::addPVECityUI(bool /*stage*/) {
    baseContainer_ = addContainer();
    addMainLayer(true, false);
    // Needs no null check: `addMainLayer` has just emptied the slot and filled it again in the new
    // container.
    hud_->setBottomUnVisible();
}

void GameUI::addFightCityUI(bool attackNow) {
    battleContainer_ = addContainer();
    openFightingUI(attackNow);
}

// Only these five go; other screens, such as the chat or the inventory, stay up.
void GameUI::hideAllNoMainLayer() {
    removeShopLayer();
    removeSearchPlayerUILayer();
    removeFightingLayer();
    removeFightResultLayer();
    removeEmailLayer();
}

void GameUI::onlyShowMainLayer() {
    hideAllNoMainLayer();
    setMainLayerVisible(true);
}

void GameUI::mainCityToFightCity() {
    // A copy: the switch stores its callback anew while it runs.
    if (const CitySwitch callback = mainToFight_) callback();
}

void GameUI::FightCityToMainCity() {
    if (const CitySwitch callback = fightToMain_) callback();
}

void GameUI::addMainLayer(bool visible, bool full) {
    // `open` leaves a taken slot alone, so the old HUD has to go first for the new one to be built
    // with these flags.
    removeMainLayer();
    open(hud_, [visible, full](GameMainUI& hud) {
        hud.initData();
        hud.setText();
        hud.setButton();
        hud.setPlayerLoadingBar();
        hud.setLeftResourceTime();
        if (full) {
            hud.addWidget();
            hud.setMainButton(GameMainUI::kRowCollapsed);
            hud.setChatText();
        }
        hud.setVisible(visible);
    });
}

void GameUI::addLoginLayer() {
    // Placed on the host itself, so it needs no base container and outlasts the removal of one.
    openIn(this, login_);
}

void GameUI::addSettingLayer() {
    open(setting_);
}

void GameUI::addAttackedTipUI() {
    openIn(this, attackedTip_, [this](CommonHintUI& hint) {
        hint.initData();
        hint.initText(HintState::UnderAttack);
        hint.setMenuButton([this] { removeAttackedTipUI(); });
    });
}

void GameUI::updateChatOnMainLayer() {
    if (hud_) hud_->updateChatLayer();
    if (chat_) updateChatScreen();
}

void GameUI::updateMailNumOnMainLayer(int count) {
    if (hud_) hud_->updateMailNum(count);
}

void GameUI::updateCrystalLoadingOnMainLayer() {
    if (hud_) hud_->setCrystalLoadingBar();
}

void GameUI::updateGasLoadingOnMainLayer() {
    if (hud_) hud_->setGasLoadingBar();
}

void GameUI::updateEnergyLoadingOnMainLayer() {
    if (hud_) hud_->setEnergyLoadingBar();
}

void GameUI::updatePersonLoadingOnMainLayer() {
    if (hud_) hud_->setPersonLoadingBar();
}

void GameUI::updateStarLoadingOnMainLayer() {
    if (hud_) hud_->setStarLoadingBar();
}

void GameUI::updateResourceBarsOnMainLayer() {
    updateCrystalLoadingOnMainLayer();
    updateGasLoadingOnMainLayer();
    updateStarLoadingOnMainLayer();
    updateEnergyLoadingOnMainLayer();
    updatePersonLoadingOnMainLayer();
}

void GameUI::updateMainLoadingOnMainLayer() {
    if (hud_) hud_->setPlayerLoadingBar();
}

void GameUI::updateLeftTimeOnMainLayer() {
    if (hud_) hud_->setLeftResourceTime();
}

void GameUI::updateDeleyTimeOnMainLayer(int64_t delayMs, bool shown) {
    if (hud_) hud_->setMaintainTime(delayMs, shown);
}

void GameUI::updateUserNameOnMainLayer() {
    if (hud_) hud_->updateMonsterName();
}

void GameUI::updateRechargeButtonOnMainLayer() {
    if (!hud_) return;
    hud_->setRechargeButton(false);
    hud_->closePresentCallback();
}

void GameUI::updateActivityIconOnMainLayer(bool /*on*/, int activityType, int count) {
    if (hud_) hud_->setRechargeNotice(activityType, count);
}

void GameUI::updateShopNumberOnMainLayer(int count) {
    if (hud_) hud_->updateShopNum(count);
}

void GameUI::setMainLayerButtonVisiable(bool visible) {
    if (hud_) hud_->setBottomWidget(visible);
}

void GameUI::setMainButtonTouchable(bool touchable) {
    if (hud_) hud_->setAllButtonTouchable(touchable);
}
