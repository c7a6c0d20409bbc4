#include "tools/drive/Crawl.h"

#include <arpa/inet.h>
#include <cxxabi.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "controller/battle/FightController.h"
#include "core/GridMapRender.h"
#include "core/camera/MapZoomController.h"
#include "data/game/UserData.h"
#include "data/record/ServerInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"
#include "main/MainScene.h"
#include "net/connect/socket/Socket.h"
#include "server/Server.h"
#include "server/transport/ServerList.h"
#include "tile/building/Building.h"
#include "tools/drive/Game.h"
#include "tools/drive/LayoutCheck.h"
#include "tools/drive/Targets.h"
#include "ui/BaseUI.h"
#include "ui/battle/FightingUI.h"
#include "ui/building/BuildingSelectedUI.h"
#include "ui/item/TenOpenItemUI.h"
#include "ui/menu/BuildingManageUI.h"
#include "ui/widget/LoadingWidget.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
namespace touches = engine::touches;
using engine::Node;
using engine::Vec2;

/// How long the game runs after every press before it is looked at, and how long a wait may last.
constexpr double kCalmSeconds = 1.5;
constexpr double kLongestWaitSeconds = 10;
// Ten rows of gains, a quarter second for each row and each gain.
constexpr double kLongestRevealSeconds = 30;
constexpr double kLongestTransitionSeconds = 20;
/// Wall time for one copy before it counts as hung.
constexpr auto kLongestCopy = std::chrono::seconds(120);

/// A control that the crawl can find again in a fresh copy: a building of the map, or a control by the names that lead
/// to it, numbered among controls of the same names.
struct Step {
    bool building = false;
    std::string id;
};
using Path = std::vector<Step>;

/// Why a control cannot be reached from the states that the crawl starts from. The control is a part of the names that
/// lead to it in its layout; a blank one stands for every control of the layout.
struct Reason {
    std::string_view layout;
    std::string_view control;
    std::string_view why;
};

constexpr Reason kUnreachable[] = {
    {"wbk/ui/ui_mainUI.json", "PingjiaIcon", "the game asks for no rating, so the rating icon never shows"},
    {"wbk/ui/ui_mainUI.json", "Panel/Button_1403", "a frame whose button, the Store, takes every tap on its middle"},
    {"wbk/ui/ui_mainUI.json", "Panel/Button_1351", "a frame whose button, Build, takes every tap on its middle"},
    {"wbk/ui/ui_mainUI.json", "ItemsPanel/ImageView_104", "a frame whose bar takes every tap on its middle"},
    {"wbk/ui/ui_mainUI.json", "AttackedButton", "takes taps only while the tip of an attack on the base shows"},
    {"wbk/ui/ui_mainUI.json", "PVEBackBg/JiDiIcon", "the sector map's way home, a menu item, lies over it"},
    {"wbk/ui/ui_doctorCommonUI.json", "/improveBtn", "shows only once a stone is dragged into its socket"},
    {"wbk/ui/ui_doctorCommonUI.json", "FrameLbl/",
     "a socket of the workshop, which takes no tap: a piece is dragged into it, and then the piece takes the taps"},
    {"wbk/ui/LadderHistoryItem_1.json", "", "a fight's share and replay buttons, which every history row hides"},
    {"wbk/ui/LoginLayer.json", "playButton", "the login's video button, which the login always hides"},
    {"wbk/ui/LadderMainUI_1.json", "Frame/Button_189", "a second close button, which the ladder always hides"},
    {"wbk/ui/LadderMainUI_1.json", "MainInfoPanel/RewardBtn",
     "a league's chest takes taps only once the league's score is reached, and the accounts that the crawl starts "
     "from have none: only the first league's, at no score, is claimed"},
    {"wbk/ui/ui_commanderUI.json", "Frame/IntensifyButton", "the intensify tab, which the commander always hides"},
    {"wbk/ui/ui_commanderUI.json", "Frame/Button_1006", "the intensify tab's frame, which the commander always hides"},
    {"wbk/ui/ui_commanderUI.json", "IntensifyPanel/", "the intensify panel, which only the hidden intensify tab opens"},
    {"wbk/ui/ui_activityUI.json", "",
     "the activities screen opens on the activities' reply only while the HUD's activity type is 5, and no control of "
     "the game sets it to 5 (the sign-in screen, the only one that asks, sets 7)"},
    {"wbk/ui/ui_equipPropertyUI.json", "",
     "a property card that no screen of the game opens: the item card and the comparison card serve instead"},
    {"wbk/ui/ui_itemPropertyUI.json", "",
     "a property card that no screen of the game opens: the item card and the comparison card serve instead"},
    {"wbk/ui/OpponentItemUI_", "", "a ladder opponent's row that no screen of the game builds"},
    {"wbk/ui/ui_crystalOre.json", "", "a deposit's panel that no screen of the game opens"},
    {"wbk/ui/ui_gassy.json", "", "a deposit's panel that no screen of the game opens"},
    {"wbk/ui/ui_surfaceSelected.json", "", "a surface's panel that no screen of the game opens"},
    {"wbk/ui/ui_dismantleResult.json", "", "a dismantling's result card that no screen of the game opens"},
    {"wbk/ui/ui_legionSupportTipUI.json", "", "a legion support tip that no screen of the game opens"},
    {"wbk/ui/ui_legionMyLegionItemUI.json", "", "a row of the legion's activities that no screen of the game builds"},
    {"wbk/ui/ui_qualitySupplyUI.json", "", "a fast troop supply dialog that no screen of the game opens"},
    {"wbk/ui/ui_missileDestructConfirm.json", "", "a missile's removal question that no screen of the game asks"},
    {"wbk/ui/ui_keyUI.json", "",
     "the gift key dialog opens only from the settings' Key button, which the settings hide"},
    {"wbk/ui/ui_problemUI.json", "",
     "the problem report page opens only from the settings' Problem button, which the settings hide"},
    {"wbk/ui/RenameUI.json", "",
     "the naming dialog opens only at the tutorial's naming step, which both starting states have passed"},
    {"wbk/ui/ui_changeAccountUI.json", "",
     "the account page opens no page to enter another account: its Change account button logs out instead"},
    {"wbk/ui/ui_searchPlayerUI.json", "",
     "the player search opens on the reply to the radar panel's request, which nothing in the game sends"},
    {"wbk/ui/PlayersShowUI_1.json", "",
     "a found player's card in the player search, which opens on the reply to the radar panel's request, which "
     "nothing in the game sends"},
    {"wbk/ui/ui_playersShowRightUI.json", "",
     "a found player's card in the player search, which opens on the reply to the radar panel's request, which "
     "nothing in the game sends"},
    {"wbk/ui/ui_fightWin.json", "BackGround/Button_163",
     "a second return button, which the battle's result always hides"},
    {"wbk/ui/ui_evaluation.json", "", "the rating dialog opens only from the HUD's rating icon, which never shows"},
    {"wbk/ui/ui_messageBox_1.json", "",
     "the message box asks for an update when the server finds the client too old, tells that a name typed at the "
     "tutorial's naming step is not allowed, or shows a system message handed to the push layer: the stand-in refuses "
     "no login as too old, both starting states are past naming, and nothing hands the push layer a message"},
    {"wbk/ui/LadderInfoUI_1.json", "Area/EquipBtn",
     "a slot of the worn pieces takes taps only while the player wears a piece in it, and then the game names it "
     "after the piece (pressed as item-...), so that which slot took the press cannot be told"},
    // The crawl types nothing, so it founds no legion, which wants a name: it joins one, as a plain member.
    {"wbk/ui/ui_legionManagerUI.json", "",
     "the legion's settings open only from the manage menu of an officer who may set the flag, and the crawl joins a "
     "legion as a plain member"},
    {"wbk/ui/LegionUpgradeUI_1.json", "",
     "the legion's upgrade opens only from the manage menu of an officer who may upgrade, and the crawl joins a "
     "legion as a plain member"},
    {"wbk/ui/LegionManagerMenuUI_1.json", "",
     "the manage menu opens from Manage, which shows only to an officer who may accept, dismiss, upgrade or set the "
     "flag, and the crawl joins a legion as a plain member"},
    {"wbk/ui/LegionApplicationUI_1.json", "",
     "the applications open from the manage menu of an officer who may accept members, and the crawl joins a legion as "
     "a plain member"},
    {"wbk/ui/ui_legionApplicationItemUI.json", "",
     "an application's row, in the applications that open from the manage menu of an officer who may accept members, "
     "and the crawl joins a legion as a plain member"},
    {"wbk/ui/ui_legionSupportUI.json", "",
     "the legion's mail opens from the legion hall's Mail entry, which shows only with the legion's mail right, and "
     "the crawl joins a legion as a plain member, who has none"},
    {"wbk/ui/NoticeShowItemUI_3.json", "",
     "the row of a notice of type 4, and the stand-in's notices are of types 0 to 3"},
    {"wbk/ui/SeverItemUI_1.json", "",
     "the server list makes a row for each world but the suggested one, which has a button of its own, and the "
     "stand-in serves one world"},
    {"wbk/ui/ui_levelRankingItemUI.json", "",
     "a ranking row of an older design that only the developer's table scene builds: the rankings list rows of their "
     "own"},
    {"wbk/ui/ui_rankingTipUI.json", "",
     "the tip beside a selected ranking row of the older design, which only the developer's table scene builds"},
    {"wbk/ui/ui_achieveRewardItemUI.json", "",
     "the achievements' reward stages open only from the achievements' stage button, which the screen keeps hidden"},
    {"wbk/ui/ui_chatItemHelp.json", "", "a chat line's help row, which no line of the game asks for"},
    {"wbk/ui/ui_chatItemVideo.json", "", "a chat line's video row, which no line of the game asks for"},
    {"wbk/ui/ui_chatHelp.json", "",
     "the chat's help panel opens only from a chat line's help row, which no line of the game asks for"},
    {"wbk/ui/ui_bunkerGarrison.json", "",
     "the garrison panel opens on the reply to a request that no button of the bunker's or the arc tower's bar sends"},
    {"wbk/ui/ui_soldierItem.json", "", "a troop row that no screen of the game builds"},
    {"wbk/ui/ui_commonHintUI.json", "Hint/ImageView_22/Button_",
     "the hint always puts buttons of its own (HintButton, HintCancelButton) in place of its layout's two, which it "
     "hides"},
    {"wbk/ui/LegionMemberMenuUI_1.json", "posBgImg/",
     "the positions show after Adjust position, which a member's menu offers only to an officer who may appoint, and "
     "the crawl joins a legion as a plain member"},
};

