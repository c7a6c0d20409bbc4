/*
 * Sends the server every request that it has a handler for, with the numeric fields pushed to the
 * ends of their ranges, and checks after each number that a new client can still log in. The table
 * of requests supplies an id and a protobuf type name, from which the test builds an empty message
 * by reflection, so no request needs code of its own. fill() then writes one number and one text
 * throughout that message, and hasText() decides whether trying several texts is worthwhile. The
 * texts come from the veteran's own buildings and items and are gathered once, before the first
 * request goes out.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <limits>

#include "ServerTest.h"
#include "net/data/Item.pb.h"
#include "net/data/Player.pb.h"
#include "server/core/Rules.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

struct Request {
    MessageId id;
    const char* type;
};

// The included table expands to one entry for each WIRE_REQUEST line. A Class of CGPlayerLoginData
// becomes "VQNet.CGPlayerLoginData", the full name that the descriptor pool needs, package
// included.
constexpr Request kRequests[] = {
#define WIRE_REQUEST(id, Name, Class) {MessageId::Name, "VQNet." #Class},
#include "net/data/MessageTable.def"
};

// The 64-bit ends matter to int64 fields; in an int32 field they repeat the 32-bit ones, because
// fill() clamps them.
constexpr int64_t kExtremes[] = {0,
                                 -1,
                                 std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max(),
                                 std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max()};

/// Every number of the message, however deep, set to `number` as far as its type holds it (an int32 field takes an
/// int64 extreme as the int32 one of the same sign); every text set to `text`; every list holding two of each.
void fill(Message& message, int64_t number, const std::string& text, int depth = 0) {
    // Clamping keeps the sign, where a plain cast would not keep the size: the int64 maximum cast
    // to int32 gives -1, but clamped first it gives 2147483647.
    const auto int32Of = [number] {
        return static_cast<int32_t>(
            std::clamp<int64_t>(number, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    };
    const Reflection& reflection = *message.GetReflection();
    const auto& descriptor = *message.GetDescriptor();
    for (int index = 0; index < descriptor.field_count(); ++index) {
        const FieldDescriptor& field = *descriptor.field(index);
        const int copies = field.is_repeated() ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            // Reflection has separate calls for single and repeated fields, and using Set on a
            // repeated field, or Add on a single one, is a fatal error in protobuf. Hence the
            // choice in each case below.
            const bool list = field.is_repeated();
            switch (field.cpp_type()) {
                case FieldDescriptor::CPPTYPE_INT32:
                    list ? reflection.AddInt32(&message, &field, int32Of())
                         : reflection.SetInt32(&message, &field, int32Of());
                    break;
                case FieldDescriptor::CPPTYPE_INT64:
                    list ? reflection.AddInt64(&message, &field, number)
                         : reflection.SetInt64(&message, &field, number);
                    break;
                case FieldDescriptor::CPPTYPE_UINT32: {
                    // Negative numbers wrap here on purpose of the cast: -1 becomes 4294967295,
                    // the largest uint32, while the int32 minimum becomes 2147483648.
                    const auto value = static_cast<uint32_t>(int32Of());
                    list ? reflection.AddUInt32(&message, &field, value)
                         : reflection.SetUInt32(&message, &field, value);
                    break;
                }
                case FieldDescriptor::CPPTYPE_UINT64: {
                    const auto value = static_cast<uint64_t>(number);
                    list ? reflection.AddUInt64(&message, &field, value)
                         : reflection.SetUInt64(&message, &field, value);
                    break;
                }
                case FieldDescriptor::CPPTYPE_DOUBLE:
                    list ? reflection.AddDouble(&message, &field, static_cast<double>(number))
                         : reflection.SetDouble(&message, &field, static_cast<double>(number));
                    break;
                case FieldDescriptor::CPPTYPE_FLOAT:
                    list ? reflection.AddFloat(&message, &field, static_cast<float>(number))
                         : reflection.SetFloat(&message, &field, static_cast<float>(number));
                    break;
                case FieldDescriptor::CPPTYPE_BOOL:
                    list ? reflection.AddBool(&message, &field, number != 0)
                         : reflection.SetBool(&message, &field, number != 0);
                    break;
                case FieldDescriptor::CPPTYPE_ENUM: {
                    // value() takes a position in the enum's declaration, not an enum number. A
                    // negative extreme picks the last declared value and the others pick the
                    // first, so the field holds a declared value either way.
                    const auto* value = field.enum_type()->value(number < 0 ? field.enum_type()->value_count() - 1 : 0);
                    list ? reflection.AddEnum(&message, &field, value) : reflection.SetEnum(&message, &field, value);
                    break;
                }
                case FieldDescriptor::CPPTYPE_STRING:
                    list ? reflection.AddString(&message, &field, text) : reflection.SetString(&message, &field, text);
                    break;
                case FieldDescriptor::CPPTYPE_MESSAGE:
                    // The limit ends the recursion for message types that contain themselves. The
                    // request is depth 0, so messages are filled down to depth 3 and their own
                    // message fields stay unset. Lists double at each level: three nested lists
                    // already give 2 * 2 * 2 = 8 innermost messages.
                    if (depth < 3) {
                        Message* inner = list ? reflection.AddMessage(&message, &field)
                                              : reflection.MutableMessage(&message, &field);
                        fill(*inner, number, text, depth + 1);
                    }
                    break;
            }
        }
    }
}

// Looks exactly as deep as fill() writes, so the two depth limits must change together. If this
// one were smaller, a request with a deeply nested text would be tried with the empty text alone.
// Bytes fields count as text too, since they share CPPTYPE_STRING.
bool hasText(const google::protobuf::Descriptor& descriptor, int depth = 0) {
    for (int index = 0; index < descriptor.field_count(); ++index) {
        const FieldDescriptor& field = *descriptor.field(index);
        if (field.cpp_type() == FieldDescriptor::CPPTYPE_STRING) return true;
        if (field.message_type() && depth < 3 && hasText(*field.message_type(), depth + 1)) return true;
    }
    return false;
}

class ExtremesTest : public ServerTest {
protected:
    ExtremesTest() {
        // What is tried here is the handlers, not the save: the world is kept in memory.
        stop();
        options_.dataFolder.clear();
        start();
    }

    /// The veteran, logged in again if a request ended the session.
    WireClient& player() {
        // A closed client is replaced here, so callers ask for player() before each send and do
        // not keep the reference across requests.
        if (!player_ || player_->isClosed()) player_ = &veteran("extremes");
        return *player_;
    }

    /// The texts that lead a handler on to its numbers: nothing, and the ids of what a veteran owns.
    std::vector<std::string> texts() {
        std::vector<std::string> texts = {"", "1"};
        WireClient& client = player();
        std::set<int> types;
        const auto base = client.got<VQNet::GCAllBuildingData>();
        for (const auto& building : base.commonbuildingdetailinfodata()) {
            // One building of each type is enough, as insert() reports true only for a buildingid
            // not met before.
            if (types.insert(building.buildingid()).second) texts.push_back(building.buildinguuid());
        }
        // The limit is fixed after the buildings are in, so up to six items follow however many
        // there are: with 10 building types, 2 + 10 = 12 texts grow to at most 18.
        const size_t items = texts.size() + 6;
        const auto bag = client.got<VQNet::GCAllItemData>();
        for (const auto& item : bag.iteminfodata()) {
            if (texts.size() < items) texts.push_back(item.itemuuid());
        }
        return texts;
    }

    WireClient* player_ = nullptr;
};

TEST_F(ExtremesTest, EveryRequestWithItsNumbersAtTheEndsOfTheirRangeLeavesTheServerServing) {
    const std::vector<std::string> strings = texts();
    int tried = 0;
    for (const auto& [id, type] : kRequests) {
        // Requests in the table without a handler are passed over and do not count as tried.
        if (!standin::allRules().findHandler(id)) continue;
        const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(type);
        ASSERT_NE(descriptor, nullptr) << type;
        const Message* prototype = google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
        for (const int64_t number : kExtremes) {
            // A request without text fields would be the same message for each text, so it goes
            // out once per number.
            for (const std::string& text : hasText(*descriptor) ? strings : std::vector<std::string>{""}) {
                std::unique_ptr<Message> request(prototype->New());
                fill(*request, number, text);
                // The partial form serializes even if a required field is unset, which the depth
                // limit of fill() can leave behind.
                player().sendFrame(id, request->SerializePartialAsString());
                ++tried;
            }
            // A separate connection shows that the server still serves others, even if the
            // veteran's session was ended. It is hung up again in each pass so that connections do
            // not pile up over the whole table.
            WireClient& bystander = connect();
            bystander.ask<VQNet::CGPlayerLoginData>("quick: true deviceId: 'bystander'");
            ASSERT_TRUE(bystander.got<VQNet::GCPlayerLoginData>().success())
                << "after request " << static_cast<int>(id) << " with " << number;
            hangUp(bystander);
        }
    }
    // Guards against a run that passes because it tried almost nothing. With six extremes the
    // bound is 600, which 101 handled requests exceed even with a single text each: 101 * 6 = 606.
    EXPECT_GT(tried, 100 * std::size(kExtremes));
}

}  // namespace
