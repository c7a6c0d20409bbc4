/*
 * Builds and splits the frames of the game connection: a length, a 16-bit id, both big-endian,
 * then the body. The length counts the header too. The frames that getAllReciveData returns are
 * views, valid only while the block's bytes live.
 */
#include "net/messages/NetDataTranslater.h"

namespace VQNet {
namespace {

// Writes the lowest width bytes, highest first: 258 in two bytes becomes 1, 2.
void appendBigEndian(std::string& bytes, size_t value, size_t width) {
    while (width-- > 0) bytes += static_cast<char>(value >> (8 * width));
}

uint32_t readBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    // Without the unsigned cast, a byte above 127 could be sign-extended and overwrite the higher
    // bits.
    for (const char byte : bytes) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

}  // namespace

std::string NetDataTranslater::createSendData(MessageId id, std::string_view body) {
    std::string frame;
    frame.reserve(kHeaderSize + body.size());
    appendBigEndian(frame, kHeaderSize + body.size(), getDataLenLen());
    appendBigEndian(frame, static_cast<size_t>(id), sizeof(id));
    frame += body;
    return frame;
}

int32_t NetDataTranslater::getDataLen(std::string_view frame) {
    return static_cast<int32_t>(readBigEndian(frame.substr(0, getDataLenLen())));
}

MessageId NetDataTranslater::getDataMsgType(std::string_view frame) {
    return static_cast<MessageId>(readBigEndian(frame.substr(getDataLenLen(), sizeof(MessageId))));
}

NetDataTranslater::Frames NetDataTranslater::getAllReciveData(std::string_view block) {
    Frames frames;
    while (block.size() >= kHeaderSize) {
        const int32_t declared = getDataLen(block);
        frames.broken = declared < static_cast<int32_t>(kHeaderSize) || declared > kLongestFrame;
        const auto length = static_cast<size_t>(declared);
        // A block of 150 bytes with frames of 100 and 80 yields the first; consumed is 100, and
        // the other 50 wait for more.
        if (frames.broken || length > block.size()) break;
        frames.complete.push_back(block.substr(0, length));
        frames.consumed += length;
        block.remove_prefix(length);
    }
    return frames;
}

}  // namespace VQNet