/// Controls that the game renames after what they do or hold, by the end of their names in the layout and in the game;
/// a game's name that ends in "*" stands for every name that begins so.
struct Renamed {
    std::string_view layoutChain;
    std::string_view gameChain;
};

constexpr Renamed kRenamed[] = {
    // The star gates' open buttons are named by the draws that they buy.
    {"GateBg_1/openBtn_1", "GateBg_1/1"},
    {"GateBg_1/openBtn_2", "GateBg_1/10"},
    {"GateBg_2/openBtn_1", "GateBg_2/1"},
    {"GateBg_2/openBtn_2", "GateBg_2/10"},
    // The HUD's button that folds the icon row away and back is named by where the row goes.
    {"upBg/UpButton", "upBg/MOVETO"},
    {"upBg/UpButton", "upBg/MOVEBACK"},
    // A store card's buy button is named by its offer, a builder's recall button by the builder.
    {"StarBg/ShopButton", "StarBg/Buy*"},
    {"AddWorker/DeleButon", "AddWorker/builder-*"},
    // The battle's aircraft rows are named by their kind of troop; the troop cards of the army screens by their place.
    {"TroopRow", "AircraftRow*"},
    {"FlySoldier", "PersonCard*"},
    {"FlySoldier", "HomeCard*"},
    {"FlySoldier", "AboardCard*"},
};

bool endsAs(std::string_view pressed, std::string_view gameChain) {
    if (!gameChain.ends_with('*')) return pressed.ends_with(gameChain);
    gameChain.remove_suffix(1);
    const size_t slash = gameChain.rfind('/');
    const std::string_view parent = gameChain.substr(0, slash + 1);
    const std::string_view start = gameChain.substr(slash + 1);
    const size_t last = pressed.rfind('/');
    if (last == std::string_view::npos) return false;
    return pressed.substr(0, last + 1).ends_with(parent) && pressed.substr(last + 1).starts_with(start);
}

/// Defects that the crawl has met and that wait for the owners of their screens: told apart, and not failed on. Each
/// entry goes when its screen is mended, so that the defect cannot come back unseen.
constexpr std::array<std::string_view, 0> kKnownFindings{};

bool isKnown(std::string_view finding) {
    return std::ranges::any_of(kKnownFindings,
                               [&](std::string_view known) { return finding.find(known) != finding.npos; });
}

/// The keys of the controls that the crawl pressed or will press, as the original kept them when it made the copy.
std::set<std::string>& pressedBefore() {
    static std::set<std::string> keys;
    return keys;
}

/// Where the crawl keeps a shot of each screen that it reaches, when the run writes shots; empty when it writes none.
fs::path shotsOf(const Game& game) {
    if (game.shotsFolder().empty()) return {};
    return engine::files::packagedFolderBesideProgram().parent_path() / "shots" / game.shotsFolder() / "crawl";
}

// What is on screen.

std::string typeName(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

/// The screen or popup that a node belongs to, as the layout check sees it: a screen of the game, or a layer that takes
/// touches for itself. Null for what lies in none, such as the map.
const Node* screenOf(const Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const BaseUI*>(node)) return node;
        const bool ownLayer = dynamic_cast<const engine::Layer*>(node) &&
                              !dynamic_cast<const engine::TouchGroup*>(node) && node->isListeningForTouches();
        if (ownLayer) return node;
    }
    return nullptr;
}

std::string nameOf(const Node& node);

/// A layer that takes touches for itself, such as a menu, is named by the screen that holds it and its place there, so
/// that the menus of different screens are not taken for one.
std::string screenName(const Node* screen) {
    if (!screen) return "the map";
    if (dynamic_cast<const BaseUI*>(screen) || !screen->getParent()) return typeName(*screen);
    const Node* outer = screenOf(screen->getParent());
    std::vector<std::string> names;
    for (const Node* at = screen; at && at != outer; at = at->getParent()) names.push_back(nameOf(*at));
    std::ranges::reverse(names);
    return fmt::format("{}>{}", outer ? typeName(*outer) : "the map", fmt::join(names, "/"));
}

/// Tabs and line ends separate the fields of a copy's report.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

std::string nameOf(const Node& node) {
    return oneLine(node.getName().empty() ? typeName(node) : node.getName());
}

/// The names below the control's screen down to the control.
std::string chainOf(const Node& control) {
    std::vector<std::string> names;
    const Node* screen = screenOf(&control);
    for (const Node* at = &control; at && at != screen; at = at->getParent()) names.push_back(nameOf(*at));
    std::ranges::reverse(names);
    return fmt::format("{}", fmt::join(names, "/"));
}

/// The names of the control and of the widgets around it, from the outermost, as a layout file holds them.
std::string layoutChainOf(const Node& control) {
    std::vector<std::string> names;
    for (const Node* at = &control; dynamic_cast<const engine::Widget*>(at); at = at->getParent()) {
        names.push_back(oneLine(at->getName()));
    }
    std::ranges::reverse(names);
    return fmt::format("{}", fmt::join(names, "/"));
}

bool isControl(const Node& node) {
    if (dynamic_cast<const engine::MenuItem*>(&node)) return true;
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    // A list is dragged, not pressed; its rows are controls of their own.
    return widget && widget->isTouchEnabled() && !dynamic_cast<const engine::ScrollView*>(widget);
}

bool waitIndicatorUp() {
    for (const auto& child : MainScene::shareInstance()->getOwnChildren()) {
        if (const auto* indicator = dynamic_cast<const LoadingLogin*>(child.get())) return indicator->isLoading();
    }
    return false;
}

bool inTransition() {
    const LoadingWidget* shutter = MainScene::shareInstance()->getLoadingWidget();
    return shutter && shutter->getStage() != LoadingWidget::Stage::Idle;
}

std::string stateName(MainState state) {
    switch (state) {
        case MainState::Login: return "login";
        case MainState::HomeBase: return "base";
        case MainState::Attack: return "raid";
        case MainState::Stage: return "stage";
        case MainState::VisitedBase: return "visit";
        case MainState::StageChapter: return "sector map";
        default: return fmt::format("state {}", static_cast<int>(state));
    }
}

