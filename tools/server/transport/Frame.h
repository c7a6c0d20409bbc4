#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/data/MessageId.h"

namespace standin {

using ConnectionId = uint64_t;

/// A frame is its total length in four bytes and its id in two, both big-endian, and then the body.
inline constexpr size_t kFrameHeaderSize = 6;

std::string encodeFrame(MessageId id, std::string_view body);

/// These read the header at the start of `bytes`, which must hold a whole one.
size_t frameLength(std::string_view bytes);
MessageId frameId(std::string_view bytes);

}  // namespace standin
