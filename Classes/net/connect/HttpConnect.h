#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/io/Http.h"

enum class EHTTP_CONNECT_TYPE {
    ServerList = 0,
    QuickLogin = 1,
    Login = 2,
    BindAccount = 3,
    ChangePassword = 4,
};

/// Reads the account service's server list.
class JsonFileIO {
public:
    /// Replaces UserData's server list, skipping malformed entries. A body that holds no list changes nothing.
    static void parseServerList(std::string_view body);

    /// Collects the hosts by server name instead.
    void ReadJsonStr(std::string_view body);
    const std::map<std::string, std::string>& GetDictionary_Json() const { return hostsByName_; }

private:
    std::map<std::string, std::string> hostsByName_;
};

/// Requests to the account service.
class HttpConnect {
public:
    static HttpConnect* GetInstance();

    /// Forgets the completion callback.
    void init() { completion_ = nullptr; }
    /// Runs after a successful request of any kind but the server list.
    void setCompletion(std::function<void()> completion) { completion_ = std::move(completion); }

    static std::string serverListUrl();
    /// Returns at once; the handler of the kind runs in a later frame.
    void RequestServer(const std::string& url, EHTTP_CONNECT_TYPE kind);

    /// Posts that the list has arrived, even when the body held none, or that the request failed.
    void OnRequestServerListFinished(const engine::http::Response& response);
    void OnRequestQuikLoginFinished(const engine::http::Response& response) { complete(response); }
    void OnRequestLoginFinished(const engine::http::Response& response) { complete(response); }
    void OnRequestBoundAccountFinished(const engine::http::Response& response) { complete(response); }
    void OnRequestChangePasswordFinished(const engine::http::Response& response) { complete(response); }

private:
    void handle(EHTTP_CONNECT_TYPE kind, const engine::http::Response& response);
    void complete(const engine::http::Response& response) const;

    std::function<void()> completion_;
};
