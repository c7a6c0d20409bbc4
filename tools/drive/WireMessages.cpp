/*
 * Maps wire ids to protobuf messages by expanding one message table twice: into ids with class
 * names for requests and replies, and into the bare ids of the replies.
 */
#include "tools/drive/WireMessages.h"

#include <map>
#include <string>

namespace drive {

std::unique_ptr<google::protobuf::Message> makeWireMessage(int id) {
    static const std::map<int, std::string> classes{
#define WIRE_REQUEST(id, Name, Class) {id, "VQNet." #Class},
#define WIRE_REPLY(id, Name, Class, Parser, function) {id, "VQNet." #Class},
#include "net/data/MessageTable.def"
    };
    const auto found = classes.find(id);
    if (found == classes.end()) return nullptr;

    // The class is looked up by name among those compiled into the program, so an id in the table
    // can still give null.
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(found->second);
    if (!type) return nullptr;
    return std::unique_ptr<google::protobuf::Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

const std::vector<int>& replyIds() {
    static const std::vector<int> ids{
#define WIRE_REPLY(id, Name, Class, Parser, function) id,
#include "net/data/MessageTable.def"
    };
    return ids;
}

}  // namespace drive