/// What the map shows when no screen stands over it: a building that the player is placing, or the map alone.
std::string whatTheMapShows() {
    const GridMapRender* world = MainScene::shareInstance()->getMapRender();
    const Building* placing = world ? world->getPlacingBuilding() : nullptr;
    return placing ? fmt::format("placing {}", typeName(*placing)) : "the map";
}

/// The battle's phase, which the battle screen shows with other controls and panels each.
std::string phaseName(FightState phase) {
    switch (phase) {
        case FightState::View: return "scouting";
        case FightState::Return: return "returning";
        case FightState::Deployment: return "deploying";
        case FightState::Fighting: return "fighting";
        case FightState::Ended: return "ended";
    }
    return fmt::format("phase {}", static_cast<int>(phase));
}

/// The names of the widgets of the packed layouts. A name that the game makes up, such as a row named by its item's
/// number, is none of them.
std::set<std::string>& layoutNames() {
    static std::set<std::string> names;
    return names;
}

/// The chain with the figures in names that the game made up taken out, so that the rows of a list count as one
/// control and a list of other items as the same list.
std::string normalised(const std::string& chain) {
    std::string result;
    std::istringstream in(chain);
    for (std::string name; std::getline(in, name, '/');) {
        if (!result.empty()) result += '/';
        if (layoutNames().contains(name)) {
            result += name;
            continue;
        }
        for (size_t i = 0; i < name.size(); ++i) {
            const bool figure = std::isdigit(static_cast<unsigned char>(name[i]));
            if (!figure) result += name[i];
            if (figure && (i == 0 || !std::isdigit(static_cast<unsigned char>(name[i - 1])))) result += '#';
        }
    }
    return result;
}

/// The row of a list that holds the node: the child of a list's inner container that it lies in. Null outside lists.
const Node* rowOf(const Node& node) {
    for (const Node* at = &node; at && at->getParent(); at = at->getParent()) {
        const Node* above = at->getParent();
        const auto* list = above->getParent() ? dynamic_cast<const engine::ScrollView*>(above->getParent()) : nullptr;
        if (list && list->getInnerContainer() == above) return at;
    }
    return nullptr;
}

/// What a row of a list shows, as the names of its shown widgets: rows that show the same are taken to do the same
/// when pressed, and rows that show otherwise (a mecha beside a rifle, a report beside a letter) are pressed each. The
/// rows of a short list, such as the notices or a legion's members, are each pressed: what each leads to differs with
/// what it holds rather than with how it looks.
std::string rowShape(const Node& row) {
    constexpr size_t kShortList = 5;
    const auto& rows = row.getParent()->getOwnChildren();
    std::set<std::string> shown;
    std::string place;
    if (rows.size() <= kShortList) {
        const auto at = std::ranges::find_if(rows, [&](const auto& child) { return child.get() == &row; });
        place = fmt::format("row {}:", at - rows.begin());
    }
    forEachShown(const_cast<Node&>(row), [&](Node& node) {
        if (&node == &row || !dynamic_cast<const engine::Widget*>(&node)) return;
        std::vector<std::string> names;
        for (const Node* at = &node; at && at != &row; at = at->getParent()) names.push_back(nameOf(*at));
        std::ranges::reverse(names);
        shown.insert(normalised(fmt::format("{}", fmt::join(names, "/"))));
    });
    return fmt::format("{}{}", place, fmt::join(shown, ","));
}

struct Control {
    Node* node;
    const Node* screen;
    /// The control's names, numbered among the controls of the same names.
    std::string id;
    std::string chain;
    std::string layoutChain;
    /// What the control's row of a list shows; empty outside lists.
    std::string rowShape;
    /// Presses with the same key are taken to do the same: a control of the frontmost screen is pressed once for each
    /// state of that screen, any other once in all.
    std::string key;
};

/// The screens that show, and the controls of their layouts and of the menus of the map.
struct View {
    std::string title;
    /// The screens with the controls of the frontmost one that take a press: what makes a state new.
    std::string key;
    bool atBase = false;
    const Node* front = nullptr;
    /// The screen as a player names it, made safe for a file's name: the state, the frontmost screen and its tab.
    std::string screen;
    std::vector<Control> controls;
};

/// The tabs that the screen shows chosen. A row of tabs is of titled buttons of one size side by side; the tab is the
/// one faced green among others faced blue, as a tabbed screen marks the tab that it switches to, or, as its layout
/// marks the tab that it opens on, the one of three or more whose face differs from the face that all the others share.
std::vector<std::string> chosenTabs(const Node& screen) {
    std::map<std::tuple<const Node*, float, float>, std::vector<const engine::Button*>> rows;
    forEachShown(const_cast<Node&>(screen), [&](Node& node) {
        // The buttons of a list's rows tell what a row holds, not which tab shows.
        const auto* button = dynamic_cast<const engine::Button*>(&node);
        if (!button || button->getTitleText().empty() || rowOf(node)) return;
        const engine::Size size = button->getContentSize();
        rows[{node.getParent(), size.width, size.height}].push_back(button);
    });
    const auto faced = [](const engine::Button* button, std::string_view colour) {
        return fs::path(button->getNormalFile()).filename().string().find(colour) != std::string::npos;
    };
    std::vector<std::string> tabs;
    for (const auto& [row, buttons] : rows) {
        const auto green = std::ranges::count_if(buttons, [&](const auto* button) { return faced(button, "_green_"); });
        const auto blue = std::ranges::count_if(buttons, [&](const auto* button) { return faced(button, "_blue_"); });
        if (green == 1 && blue > 0) {
            const auto chosen =
                std::ranges::find_if(buttons, [&](const auto* button) { return faced(button, "_green_"); });
            tabs.push_back(nameOf(**chosen));
            continue;
        }
        constexpr size_t kFewestTabs = 3;
        if (buttons.size() < kFewestTabs) continue;
        std::map<std::string, int> faces;
        for (const engine::Button* button : buttons) ++faces[button->getNormalFile()];
        if (faces.size() != 2) continue;
        const auto odd =
            std::ranges::find_if(buttons, [&](const auto* button) { return faces[button->getNormalFile()] == 1; });
        if (odd != buttons.end()) tabs.push_back(nameOf(**odd));
    }
    std::ranges::sort(tabs);
    return tabs;
}

/// Letters and figures kept, every run of anything else one dash.
std::string fileSafe(std::string_view name) {
    std::string safe;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            safe += c;
        } else if (!safe.empty() && safe.back() != '-') {
            safe += '-';
        }
    }
    while (safe.ends_with('-')) safe.pop_back();
    return safe;
}

/// The controls of the shown screens that no finger can press as they stand, by their layout names: those held hidden
/// ("hidden") and those shown that take no touch ("untouchable"), one line each.
std::string idleControls() {
    std::set<std::string> lines;
    const std::function<void(const Node&, bool)> walk = [&](const Node& node, bool hidden) {
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        hidden = hidden || !node.isVisible() || (widget && !widget->isEnabled());
        const bool control = dynamic_cast<const engine::Button*>(&node) || dynamic_cast<const engine::Slider*>(&node) ||
                             dynamic_cast<const engine::TextField*>(&node);
        if (control && (hidden || !widget->isTouchEnabled())) {
            lines.insert(fmt::format("S\t{}\t{}\n", layoutChainOf(node), hidden ? "hidden" : "untouchable"));
        }
        for (const Node* child : node.getOwnChildren()) walk(*child, hidden);
    };
    forEachShown(sceneRoot(), [&](Node& node) {
        if (dynamic_cast<const BaseUI*>(&node)) walk(node, false);
    });
    return fmt::format("{}", fmt::join(lines, ""));
}

