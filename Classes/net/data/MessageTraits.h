#pragma once

#include "net/data/MessageId.h"

namespace VQNet {
#define WIRE_REQUEST(id, Name, Class) class Class;
#define WIRE_REPLY(id, Name, Class, Parser, function) class Class;
#include "net/data/MessageTable.def"
}  // namespace VQNet

/// Maps a message class to its id. A class that no id carries has no `id`, so sending it does not compile.
template <class Message>
struct MessageTraits;

#define WIRE_REQUEST(number, Name, Class)                \
    template <>                                          \
    struct MessageTraits<VQNet::Class> {                 \
        static constexpr MessageId id = MessageId::Name; \
    };
#define WIRE_REPLY(number, Name, Class, Parser, function) \
    template <>                                           \
    struct MessageTraits<VQNet::Class> {                  \
        static constexpr MessageId id = MessageId::Name;  \
    };
#include "net/data/MessageTable.def"

template <class Message>
inline constexpr MessageId messageIdOf = MessageTraits<Message>::id;
