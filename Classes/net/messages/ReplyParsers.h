#pragma once

#include <string_view>

#include "net/data/MessageId.h"

namespace VQNet {

class MessageManager;

/// Parses a body into its reply class and has the manager deliver it. A body that is malformed is logged and dropped;
/// one that only lacks required fields is delivered.
using ReplyParser = void (*)(MessageId id, std::string_view body, MessageManager& manager);

/// Null for an id that the server does not send.
ReplyParser findReplyParser(MessageId id);

}  // namespace VQNet