View look() {
    std::vector<const Node*> shown;
    std::vector<Node*> controls;
    std::set<const Node*> withControls;
    forEachShown(sceneRoot(), [&](Node& node) {
        if (dynamic_cast<const BaseUI*>(&node)) shown.push_back(&node);
        if (isControl(node)) {
            controls.push_back(&node);
            withControls.insert(screenOf(&node));
        }
    });
    // A layer of effects, which takes no touch, is no screen.
    std::vector<const Node*> screens;
    std::vector<std::string> names;
    for (const Node* screen : shown) {
        if (!screen->isListeningForTouches() && !withControls.contains(screen)) continue;
        screens.push_back(screen);
        names.push_back(screenName(screen));
    }
    const MainState state = MainScene::shareInstance()->getMainState();

    View view;
    view.title =
        fmt::format("{}: {}", stateName(state), names.empty() ? "the map" : fmt::format("{}", fmt::join(names, " > ")));
    view.atBase = state == MainState::HomeBase && names == std::vector<std::string>{"GameMainUI"};
    view.front = screens.empty() ? nullptr : screens.back();
    // The screen is named by the frontmost one, but for the HUD, which stands beside what the map shows. A popup is the
    // same screen over any state; a screen of its own, such as the HUD, shows the state.
    size_t named = screens.empty() ? 0 : screens.size() - 1;
    for (size_t i = screens.size(); i-- > 0;) {
        if (names[i] != "GameMainUI") {
            named = i;
            break;
        }
    }
    const bool ownScreen = screens.size() == 1 || (!screens.empty() && names[named] == "GameMainUI");
    // A building's bar is the same screen for every building, but what its buttons open differs with the building's
    // kind: each kind's bar is a state of its own.
    if (const auto* bar = dynamic_cast<const BuildingSelectedUI*>(view.front)) {
        const auto* menu = dynamic_cast<const BuildingManageUI*>(bar->getParent());
        if (menu && menu->getBuilding()) view.title += fmt::format(" of {}", typeName(*menu->getBuilding()));
    }
    // The shot's name tells apart what one screen shows in different states: a shot of each is taken, at every size.
    std::string screen = screens.empty() ? fmt::format("{} {}", stateName(state), whatTheMapShows())
                         : ownScreen     ? fmt::format("{} {}", stateName(state), names[named])
                                         : names[named];
    if (!screens.empty()) {
        for (const std::string& tab : chosenTabs(*screens[named])) screen += " " + tab;
        if (const auto* battle = dynamic_cast<const FightingUI*>(screens[named])) {
            screen += " " + phaseName(battle->getCurFigthState());
        }
        if (const auto* bar = dynamic_cast<const BuildingSelectedUI*>(screens[named])) {
            const auto* menu = dynamic_cast<const BuildingManageUI*>(bar->getParent());
            if (menu && menu->getBuilding()) screen += " " + typeName(*menu->getBuilding());
        }
    }
    view.screen = fileSafe(screen);
    std::map<std::string, int> counted;
    std::map<const Node*, std::string> shapes;
    for (Node* node : controls) {
        const Node* screen = screenOf(node);
        std::string chain = fmt::format("{}:{}", screenName(screen), chainOf(*node));
        const int number = ++counted[chain];
        const Node* row = rowOf(*node);
        if (row && !shapes.contains(row)) shapes.emplace(row, rowShape(*row));
        view.controls.push_back({node,
                                 screen,
                                 fmt::format("{}#{}", chain, number),
                                 std::move(chain),
                                 layoutChainOf(*node),
                                 row ? shapes.at(row) : "",
                                 {}});
    }
    return view;
}

/// Whether the control belongs to the frontmost screen: it lies in it, or in a layer of its own that the screen holds,
/// such as the menu that a ranking row opens.
bool ofTheFront(const Control& control, const Node* front) {
    if (!front) return false;
    for (const Node* at = control.screen; at; at = at->getParent()) {
        if (at == front) return true;
    }
    return false;
}

/// Keeps the controls that would take a press, of a list the first row of each shape, and keys the view and them.
void keepPressable(View& view, const std::function<bool(const Control&)>& takes) {
    std::set<std::string> kept;
    std::erase_if(view.controls, [&](Control& control) {
        control.key = normalised(control.chain);
        if (!control.rowShape.empty()) control.key += fmt::format("~{:x}", std::hash<std::string>{}(control.rowShape));
        return kept.contains(control.key) || !takes(control) || !kept.insert(control.key).second;
    });
    // A state is new with a new row shape too (the battle reports beside the inbox), but there its controls press as in
    // the other states with the same controls: only the new rows are pressed again.
    std::set<std::string> frontChains;
    std::set<std::string> frontControls;
    for (const Control& control : view.controls) {
        if (!ofTheFront(control, view.front)) continue;
        // A button that reads otherwise is taken to do otherwise: Use Ten on a prop's card where an equipment's card
        // has Dismantle. A row's buttons are told apart by the row's shape instead.
        const auto* button = dynamic_cast<const engine::Button*>(control.node);
        const std::string title = button && control.rowShape.empty() && !button->getTitleText().empty()
                                      ? "=" + normalised(fileSafe(button->getTitleText()))
                                      : "";
        frontChains.insert(control.key + title);
        frontControls.insert(normalised(control.chain) + title);
    }
    view.key = fmt::format("{}|{}", view.title, fmt::join(frontChains, ","));
    const std::string pressedAs = fmt::format("{}|{}", view.title, fmt::join(frontControls, ","));
    for (Control& control : view.controls) {
        control.key = ofTheFront(control, view.front) ? pressedAs + "|" + control.key : "anywhere|" + control.key;
    }
}

std::vector<std::pair<std::string, Building*>> buildingsOfTheBase() {
    std::vector<std::pair<std::string, Building*>> found;
    GridMapRender* map = MainScene::shareInstance()->getMapRender();
    if (!map) return found;
    std::map<std::string, int> counted;
    for (Building* building : map->getBuildinges()) {
        const std::string kind = typeName(*building);
        found.emplace_back(fmt::format("{}#{}", kind, ++counted[kind]), building);
    }
    return found;
}

// Pressing.

enum class Pressed { Taken, Covered, Outside, Gone };

std::string_view describe(Pressed pressed) {
    switch (pressed) {
        case Pressed::Taken: return "taken";
        case Pressed::Covered: return "covered";
        case Pressed::Outside: return "outside the window";
        case Pressed::Gone: return "gone";
    }
    return "";
}

bool tookThePress(const Node& control) {
    for (const Node* node = &control; node; node = node->getParent()) {
        if (node->isRetired()) return true;
        const auto* widget = dynamic_cast<const engine::Widget*>(node);
        if (widget && widget->isHighlighted()) return true;
        const auto* item = dynamic_cast<const engine::MenuItem*>(node);
        if (item && item->isPressed()) return true;
    }
    return false;
}

/// Scrolls the lists that hold the node so that its middle shows; true when one moved.
bool reveal(const Node& node) {
    bool scrolled = false;
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        if (auto* view = dynamic_cast<engine::ScrollView*>(above)) {
            const Vec2 place = view->convertToNodeSpace(node.getWorldBounds().centre());
            if (engine::Rect({}, view->getContentSize()).contains(place)) continue;
            view->scrollTo(view->getOffset() + view->getContentSize().centre() - place);
            scrolled = true;
        }
    }
    return scrolled;
}

/// Where a finger may press the control, inside the window: its middle first, then points further out, so that a frame
/// whose child covers its middle is pressed on a part of its own; then the same over the part of it that the window
/// shows, so that an area around a popup that reaches far past the window is pressed beside the popup.
std::vector<Vec2> pressPoints(const Node& control) {
    constexpr float kAcross[] = {0.5f, 0.1f, 0.9f, 0.3f, 0.7f, 0.03f, 0.97f};
    const engine::Rect bounds = control.getWorldBounds();
    const engine::Rect window({}, engine::windowSize());
    const float left = std::max(bounds.origin.x, 0.0f);
    const float bottom = std::max(bounds.origin.y, 0.0f);
    const engine::Rect shown({left, bottom},
                             {std::min(bounds.origin.x + bounds.size.width, window.size.width) - left,
                              std::min(bounds.origin.y + bounds.size.height, window.size.height) - bottom});
    std::vector<Vec2> points;
    for (const engine::Rect& area : {bounds, shown}) {
        if (area.size.width <= 0 || area.size.height <= 0) continue;
        for (const float y : kAcross) {
            for (const float x : kAcross) {
                const Vec2 point(area.origin.x + area.size.width * x, area.origin.y + area.size.height * y);
                if (window.contains(point) && std::ranges::find(points, point) == points.end()) points.push_back(point);
            }
        }
    }
    return points;
}

/// The control that a finger down now has pressed, other than `besides`, by its layout names; empty for none.
std::string pressedControl(const Node& besides) {
    std::string found;
    forEachShown(sceneRoot(), [&](Node& node) {
        if (&node == &besides || !isControl(node)) return;
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        const auto* item = dynamic_cast<const engine::MenuItem*>(&node);
        if ((widget && widget->isHighlighted()) || (item && item->isPressed())) found = chainOf(node);
    });
    return found;
}

