/*
 * Sends requests to the account service over HTTP and turns the answers into game state or events.
 * RequestServer only starts a request; its response comes back through handle, which picks the
 * handler by request kind. A server list is read by readServers, stored in UserData and announced
 * by an event, while the other kinds all end in complete and its callback.
 */
#include "net/connect/HttpConnect.h"

#include <fmt/format.h>

#include "bus/EventManager.h"
#include "data/Json.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "net/connect/socket/Socket.h"

namespace {

constexpr const char* kListMember = "gamelist";

/// Nothing when the body holds no list.
std::optional<std::vector<ServerInfo>> readServers(std::string_view body) {
    const rapidjson::Document document = json::parse(body);
    const rapidjson::Value& list = json::member(document, kListMember);
    // An empty array still counts as a list, so parseServerList then empties the stored one;
    // without an array the result is nullopt and the stored list stays.
    if (!list.IsArray()) return std::nullopt;

    std::vector<ServerInfo> servers;
    for (const rapidjson::Value& entry : json::elements(list)) {
        const rapidjson::Value& name = json::member(entry, "name");
        const rapidjson::Value& host = json::member(entry, "host");
        const rapidjson::Value& state = json::member(entry, "state");
        // A missing or wrongly typed field costs only its own entry, not the whole list.
        if (!name.IsString() || !host.IsString() || !state.IsInt()) continue;
        servers.push_back(
            {.name = json::text(name), .host = json::text(host), .state = static_cast<SeverState>(state.GetInt())});
    }
    return servers;
}

}  // namespace

void JsonFileIO::parseServerList(std::string_view body) {
    if (auto servers = readServers(body)) UserData::shareInstance()->getServerList() = std::move(*servers);
}

void JsonFileIO::ReadJsonStr(std::string_view body) {
    for (const ServerInfo& server : readServers(body).value_or(std::vector<ServerInfo>())) {
        // emplace keeps the first host when a name repeats, and names from earlier calls stay in
        // the map.
        hostsByName_.emplace(server.name, server.host);
    }
}

HttpConnect* HttpConnect::GetInstance() {
    static HttpConnect connector;
    return &connector;
}

std::string HttpConnect::serverListUrl() {
    return fmt::format("http://{}:{}/auth_server/gamelist?method=get_gamelist&platform={}&version={}",
                       VQNet::Socket::defaultHost(), VQNet::Socket::kDefaultPort,
                       UserData::shareInstance()->getServerPlatform(), UserData::getAppVersion());
}

void HttpConnect::RequestServer(const std::string& url, EHTTP_CONNECT_TYPE kind) {
    engine::log("Request url:%s", url);
    // The callback keeps this until the response arrives, so the connector has to outlive the
    // request; the one from GetInstance lives until the program ends.
    engine::http::get(url, [this, kind](const engine::http::Response& response) { handle(kind, response); });
}

void HttpConnect::handle(EHTTP_CONNECT_TYPE kind, const engine::http::Response& response) {
    switch (kind) {
        case EHTTP_CONNECT_TYPE::ServerList: return OnRequestServerListFinished(response);
        case EHTTP_CONNECT_TYPE::QuickLogin: return OnRequestQuikLoginFinished(response);
        case EHTTP_CONNECT_TYPE::Login: return OnRequestLoginFinished(response);
        case EHTTP_CONNECT_TYPE::BindAccount: return OnRequestBoundAccountFinished(response);
        case EHTTP_CONNECT_TYPE::ChangePassword: return OnRequestChangePasswordFinished(response);
    }
}

void HttpConnect::OnRequestServerListFinished(const engine::http::Response& response) {
    if (!response.succeeded) return postEvent(VarnokEventType::ConnectionFailed);
    // This only searches the raw text for the word, so a body that passes may still hold no array;
    // parseServerList then leaves the old list.
    if (response.body.find(kListMember) == std::string::npos) {
        engine::log("Get serverlist error!");
    } else {
        JsonFileIO::parseServerList(response.body);
    }
    // A listener may therefore find the previous list still in UserData.
    postEvent(VarnokEventType::ServerListReceived);
}

void HttpConnect::complete(const engine::http::Response& response) const {
    // The callback stays set after it has run, so the next success runs it again unless init or
    // setCompletion comes first.
    if (response.succeeded && completion_) completion_();
}
