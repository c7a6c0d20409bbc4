#pragma once

#include <cstdint>

/// The 16-bit id in a frame's header, which names the class of the frame's body. MessageTable.def lists them.
enum class MessageId : std::uint16_t {
#define WIRE_REQUEST(id, Name, Class) Name = id,
#define WIRE_REPLY(id, Name, Class, Parser, function) Name = id,
#include "net/data/MessageTable.def"
};