/// Whether a finger put on the control now would press it; when not, `coveredBy` tells what a finger on its middle
/// presses instead, or nothing. The finger goes down in a copy of the copy, since what it sets off (a card that closes
/// at any touch, say) would change what the next control is asked about.
bool takesAPress(const Node& control, std::string& coveredBy) {
    coveredBy.clear();
    if (control.isRetired()) return false;
    int ends[2];
    if (pipe(ends) != 0) throw Failure("cannot make a pipe");
    std::fflush(nullptr);
    const pid_t probe = fork();
    if (probe < 0) throw Failure("cannot fork");
    if (probe == 0) {
        close(ends[0]);
        reveal(control);
        bool taken = false;
        bool first = true;
        std::string instead;
        for (const Vec2 point : pressPoints(control)) {
            touches::begin(0, point);
            taken = tookThePress(control);
            if (taken) break;
            if (std::exchange(first, false)) instead = pressedControl(control);
            touches::cancel(0);
        }
        if (!taken && write(ends[1], instead.data(), instead.size()) < 0) _exit(EXIT_FAILURE);
        _exit(taken ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(ends[1]);
    char chunk[512];
    for (ssize_t got = 0; (got = read(ends[0], chunk, sizeof chunk)) > 0;) coveredBy.append(chunk, got);
    close(ends[0]);
    int status = 0;
    waitpid(probe, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

/// Presses the control at the first of its points that it takes.
Pressed pressAt(Game& game, const Node& control) {
    const std::vector<Vec2> points = pressPoints(control);
    if (points.empty()) return Pressed::Outside;
    for (const Vec2 point : points) {
        touches::begin(0, point);
        if (tookThePress(control)) {
            game.frames(1);
            touches::end(0, point);
            return Pressed::Taken;
        }
        touches::cancel(0);
    }
    game.frames(1);
    return Pressed::Covered;
}

Pressed pressControl(Game& game, const std::string& id) {
    for (const Control& control : look().controls) {
        if (control.id != id) continue;
        if (reveal(*control.node)) game.frames(1);
        return pressAt(game, *control.node);
    }
    return Pressed::Gone;
}

/// Moves the map so that the building stands in the middle of the window, as far as its edges allow, and taps it.
Pressed tapBuilding(Game& game, const std::string& id) {
    for (const auto& [name, building] : buildingsOfTheBase()) {
        if (name != id) continue;
        GridMapRender& map = *MainScene::shareInstance()->getMapRender();
        const Vec2 middle = building->getCenterPoint();
        map.setPosition(map.getPosition() + (engine::windowCentre() - map.convertToWorldSpace(middle)));
        if (MapZoomController* camera = map.getMapControler()) camera->fixPosition();
        game.frames(1);
        const Vec2 point = map.convertToWorldSpace(middle);
        if (!engine::Rect({}, engine::windowSize()).contains(point)) return Pressed::Outside;
        touches::begin(0, point);
        game.frames(1);
        touches::end(0, point);
        return Pressed::Taken;
    }
    return Pressed::Gone;
}

/// Whether a popup in the scene still reveals what it shows a piece at a time (a shot of it then shows it half in).
bool revealing(const engine::Node& node) {
    if (const auto* popup = dynamic_cast<const TenOpenItemUI*>(&node); popup && popup->isRevealing()) return true;
    return std::ranges::any_of(node.getChildren(), [](const auto& child) { return revealing(*child); });
}

bool revealing() {
    return revealing(*MainScene::shareInstance());
}

/// Runs until no request is awaited, no transition runs and no reveal goes on; yields what kept the game from that.
std::vector<std::string> settle(Game& game) {
    double waited = 0;
    const auto runWhile = [&](double limit, const std::function<bool()>& busy) {
        for (; waited < limit && busy(); waited += Game::kFrameSeconds) game.frames(1);
    };
    runWhile(kCalmSeconds, [] { return true; });
    runWhile(kLongestWaitSeconds, [] { return waitIndicatorUp() || inTransition(); });
    std::vector<std::string> stuck;
    if (waitIndicatorUp())
        stuck.push_back(fmt::format("the wait indicator is still up {:.0f} s after the press", waited));
    runWhile(kLongestTransitionSeconds, inTransition);
    if (inTransition()) stuck.push_back(fmt::format("the transition still stands {:.0f} s after the press", waited));
    runWhile(waited + kLongestRevealSeconds, [] { return revealing(); });
    // What a transition opens onto gets its calm too.
    if (waited > kCalmSeconds) runWhile(waited + kCalmSeconds, [] { return true; });
    return stuck;
}

// The copies.

struct Endpoint {
    int descriptor;
    sockaddr_in local;
    sockaddr_in peer;
};

bool sameAddress(const sockaddr_in& one, const sockaddr_in& other) {
    return one.sin_addr.s_addr == other.sin_addr.s_addr && one.sin_port == other.sin_port;
}

/// The connected IPv4 sockets of this process.
std::vector<Endpoint> connections() {
    constexpr int kHighestDescriptor = 1023;
    std::vector<Endpoint> found;
    for (int descriptor = STDERR_FILENO + 1; descriptor <= kHighestDescriptor; ++descriptor) {
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) continue;
        Endpoint end{descriptor, {}, {}};
        socklen_t size = sizeof(end.local);
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&end.local), &size) != 0) continue;
        size = sizeof(end.peer);
        if (end.local.sin_family != AF_INET) continue;
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&end.peer), &size) != 0) continue;
        found.push_back(end);
    }
    return found;
}

bool connectionsQuiet() {
    for (const Endpoint& end : connections()) {
        int unread = 0;
        if (ioctl(end.descriptor, FIONREAD, &unread) == 0 && unread > 0) return false;
    }
    return true;
}

/// Gives the copy a connection of its own between the game and the stand-in, in place of the one that it shares with
/// the original: both ends are in this process, and nothing is in flight when it is copied.
void takeOwnConnections() {
    const std::vector<Endpoint> ends = connections();
    for (const Endpoint& one : ends) {
        for (const Endpoint& other : ends) {
            // The server list is served by a thread of the original, which the copy does not have.
            const bool serverList = ntohs(one.local.sin_port) == standin::kServerListPort ||
                                    ntohs(one.peer.sin_port) == standin::kServerListPort;
            if (serverList || one.descriptor >= other.descriptor || !sameAddress(one.local, other.peer) ||
                !sameAddress(one.peer, other.local)) {
                continue;
            }
            int pair[2];
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) throw Failure("cannot make a socket");
            for (const auto& [end, own] : {std::pair(one.descriptor, pair[0]), std::pair(other.descriptor, pair[1])}) {
                const int flags = fcntl(end, F_GETFL);
                fcntl(own, F_SETFL, flags & O_NONBLOCK);
                dup2(own, end);
                close(own);
            }
        }
    }
}

/// The address that the driver gives a stand-in of this process.
std::string ownAddress() {
    const int process = getpid();
    return fmt::format("127.{}.{}.{}", 1 + process / (250 * 256), process / 250 % 256, 1 + process % 250);
}

/// Puts a listener of the copy's own, on an address of its own, in place of the stand-in's, so that a copy that logs in
/// again reaches its own stand-in and no other copy's; and serves the server list there, which names it.
void listenApart(Game& game) {
    constexpr int kHighestDescriptor = 1023;
    const std::string address = ownAddress();
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_port = htons(standin::kGamePort);
    inet_pton(AF_INET, address.c_str(), &own.sin_addr);
    for (int descriptor = STDERR_FILENO + 1; descriptor <= kHighestDescriptor; ++descriptor) {
        int listening = 0;
        socklen_t size = sizeof(listening);
        sockaddr_in local{};
        socklen_t localSize = sizeof(local);
        if (getsockopt(descriptor, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        if (local.sin_family != AF_INET || ntohs(local.sin_port) != standin::kGamePort) continue;
        const int replacement = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(replacement, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        if (bind(replacement, reinterpret_cast<const sockaddr*>(&own), sizeof(own)) != 0 ||
            listen(replacement, SOMAXCONN) != 0) {
            throw Failure(fmt::format("cannot listen on {}", address));
        }
        fcntl(replacement, F_SETFL, fcntl(descriptor, F_GETFL) & O_NONBLOCK);
        dup2(replacement, descriptor);
        close(replacement);
    }
    const std::string original = game.serverAddress();
    VQNet::Socket::setDefaultHost(address);
    UserData& user = *UserData::shareInstance();
    if (user.getServerIP() == original) user.setServerIP(address);
    for (ServerInfo& server : user.getServerList()) {
        if (server.host == original) server.host = address;
    }
    // Served from the copy's frames: the copy forks probes, which a thread's locks could leave stuck.
    game.serveList(std::make_unique<standin::ServerList>(address, standin::ServerList::Serving::Polled));
}

/// The game's own files, copied, so that what one copy stores no other reads; and a folder for the stand-in's save
/// (see `SeparateSaves`).
/// The folder of a copy's own files. The stand-in makes sure that each save reaches the disk, which a folder in memory
/// makes quick.
fs::path filesOfCopy(Game& game, pid_t copy) {
    const fs::path memory = "/dev/shm";
    const fs::path base = access(memory.c_str(), W_OK) == 0 ? memory : game.dataFolder();
    return base / fmt::format("stellowarde-crawl-{}", copy);
}

fs::path takeOwnFiles(Game& game) {
    const fs::path own = filesOfCopy(game, getpid());
    // A folder under this process's number was left by a copy that ended before it could be removed: no live
    // process has this number but this one.
    std::error_code ignored;
    fs::remove_all(own, ignored);
    fs::create_directories(own / "server");
    for (const auto& entry : fs::directory_iterator(game.dataFolder())) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), own / entry.path().filename());
    }
    engine::files::setWritableFolder(own);
    fs::current_path(own);
    return own;
}

