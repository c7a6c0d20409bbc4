// Bytes from the server, cut into frames and dispatched to every reply parser that the game knows.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "net/connect/socket/Socket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet =
        (engine::setLogSink(engine::LogLevel::Error, [](engine::LogLevel, std::string_view) {}), true);
    (void)quiet;
    VQNet::Socket socket;
    // Two reads, so that a frame may also arrive cut in two.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    socket.receiveData(bytes.substr(0, size / 2));
    socket.receiveData(bytes.substr(size / 2));
    return 0;
}
