#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace google::protobuf {
class Message;
}
namespace VQNet {
class CommonBuildingDetailInfoData;
}
struct WorkerInfo;

/// Reads the replies of the building panels by field name: each kind has its own reply class, and the menus read the
/// same few fields from all of them. A field that the class lacks reads as 0, empty or absent.
namespace replyFields {

/// The reply's record, or null when it has none.
const VQNet::CommonBuildingDetailInfoData* record(const google::protobuf::Message& reply);
/// A number field; a text is read as a decimal number.
double number(const google::protobuf::Message& reply, std::string_view field);
int integer(const google::protobuf::Message& reply, std::string_view field);
std::string text(const google::protobuf::Message& reply, std::string_view field);
/// The builders that a builder-panel reply lists.
std::vector<WorkerInfo> workers(const google::protobuf::Message& reply);

}  // namespace replyFields