/// The stand-in saves its world into the data folder's server/ after every change. While the crawl runs, that folder
/// is a link through the working folder of the process, so that each copy, working in a folder of its own, saves
/// apart from the original and from the other copies.
class SeparateSaves {
public:
    explicit SeparateSaves(const fs::path& data)
        : linked_(data / "server"), kept_(data / "crawl" / "original"), working_(fs::current_path()) {
        if (!fs::is_directory(linked_) || fs::is_symlink(linked_)) return;
        fs::create_directories(kept_);
        fs::rename(linked_, kept_ / "server");
        fs::create_directory_symlink("/proc/self/cwd/server", linked_);
        fs::current_path(kept_);
        active_ = true;
    }
    ~SeparateSaves() {
        if (!active_) return;
        std::error_code ignored;
        fs::current_path(working_, ignored);
        fs::remove(linked_, ignored);
        fs::rename(kept_ / "server", linked_, ignored);
    }
    SeparateSaves(const SeparateSaves&) = delete;
    SeparateSaves& operator=(const SeparateSaves&) = delete;

private:
    fs::path linked_;
    fs::path kept_;
    fs::path working_;
    bool active_ = false;
};

Pressed press(Game& game, const Step& step) {
    return step.building ? tapBuilding(game, step.id) : pressControl(game, step.id);
}

