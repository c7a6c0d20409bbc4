/*
 * Looks up reply fields by name through protobuf reflection, so that one set of functions can read
 * many message classes. A shared helper finds fields that hold one value, and the readers then
 * branch on the field's C++ type, because a reflection getter of the wrong type is a fatal error.
 * The list of builders takes its own path, as it needs a repeated field.
 */
#include "ui/menu/ReplyFields.h"

#include <charconv>

#include "data/game/PlayerData.h"
#include "net/data/Building.pb.h"
#include "net/data/Common.pb.h"

namespace replyFields {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Repeated fields count as absent, since the single-value getters must not be called on them.
const FieldDescriptor* singular(const Message& reply, std::string_view name) {
    const FieldDescriptor* field = reply.GetDescriptor()->FindFieldByName(std::string(name));
    return field && !field->is_repeated() ? field : nullptr;
}

}  // namespace

// The pointer refers into the reply and must not outlive it. A field that the class has but the
// sender left unset gives the default record, not null.
const VQNet::CommonBuildingDetailInfoData* record(const Message& reply) {
    const FieldDescriptor* field = singular(reply, "commonBuildingInfoData");
    if (!field || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) return nullptr;
    const Message& inner = reply.GetReflection()->GetMessage(reply, field);
    return dynamic_cast<const VQNet::CommonBuildingDetailInfoData*>(&inner);
}

double number(const Message& reply, std::string_view name) {
    const FieldDescriptor* field = singular(reply, name);
    if (!field) return 0;
    const auto* reflection = reply.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return reflection->GetInt32(reply, field);
        case FieldDescriptor::CPPTYPE_INT64: return static_cast<double>(reflection->GetInt64(reply, field));
        case FieldDescriptor::CPPTYPE_UINT32: return reflection->GetUInt32(reply, field);
        case FieldDescriptor::CPPTYPE_UINT64: return static_cast<double>(reflection->GetUInt64(reply, field));
        case FieldDescriptor::CPPTYPE_FLOAT: return reflection->GetFloat(reply, field);
        case FieldDescriptor::CPPTYPE_DOUBLE: return reflection->GetDouble(reply, field);
        case FieldDescriptor::CPPTYPE_BOOL: return reflection->GetBool(reply, field) ? 1 : 0;
        case FieldDescriptor::CPPTYPE_STRING: {
            const std::string figures = reflection->GetString(reply, field);
            int value = 0;
            // Reads leading digits and stops at the first other character: "12.7" gives 12, and
            // "abc" leaves the initial 0.
            std::from_chars(figures.data(), figures.data() + figures.size(), value);
            return value;
        }
        // Enum and message fields end here.
        default: return 0;
    }
}

// Drops the fraction toward zero: 2.9 becomes 2.
int integer(const Message& reply, std::string_view field) {
    return static_cast<int>(number(reply, field));
}

std::string text(const Message& reply, std::string_view name) {
    const FieldDescriptor* field = singular(reply, name);
    if (!field) return {};
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) return reply.GetReflection()->GetString(reply, field);
    // Numbers pass through integer, so 2.9 becomes "2"; only an absent field gives an empty text.
    return std::to_string(integer(reply, name));
}

std::vector<WorkerInfo> workers(const Message& reply) {
    std::vector<WorkerInfo> listed;
    const FieldDescriptor* field = reply.GetDescriptor()->FindFieldByName("workerInfoData");
    if (!field || !field->is_repeated() || field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) return listed;
    const auto* reflection = reply.GetReflection();
    for (int i = 0; i < reflection->FieldSize(reply, field); ++i) {
        const auto* wire = dynamic_cast<const VQNet::WorkerInfoData*>(&reflection->GetRepeatedMessage(reply, field, i));
        if (!wire) continue;
        // The entry is added after the cast is checked, so a skipped element leaves no blank
        // builder in the list.
        PlayerData::updateWorkerInfoData(*wire, listed.emplace_back());
    }
    return listed;
}

}  // namespace replyFields
