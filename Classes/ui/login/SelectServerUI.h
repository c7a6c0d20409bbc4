#pragma once

#include <functional>
#include <string>

#include "data/record/ServerInfo.h"
#include "ui/BaseUI.h"

class MainLoginLayer;

/// Lists the game servers, with the last one apart as the suggestion, and makes the tapped one the current server.
class SelectServerUI : public BaseUI {
public:
    enum class ParentType { LoginLayer = 0, Settings = 1 };

    static SelectServerUI* create() { return engine::make<SelectServerUI>(); }
    bool init() override;

    /// Fills the list. The rows last until the popup closes.
    void initServerData() { fillSeverScrollView(); }
    void SetSubNodeTouchEnable(bool enable) { getTouchGroup()->setTouchEnabled(enable); }
    void SetScrollViewSubNodeTouchEnable(bool enable);
    /// Runs when the popup is closed without a choice.
    void setCloseCallback(std::function<void()> callback) { closed_ = std::move(callback); }
    void SetLoginScebePtr(MainLoginLayer* layer) { loginLayer_ = layer; }
    void SetParentType(ParentType type) { parentType_ = type; }

    /// Both are blank for an unknown state.
    static std::string getServerStateText(SeverState state);
    static std::string getServerStatePointImg(SeverState state);

    /// Entries of the stored server list, or null.
    static const ServerInfo* findServer(std::string_view name);
    static const ServerInfo* suggestedServer();
    static void makeCurrent(const ServerInfo& server);

private:
    void LoadSelectServerPanel();
    void fillSeverScrollView();
    void addRow(const ServerInfo& server);
    void offer(ButtonHandle button, const ServerInfo& server);
    void ServerBtnTouchEvent(const ServerInfo& chosen);
    void CloseBtnClk();
    void Event();
    void putAway();

    Layout layout_;
    Handle<engine::ListView> list_;
    MainLoginLayer* loginLayer_ = nullptr;
    ParentType parentType_ = ParentType::LoginLayer;
    std::function<void()> closed_;
};
