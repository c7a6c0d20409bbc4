/*
 * Runs HTTP downloads without blocking, on libcurl's multi interface. `get` only registers a
 * transfer; `poll` must be called again and again to move the data, and it runs the callbacks of
 * finished transfers before it returns. The client's map owns each transfer from `get` until
 * `finish`.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <map>
#include <memory>

namespace engine::http {
namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTransferTimeoutSeconds = 30;
// 16 MiB.
constexpr size_t kLargestBody = 16 << 20;
constexpr long kStatusOk = 200;

struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::function<void(const Response&)> callback;
    Response response;
};

struct Client {
    CURLM* multi = curl_multi_init();
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

Client& client() {
    static auto* instance = new Client();
    return *instance;
}

size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error,
    // which `finish` reports.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

void finish(CURL* handle, CURLcode result) {
    curl_multi_remove_handle(client().multi, handle);
    // The transfer leaves the map before its callback runs, so the callback may call `get`, and
    // `isBusy` no longer counts it. The local owner keeps the response alive during the call and
    // then cleans up the handle.
    const auto transfer = std::move(client().transfers.extract(handle).mapped());
    Response& response = transfer->response;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    // An answer of 404 is a completed transfer but no success; it leaves `error` untouched.
    response.succeeded = result == CURLE_OK && response.status == kStatusOk;
    if (result != CURLE_OK) response.error = curl_easy_strerror(result);
    transfer->callback(response);
}

}  // namespace

void get(const std::string& url, std::function<void(const Response&)> callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->callback = std::move(callback);
    CURL* handle = transfer->handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // This limit spans the whole transfer, connecting included.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    // libcurl keeps this address, which stays valid because the transfer lives on the heap while
    // its owner moves into the map.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->response.body);
    curl_multi_add_handle(client().multi, handle);
    client().transfers.emplace(handle, std::move(transfer));
}

void poll() {
    if (!isBusy()) return;
    int count = 0;
    curl_multi_perform(client().multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(client().multi, &count)) {
        // `finish` gets copies of both values, since removing the handle invalidates the message.
        if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
    }
}

bool isBusy() {
    return !client().transfers.empty();
}

}  // namespace engine::http