/// Shoots the screen unless the crawl has shot it before in this run: of the copies that reach it, the first to claim
/// its file draws it. Tells of the shot and the time that it took.
std::string shootOnce(Game& game, const fs::path& shots, const std::string& screen) {
    const fs::path file = shots / (screen + ".png");
    const int claim = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (claim < 0) return {};
    close(claim);
    const auto started = std::chrono::steady_clock::now();
    const fs::path drawing = shots / fmt::format("{}.drawing.png", getpid());
    game.shoot(drawing);
    fs::rename(drawing, file);
    return fmt::format("P\t{}\t{:.3f}\n", file.filename().string(),
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

/// What a copy tells: how the last press went, the state that it led to with its controls, and what it met.
std::string explore(Game& game, const Path& path) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        if (last) engine::problems() = {};
        const Pressed pressed = press(game, path[i]);
        if (pressed != Pressed::Taken) {
            return last ? fmt::format("T\t{}\n", describe(pressed))
                        : fmt::format("T\tlost: {} was {} on the way\n", path[i].id, describe(pressed));
        }
        const std::vector<std::string> stuck = settle(game);
        if (last) {
            for (const std::string& problem : stuck) lines.push_back("F\t" + problem);
        }
    }
    for (const std::string& finding : checkLayout()) lines.push_back("F\tlayout: " + oneLine(finding));
    engine::Director::instance().record();
    const engine::Problems problems = std::exchange(engine::problems(), {});
    for (const std::string& missing : problems.missingContent) lines.push_back("F\tmissing " + oneLine(missing));
    for (const std::string& failed : problems.failedAssertions) lines.push_back("F\tfailed " + oneLine(failed));

    View view = look();
    std::string covered;
    keepPressable(view, [&](const Control& control) {
        // A control behind the front screen that was pressed before is pressed no more: no need to ask.
        if (!ofTheFront(control, view.front) && pressedBefore().contains("anywhere|" + control.key)) return true;
        std::string by;
        if (takesAPress(*control.node, by)) return true;
        covered += fmt::format("U\t{}\t{}\n", control.layoutChain, oneLine(by));
        return false;
    });
    // Drawn after the probes, which then fork a copy that has drawn nothing.
    const fs::path shots = shotsOf(game);
    const std::string shot = shots.empty() ? "" : shootOnce(game, shots, view.screen);
    std::string text =
        fmt::format("T\ttaken\nK\t{}\nN\t{}\n{}{}{}", view.key, view.title, shot, covered, idleControls());
    for (const Control& control : view.controls) {
        text += fmt::format("C\t{}\t{}\t{}\n", control.id, control.key, control.layoutChain);
    }
    if (view.atBase) {
        for (const auto& [id, building] : buildingsOfTheBase()) text += fmt::format("B\t{}\n", id);
    }
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

[[noreturn]] void beACopy(Game& game, const Path& path, int out, const fs::path& log) {
    int status = EXIT_SUCCESS;
    try {
        const int logged = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
        dup2(logged, STDOUT_FILENO);
        dup2(logged, STDERR_FILENO);
        close(logged);
        takeOwnConnections();
        listenApart(game);
        const fs::path files = takeOwnFiles(game);
        std::string text = explore(game, path) + "E\n";
        for (std::string_view rest = text; !rest.empty();) {
            const ssize_t written = write(out, rest.data(), rest.size());
            if (written <= 0) break;
            rest.remove_prefix(static_cast<size_t>(written));
        }
        std::error_code ignored;
        fs::remove_all(files, ignored);
    } catch (const std::exception& error) {
        fmt::print(stderr, "the copy failed: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    _exit(status);
}

std::string lastLines(const fs::path& file, size_t count) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const size_t first = lines.size() > count ? lines.size() - count : 0;
    return fmt::format("{}", fmt::join(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end(), " | "));
}

/// Runs a copy for each path, `jobs` at once, and yields what each told, with a last line "X" when it did not end well.
std::vector<std::string> runCopies(Game& game, const std::vector<Path>& paths, int jobs) {
    struct Running {
        pid_t process;
        int pipe;
        size_t index;
        fs::path log;
        std::chrono::steady_clock::time_point started;
    };
    std::vector<std::string> told(paths.size());
    std::vector<Running> running;
    size_t next = 0;
    const fs::path logs = game.dataFolder() / "crawl";
    fs::create_directories(logs);
    while (next < paths.size() || !running.empty()) {
        while (std::ssize(running) < jobs && next < paths.size()) {
            int ends[2];
            if (pipe(ends) != 0) throw Failure("cannot make a pipe");
            const fs::path log = logs / fmt::format("{}.log", next);
            std::fflush(nullptr);
            const pid_t process = fork();
            if (process < 0) throw Failure("cannot fork");
            if (process == 0) {
                close(ends[0]);
                beACopy(game, paths[next], ends[1], log);
            }
            close(ends[1]);
            fcntl(ends[0], F_SETFL, O_NONBLOCK);
            running.push_back({process, ends[0], next++, log, std::chrono::steady_clock::now()});
        }
        std::vector<pollfd> waiting;
        for (const Running& copy : running) waiting.push_back({copy.pipe, POLLIN, 0});
        constexpr int kPollMilliseconds = 100;
        ::poll(waiting.data(), waiting.size(), kPollMilliseconds);
        std::erase_if(running, [&](Running& copy) {
            char chunk[16 << 10];
            ssize_t got = 0;
            while ((got = read(copy.pipe, chunk, sizeof chunk)) > 0) told[copy.index].append(chunk, got);
            const bool ended = got == 0;
            const bool hung = !ended && std::chrono::steady_clock::now() - copy.started > kLongestCopy;
            if (!ended && !hung) return false;
            if (hung) kill(copy.process, SIGKILL);
            int status = 0;
            waitpid(copy.process, &status, 0);
            close(copy.pipe);
            std::string& text = told[copy.index];
            if (hung) {
                text += "X\thung\n";
            } else if (WIFSIGNALED(status)) {
                text += fmt::format("X\tcrashed with signal {}: {}\n", WTERMSIG(status), lastLines(copy.log, 5));
            } else if (WEXITSTATUS(status) != 0 || !text.ends_with("E\n")) {
                text += fmt::format("X\tended with {}: {}\n", WEXITSTATUS(status), lastLines(copy.log, 5));
            }
            std::error_code ignored;
            fs::remove(copy.log, ignored);
            // A copy that crashed left its files behind.
            fs::remove_all(filesOfCopy(game, copy.process), ignored);
            return true;
        });
    }
    return told;
}

// The controls that the layouts name.

struct LayoutControl {
    std::string layout;
    std::string chain;
    /// The layout disables it, or a widget around it.
    bool disabled = false;
};

bool isLayoutControl(engine::Json widget) {
    const std::string_view type = widget["type"].text();
    if (type == "button" || type == "textField" || type == "slider") return true;
    return widget["touchable"].flag() && type != "scroll" && type != "list" && type != "pages";
}

void collectControls(engine::Json widget, const std::string& layout, const std::string& above, int depth, bool disabled,
                     std::vector<LayoutControl>& found) {
    constexpr int kDeepest = 64;
    const std::string chain =
        depth == 0 ? std::string(widget["name"].text()) : fmt::format("{}/{}", above, widget["name"].text());
    layoutNames().emplace(widget["name"].text());
    disabled = disabled || !widget["enabled"].flag(true);
    if (isLayoutControl(widget)) found.push_back({layout, chain, disabled});
    const engine::Json children = widget["children"];
    for (size_t i = 0; depth < kDeepest && i < children.size(); ++i) {
        collectControls(children.at(i), layout, chain, depth + 1, disabled, found);
    }
}

std::vector<LayoutControl> controlsOfTheLayouts() {
    const fs::path packaged = engine::files::packagedFolderBesideProgram();
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(packaged / "wbk/ui")) {
        if (entry.path().extension() == ".json") files.push_back(fs::relative(entry.path(), packaged).string());
    }
    std::ranges::sort(files);
    std::vector<LayoutControl> found;
    layoutNames().clear();
    for (const std::string& file : files) {
        const auto document = engine::Json::load(file);
        const engine::Json root(document.get());
        if (root && root["type"]) collectControls(root, file, "", 0, false, found);
    }
    return found;
}

/// Whether a control pressed with these names stands for the layout's control: its names end with the layout's, or a
/// layout of a row whose outermost widget the game renamed after what the row shows (an offer, an item) ends them.
bool pressedIsOf(const std::string& pressed, const std::string& layoutChain) {
    if (pressed == layoutChain || pressed.ends_with("/" + layoutChain)) return true;
    for (const Renamed& renamed : kRenamed) {
        const bool named = layoutChain == renamed.layoutChain ||
                           (layoutChain.ends_with(renamed.layoutChain) &&
                            layoutChain[layoutChain.size() - renamed.layoutChain.size() - 1] == '/');
        if (named && endsAs(pressed, renamed.gameChain)) return true;
    }
    const size_t below = layoutChain.find('/');
    if (below == std::string::npos) {
        // The row itself, named by its place in the list.
        const std::string_view last = std::string_view(pressed).substr(pressed.rfind('/') + 1);
        return last.size() > layoutChain.size() && last.starts_with(layoutChain) &&
               std::ranges::all_of(last.substr(layoutChain.size()), [](char c) { return std::isdigit(c) != 0; });
    }
    const std::string_view inside = std::string_view(layoutChain).substr(below);
    if (!pressed.ends_with(inside)) return false;
    const std::string_view before = std::string_view(pressed).substr(0, pressed.size() - inside.size());
    const std::string_view renamed = before.substr(before.rfind('/') + 1);
    return !renamed.empty() && !layoutNames().contains(std::string(renamed));
}

std::string reasonFor(const LayoutControl& control) {
    // No screen enables a control that its layout disables: a second close button or tab of one pixel, kept for its
    // name.
    if (control.disabled) return "disabled in its layout, and its screen never enables it";
    for (const Reason& reason : kUnreachable) {
        if (control.layout.starts_with(reason.layout) &&
            (reason.control.empty() || control.chain.find(reason.control) != std::string::npos)) {
            return std::string(reason.why);
        }
    }
    return {};
}

/// Why a control that showed took no press, when it did: what a finger on it pressed instead.
std::string coverOf(const LayoutControl& control, const std::map<std::string, std::string>& coveredBy) {
    for (const auto& [chain, seen] : coveredBy) {
        if (!pressedIsOf(chain, control.chain)) continue;
        const size_t bar = seen.find('|');
        const std::string screen = seen.substr(0, bar);
        const std::string by = seen.substr(bar + 1);
        return by.empty() ? fmt::format("shows on {}, but no finger on it reaches it", screen)
                          : fmt::format("shows on {}, but a finger on it presses {} instead", screen, by);
    }
    return {};
}

/// Why a control that its screen held took no press, when it did: held hidden, or shown taking no touch.
std::string idlenessOf(const LayoutControl& control, const std::map<std::string, std::string>& idleSeen) {
    for (const auto& [chain, seen] : idleSeen) {
        if (!pressedIsOf(chain, control.chain)) continue;
        const size_t bar = seen.find('|');
        const std::string screen = seen.substr(0, bar);
        return seen.substr(bar + 1) == "hidden" ? fmt::format("{} holds it hidden", screen)
                                                : fmt::format("shows on {}, but takes no touch there", screen);
    }
    return {};
}

// The search.

struct Pending {
    Path path;
    std::string from;
    std::string control;
    std::string layoutChain;
};

struct Told {
    std::string taken;
    std::string key;
    std::string title;
    std::vector<std::vector<std::string>> controls;
    std::vector<std::string> buildings;
    /// The controls shown that no finger could press, by their layout names, with what a finger pressed instead.
    std::vector<std::pair<std::string, std::string>> covered;
    /// The controls held hidden or shown untouchable, with which.
    std::vector<std::pair<std::string, std::string>> idle;
    std::vector<std::string> findings;
    std::string fate;
    /// The file of the screen's shot, when the copy took it, and how long that took.
    std::string shot;
    double shotSeconds = 0;
};

/// The fields of a line, a blank last one included: a menu item has no chain in a layout.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

Told read(const std::string& text) {
    Told told;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> parts = fields(line);
        if (parts[0].empty()) continue;
        const std::string rest = parts.size() > 1 ? parts[1] : "";
        switch (parts[0][0]) {
            case 'T': told.taken = rest; break;
            case 'K': told.key = rest; break;
            case 'N': told.title = rest; break;
            case 'C': told.controls.emplace_back(parts.begin() + 1, parts.end()); break;
            case 'B': told.buildings.push_back(rest); break;
            case 'U': told.covered.emplace_back(rest, parts.size() > 2 ? parts[2] : ""); break;
            case 'S': told.idle.emplace_back(rest, parts.size() > 2 ? parts[2] : ""); break;
            case 'F': told.findings.push_back(rest); break;
            case 'X': told.fate = rest; break;
            case 'P':
                told.shot = rest;
                told.shotSeconds = parts.size() > 2 ? std::atof(parts[2].c_str()) : 0;
                break;
            default: break;
        }
    }
    return told;
}

/// Readies the folder of the crawl's shots. The first crawl of a run that shoots into it empties it of an earlier
/// run's shots; a later one adds the screens that the earlier crawls did not reach.
void startShots(const fs::path& shots) {
    static fs::path started;
    if (shots.empty() || shots == started) return;
    started = shots;
    std::error_code ignored;
    fs::create_directories(shots, ignored);
    for (const auto& entry : fs::directory_iterator(shots, ignored)) {
        if (entry.path().extension() == ".png") fs::remove(entry.path(), ignored);
    }
}

/// Drops what copies that ended before they had drawn left: a drawing begun, or the claim of a screen never drawn.
void dropStrayShots(const fs::path& shots) {
    if (shots.empty()) return;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(shots, ignored)) {
        const bool begun = entry.path().filename().string().ends_with(".drawing.png");
        if (begun || (entry.path().extension() == ".png" && fs::file_size(entry.path(), ignored) == 0)) {
            fs::remove(entry.path(), ignored);
        }
    }
}

