/*
 * Shows the stored server list as tappable rows, with the last entry on a separate suggestion
 * button. The entries are read from UserData on each fill, and a ServerListReceived event refills
 * the popup while it is visible. A tap hides the popup, passes the choice to the login screen if
 * there is one, and writes the server's address, name and state back to UserData. Closing without
 * a choice leads to the account settings page or to the close callback, depending on the parent
 * type.
 */
#include "ui/login/SelectServerUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bus/EventManager.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "ui/login/LoginUI.h"
#include "ui/login/MainLoginLayer.h"
#include "ui/setting/UIManager.h"

namespace {

constexpr int kIndicatorCount = 11;

struct StateLook {
    SeverState state;
    const char* textId;
    const char* indicator;
};

// Normal and Crowded share one picture, so only their texts tell them apart.
constexpr std::array<StateLook, 4> kStateLooks{{
    {SeverState::Quick, "STR_INFO_SELECT_SERVER_STATE_QUICK", "wbk/ui/common/ui_pic_login_loading.png"},
    {SeverState::Normal, "STR_INFO_SELECT_SERVER_STATE_NORMAL", "wbk/ui/common/ui_pic_login_loading02.png"},
    {SeverState::Crowded, "STR_INFO_SELECT_SERVER_STATE_CROW", "wbk/ui/common/ui_pic_login_loading02.png"},
    {SeverState::Stopped, "STR_INFO_SELECT_SERVER_STATE_STOP", "wbk/ui/common/ui_pic_login_loading05.png"},
}};

// Gives null for a state that is not in the table, which the two public getters turn into an empty
// string.
const StateLook* lookOf(SeverState state) {
    const auto look = std::find_if(kStateLooks.begin(), kStateLooks.end(),
                                   [state](const StateLook& each) { return each.state == state; });
    return look == kStateLooks.end() ? nullptr : &*look;
}

const std::vector<ServerInfo>& servers() {
    return UserData::shareInstance()->getServerList();
}

}  // namespace

bool SelectServerUI::init() {
    layout_ = loadFitted("wbk/ui/ui_selectServerUI.json");
    LoadSelectServerPanel();
    onEvent(VarnokEventType::ServerListReceived, this, &SelectServerUI::Event);
    return true;
}

void SelectServerUI::LoadSelectServerPanel() {
    list_ = layout_.list("ServerScrollView");
    layout_.label("TitleLbl").show("STR_INFO_SERVER_TITLE");
    layout_.label("SuggestLbl").show("STR_INFO_SELECT_SERVER_RECOMMAND");
    layout_.button("CloseBtn").onTap(Sound::Close, [this] { CloseBtnClk(); });
}

void SelectServerUI::Event() {
    // A hidden popup ignores the new list; initServerData() reads the current one when it is
    // called.
    if (isVisible()) fillSeverScrollView();
}

void SelectServerUI::fillSeverScrollView() {
    list_->removeAllItems();
    const ServerInfo* suggested = suggestedServer();
    if (!suggested) return;

    for (const ServerInfo& server : servers()) {
        // Entries are compared by address, not by name, so a server that merely shares the
        // suggested one's name still gets its row. This works because servers() returns a
        // reference to the stored list, not a copy.
        if (&server != suggested) addRow(server);
    }
    // With a single stored server the suggestion is that server, no row is added and the label
    // appears.
    layout_.label("NoOtherLbl")->setVisible(list_->getWidgets().empty());
    offer(layout_.button("SuggestBtn"), *suggested);
}

void SelectServerUI::addRow(const ServerInfo& server) {
    const Layout row = readLayout("wbk/ui/SeverItemUI_1.json");
    offer(row.button("SeverBtn"), server);
    row.label("StateLbl").showText(getServerStateText(server.state));
    // The points are named Point_1 to Point_11, hence the count from 1; they all take the picture
    // of the one state.
    for (int i = 1; i <= kIndicatorCount; ++i) {
        row.image(fmt::format("Point_{}", i))->loadTexture(getServerStatePointImg(server.state));
    }
    list_->addItem(row);
}

void SelectServerUI::offer(ButtonHandle button, const ServerInfo& server) {
    button.label("NameLbl").showText(server.name);
    // The handler keeps its own copy of the entry, because the stored list can be replaced while
    // the button is on screen.
    button.onTap(Sound::Selected, [this, server] { ServerBtnTouchEvent(server); });
}

void SelectServerUI::SetScrollViewSubNodeTouchEnable(bool enable) {
    for (const Layout row : list_->getWidgets()) row.button("SeverBtn")->setTouchEnabled(enable);
}

void SelectServerUI::ServerBtnTouchEvent(const ServerInfo& chosen) {
    putAway();
    if (loginLayer_) {
        loginLayer_->getLoginUI()->openLoginNormalUI();
        loginLayer_->getLoginUI()->showServer(chosen.name, chosen.state);
    }
    // The name is looked up again because the list may have changed since the row was built. If
    // the server is gone, the current server stays as it was; if a name occurs twice, the first
    // entry wins.
    if (const ServerInfo* listed = findServer(chosen.name)) makeCurrent(*listed);
}

void SelectServerUI::CloseBtnClk() {
    putAway();
    // The close callback is run for the login layer only; with any other parent type the account
    // settings page opens instead.
    if (parentType_ != ParentType::LoginLayer) return UIManager::GetInstance()->OpenSettingPage(SettingPage::Account);
    if (closed_) closed_();
}

void SelectServerUI::putAway() {
    setVisible(false);
    SetSubNodeTouchEnable(false);
    list_->removeAllItems();
}

std::string SelectServerUI::getServerStateText(SeverState state) {
    const StateLook* look = lookOf(state);
    return look ? text(look->textId) : "";
}

std::string SelectServerUI::getServerStatePointImg(SeverState state) {
    const StateLook* look = lookOf(state);
    return look ? look->indicator : "";
}

const ServerInfo* SelectServerUI::findServer(std::string_view name) {
    const auto server =
        std::find_if(servers().begin(), servers().end(), [name](const ServerInfo& each) { return each.name == name; });
    return server == servers().end() ? nullptr : &*server;
}

// The pointer leads into the stored list, so it must not be kept across a change of that list.
const ServerInfo* SelectServerUI::suggestedServer() {
    return servers().empty() ? nullptr : &servers().back();
}

void SelectServerUI::makeCurrent(const ServerInfo& server) {
    UserData* user = UserData::shareInstance();
    user->setServerIP(server.host);
    user->setServerPort(server.port);
    user->setServerName(server.name);
    user->setServerState(static_cast<int>(server.state));
}
