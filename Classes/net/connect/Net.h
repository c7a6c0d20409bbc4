#pragma once

#include <string_view>

namespace VQNet {

/// A transport to a server.
class Net {
public:
    virtual ~Net() = default;
    /// 0 on success.
    virtual int connect() = 0;
    virtual void sendData(std::string_view bytes) = 0;
    virtual void receivedData(std::string_view bytes) = 0;
    virtual void closeConnet() = 0;
};

/// HTTP has no connection to keep and no stream to feed: its requests go through HttpConnect.
class Http : public Net {
public:
    int connect() override { return 0; }
    void sendData(std::string_view /*bytes*/) override {}
    void receivedData(std::string_view /*bytes*/) override {}
    void closeConnet() override {}
};

}  // namespace VQNet