/// Runs frames until nothing is in flight between the game and the stand-in, so that every copy starts alike.
void calmDown(Game& game) {
    game.waitUntil([] { return !waitIndicatorUp() && !inTransition(); }, kLongestTransitionSeconds);
    constexpr int kMostFrames = 120;
    for (int i = 0; i < kMostFrames && !connectionsQuiet(); ++i) game.frames(1);
    if (!connectionsQuiet()) throw Failure("the connection to the server never falls quiet");
}

}  // namespace

std::string CrawlReport::describe() const {
    std::string text = fmt::format("Screens reached ({}):\n", screens.size());
    for (const std::string& screen : screens) text += fmt::format("  {}\n", screen);
    text += fmt::format("Controls pressed ({}):\n", presses.size());
    for (const Press& press : presses) {
        text += fmt::format("  {}: {} -> {}\n", press.screen, press.control, press.outcome);
    }
    // One line for each layout and reason, those without a reason first.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> grouped;
    int explained = 0;
    int elsewhere = 0;
    for (const Unreached& control : unreached) {
        const std::string why = control.reachedFrom.empty()
                                    ? control.reason
                                    : fmt::format("reached from the {} state", control.reachedFrom);
        grouped[{why, control.layout}].push_back(control.control);
        if (!control.reason.empty()) ++explained;
        if (!control.reachedFrom.empty()) ++elsewhere;
    }
    text += fmt::format(
        "Controls of the layouts never reached here ({}: {} reached from another state, {} with a "
        "reason, {} without):\n",
        unreached.size(), elsewhere, explained, unreached.size() - elsewhere - explained);
    for (const auto& [where, controls] : grouped) {
        const auto& [reason, layout] = where;
        text += fmt::format("  {} ({}): {}{}\n", layout, controls.size(), fmt::join(controls, ", "),
                            reason.empty() ? "" : " -- " + reason);
    }
    if (!shots.empty()) {
        text += fmt::format("Screens shot ({}):\n", shots.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            text += fmt::format("  {} <- {}\n", shots[i], i < shotsReachedBy.size() ? shotsReachedBy[i] : "");
        }
    }
    text += fmt::format("Known findings, left to their screens ({}):\n", known.size());
    for (const std::string& finding : known) text += fmt::format("  {}\n", finding);
    text += fmt::format("Findings ({}):\n", findings.size());
    for (const std::string& finding : findings) text += fmt::format("  {}\n", finding);
    const double share = layoutControls == 0 ? 0 : 100.0 * layoutControlsReached / layoutControls;
    text += fmt::format(
        "crawl: {} screens reached, {} controls pressed, {} of {} controls of the layouts reached ({:.0f} %), {} "
        "findings, {} known\n",
        screens.size(), presses.size(), layoutControlsReached, layoutControls, share, findings.size(), known.size());
    if (!beside.empty()) {
        text += fmt::format("crawl: with the {} state: {} of {} controls of the layouts reached ({:.0f} %)\n",
                            fmt::join(beside, " and "), layoutControlsReachedByAny, layoutControls,
                            layoutControls == 0 ? 0 : 100.0 * layoutControlsReachedByAny / layoutControls);
    }
    return text;
}

std::string shotName() {
    return look().screen;
}

CrawlReport crawl(Game& game, int jobs) {
    return crawl(game, jobs, {});
}

CrawlReport crawl(Game& game, int jobs, const OtherCrawls& others) {
    calmDown(game);
    const std::vector<LayoutControl> all = controlsOfTheLayouts();
    const SeparateSaves saves(game.dataFolder());
    const fs::path shots = shotsOf(game);
    startShots(shots);
    double drawing = 0;
    CrawlReport report;
    std::set<std::string> states;
    std::set<std::string>& pressedKeys = pressedBefore();
    pressedKeys.clear();
    std::set<std::string> reachedChains;
    std::map<std::string, std::string> coveredBy;
    std::map<std::string, std::string> idleSeen;
    // A defect of a screen shows after every press that leads there: it is told once, after the first.
    std::map<std::string, int> met;
    const auto meet = [&](const std::string& finding, const std::string& where) {
        if (met[finding]++ == 0) (isKnown(finding) ? report.known : report.findings).push_back(where + ": " + finding);
    };
    std::vector<Pending> level{{}};
    int depth = 0;
    while (!level.empty()) {
        std::vector<Path> paths;
        for (const Pending& pending : level) paths.push_back(pending.path);
        const auto started = std::chrono::steady_clock::now();
        const std::vector<std::string> told = runCopies(game, paths, jobs);
        fmt::print(stderr, "crawl: {} presses at depth {} took {:.1f} s\n", paths.size(), depth++,
                   std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        std::vector<Pending> next;
        for (size_t i = 0; i < level.size(); ++i) {
            const Pending& pending = level[i];
            const Told outcome = read(told[i]);
            const std::string where = pending.path.empty() ? "the start" : pending.from + ": " + pending.control;
            if (!outcome.shot.empty()) {
                report.shots.push_back(outcome.shot);
                report.shotsReachedBy.push_back(where);
            }
            drawing += outcome.shotSeconds;
            for (const std::string& finding : outcome.findings) meet(finding, where);
            if (!outcome.fate.empty()) meet("the copy " + outcome.fate, where);
            if (outcome.taken != "taken") {
                if (outcome.taken.starts_with("lost")) meet("the replay was " + outcome.taken, where);
                continue;
            }
            if (!pending.path.empty()) {
                report.presses.push_back({pending.from, pending.control, outcome.title});
                if (!pending.layoutChain.empty()) reachedChains.insert(pending.layoutChain);
            }
            for (const auto& [control, by] : outcome.covered) {
                if (!control.empty() && (!coveredBy.contains(control) || coveredBy[control].empty())) {
                    coveredBy[control] = outcome.title + "|" + by;
                }
            }
            for (const auto& [control, how] : outcome.idle) {
                if (!control.empty()) idleSeen.emplace(control, outcome.title + "|" + how);
            }
            if (outcome.key.empty() || !states.insert(outcome.key).second) continue;
            const bool pressedThere = std::ranges::any_of(others, [&](const auto& other) {
                return other.second.beyond && other.second.states.contains(outcome.key);
            });
            if (!pending.path.empty() && pressedThere) continue;
            report.screens.push_back(outcome.title);
            report.states.push_back(outcome.key);
            const auto extend = [&](Step step, std::string layoutChain) {
                Path path = pending.path;
                const std::string control = step.id;
                path.push_back(std::move(step));
                next.push_back({std::move(path), outcome.title, control, std::move(layoutChain)});
            };
            for (const auto& control : outcome.controls) {
                if (control.size() < 3 || !pressedKeys.insert(control[1]).second) continue;
                extend({false, control[0]}, control[2]);
            }
            for (const std::string& building : outcome.buildings) {
                if (pressedKeys.insert("building|" + building).second) extend({true, building}, "");
            }
        }
        level = std::move(next);
    }
    dropStrayShots(shots);
    if (!shots.empty()) {
        fmt::print(stderr, "crawl: {} shots, which took the copies {:.1f} s\n", report.shots.size(), drawing);
    }

    report.layoutControls = static_cast<int>(all.size());
    for (const LayoutControl& control : all) {
        const bool reached = std::ranges::any_of(
            reachedChains, [&](const std::string& chain) { return pressedIsOf(chain, control.chain); });
        const std::string named = control.layout + ":" + control.chain;
        if (reached) {
            ++report.layoutControlsReached;
            report.reached.push_back(named);
            continue;
        }
        std::string from;
        for (const auto& [state, other] : others) {
            if (other.reached.contains(named)) from = state;
        }
        std::string reason = from.empty() ? reasonFor(control) : "";
        if (reason.empty() && from.empty()) reason = coverOf(control, coveredBy);
        if (reason.empty() && from.empty()) reason = idlenessOf(control, idleSeen);
        for (const auto& [state, other] : others) {
            const auto told = other.reasons.find(named);
            if (reason.empty() && from.empty() && told != other.reasons.end()) {
                reason = fmt::format("{} (the {} state's crawl)", told->second, state);
            }
        }
        report.unreached.push_back({control.layout, control.chain, reason, from});
    }
    for (const auto& [state, controls] : others) report.beside.push_back(state);
    report.layoutControlsReachedByAny = report.layoutControlsReached;
    for (const CrawlReport::Unreached& control : report.unreached) {
        if (!control.reachedFrom.empty()) ++report.layoutControlsReachedByAny;
    }
    return report;
}

}  // namespace drive
