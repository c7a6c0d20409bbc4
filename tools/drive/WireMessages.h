#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <vector>

namespace drive {

/// An empty message of the class that travels under a request or reply id; null for an unknown id.
std::unique_ptr<google::protobuf::Message> makeWireMessage(int id);
const std::vector<int>& replyIds();

}  // namespace drive
