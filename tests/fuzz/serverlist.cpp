// The server list as the account service's HTTP reply carries it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "net/connect/HttpConnect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet =
        (engine::setLogSink(engine::LogLevel::Error, [](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    JsonFileIO::parseServerList({reinterpret_cast<const char*>(data), size});
    return 0;
}
