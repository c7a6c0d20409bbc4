/*
 * Writes and reads the six-byte header that comes before a message body, most significant byte
 * first.
 */
#include "server/transport/Frame.h"

namespace standin {
namespace {

constexpr int kLengthBytes = 4;
constexpr int kIdBytes = 2;

void appendBigEndian(std::string& bytes, size_t value, int width) {
    for (int index = width - 1; index >= 0; --index) bytes += static_cast<char>(value >> (8 * index));
}

size_t readBigEndian(std::string_view bytes) {
    size_t value = 0;
    // Unsigned, since a negative char would set all the higher bits when widened.
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

}  // namespace

std::string encodeFrame(MessageId id, std::string_view body) {
    std::string frame;
    // The length counts the header too: a body of 10 bytes gives 16, written as 0, 0, 0, 16.
    appendBigEndian(frame, kFrameHeaderSize + body.size(), kLengthBytes);
    appendBigEndian(frame, static_cast<size_t>(id), kIdBytes);
    return frame.append(body);
}

size_t frameLength(std::string_view bytes) {
    return readBigEndian(bytes.substr(0, kLengthBytes));
}

MessageId frameId(std::string_view bytes) {
    return static_cast<MessageId>(readBigEndian(bytes.substr(kLengthBytes, kIdBytes)));
}

}  // namespace standin
