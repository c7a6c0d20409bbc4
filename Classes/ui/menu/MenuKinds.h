#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/record/Kinds.h"
#include "net/data/MessageId.h"
#include "tutorial/TutorialStep.h"

/// How a menu shows its building: one panel for information and upgrade, or one of each.
enum class MenuPanels {
    Combined,
    Separate,
    /// Information only, filled from the building itself.
    InformationOnly,
    /// A popup of its own in place of the bar.
    OwnPopup,
};

/// What a combined panel shows beside its rows, and what it says of a building that is switched off.
enum class CombinedLook {
    Plain,
    /// The attack properties too; switched off, the attack is halved.
    Attack,
    /// Row C is a yield per hour; switched off, it is halved.
    Storage,
    /// The drones, and the slots that further levels open.
    Patrol,
};

/// What the upgrade confirmation tests before the resources and the builder, in this order.
namespace UpgradeGate {
enum : unsigned {
    Power = 1,
    BaseCentreLevel = 2,
    Energy = 4,
    /// The commander's level, for the base centre itself.
    PlayerLevel = 8,
    Family = Power | BaseCentreLevel | Energy,
};
}

/// A row of a panel beyond the hit points: its caption and the reply's fields for the value now and at the next level.
struct MenuRow {
    std::string_view caption;
    std::string_view now;
    std::string_view next;
};

/// Everything in which the menus of the building kinds differ that is a value rather than behaviour.
struct MenuKind {
    BuildingEum kind;
    // The replies to the information, upgrade-panel and builder-panel requests.
    std::optional<MessageId> information;
    std::optional<MessageId> upgradePanel;
    std::optional<MessageId> fastBuild;
    MenuPanels panels = MenuPanels::Combined;
    unsigned gates = UpgradeGate::Family;
    /// Whether an upgrade of this kind takes more energy; what was counted is given back on a cancel.
    bool upgradeUsesEnergy = true;
    /// The upgrade-panel request goes out on every press, and neither waits for the menu's gate nor closes it.
    bool repeatsUpgradePanel = false;
    /// The upgrade-panel, builder-panel and upgrade requests go out on every press, also while another waits; the
    /// upgrade closes its panel at once rather than wait for the answer.
    bool unguardedRequests = false;
    /// A resource shortage with a builder at hand opens its popup over the upgrade panel, which stays open.
    bool panelStaysUnderShortage = false;
    /// The refund warning's OK sends the cancel on every press, also while one waits for its answer.
    bool warningResendsCancel = false;
    /// The builder-panel request waits for its answer without the wait indicator.
    bool quietFastBuild = false;
    /// Complete now leaves the building's countdown running until the server's answer.
    bool finishKeepsCountdown = false;
    /// The Cancel button of a construction says "cancel the upgrade" all the same.
    bool cancelAlwaysUpgrade = false;
    /// The cancel confirmation's OK shows the upgrade cancelled at once, before the answer and also when the refund
    /// warning opens instead.
    bool cancelMarksAtOnce = false;
    /// The tutorial step at which Complete now finishes at once, free and unasked.
    std::optional<TutorialStep> freeFinishStep = std::nullopt;
    MenuRow rowB = {};
    MenuRow rowC = {};
    CombinedLook look = CombinedLook::Plain;
    /// The combined information view also shows the strip of drones or collectors.
    bool stripInInformation = false;
    /// The combined upgrade view shows what the next level adds.
    bool showsUpgradeGains = true;
    /// Text ids in place of the record's name, and of its description in the information view.
    std::string_view titleText = {};
    std::string_view informationText = {};
    /// What the strip's locked slots say before the level that opens them.
    std::string_view stripNote = {};
    /// The separate panels hide row C though they name it.
    bool hidesRowC = false;
    /// Row C of the separate panels is a figure a minute, shown per hour.
    bool rowCPerHour = false;
    /// A nonzero anchor replaces the panels' default for the building's picture.
    float pictureAnchorX = 0.5f;
    float pictureAnchorY = 0.5f;
    float pictureScale = 1;
    /// Where the upgrade panel shows the picture otherwise than the information panel; 0 keeps the same.
    float upgradePictureAnchorY = 0;
    float upgradePictureScale = 0;
};

/// The kind's row; null for the kinds that have no menu.
const MenuKind* menuKindOf(BuildingEum kind);
/// Every kind that has a menu, in the order of `BuildingEum`.
std::span<const MenuKind> allMenuKinds();
