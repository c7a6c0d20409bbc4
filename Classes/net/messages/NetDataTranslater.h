#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/data/MessageId.h"

namespace VQNet {

/// A frame taken apart. The body lies within the frame.
struct NetMsg {
    MessageId id;
    std::string_view body;
};

/// The frame codec. A frame is its total length in 4 bytes, the message id in 2, both big-endian, and then the body.
class NetDataTranslater {
public:
    static constexpr size_t kHeaderSize = 6;
    /// Far above any real message. A longer frame is taken for a broken stream rather than waited for.
    static constexpr int32_t kLongestFrame = 16 << 20;

    struct Frames {
        std::vector<std::string_view> complete;  ///< within the block, in stream order
        size_t consumed = 0;                     ///< their bytes
        bool broken = false;                     ///< an impossible length follows them
    };

    static std::string createSendData(MessageId id, std::string_view body);
    /// Cuts the complete frames from the start of a block.
    static Frames getAllReciveData(std::string_view block);

    // These need at least a whole header.
    static int32_t getDataLen(std::string_view frame);
    static MessageId getDataMsgType(std::string_view frame);
    static NetMsg dataToNetMsg(std::string_view frame) { return {getDataMsgType(frame), frame.substr(kHeaderSize)}; }
    /// The width of the length field.
    static constexpr size_t getDataLenLen() { return sizeof(int32_t); }
};

}  // namespace VQNet
