#pragma once

#include <string>
#include <vector>

#include "pack/core/Image.h"
#include "pack/core/Plan.h"

namespace pack {

/// Collects named frames, trims them and packs them into one picture with its property list.
class Sheet {
public:
    void add(std::string name, const Image& frame);
    void write(Output& out, const std::string& picturePath, const std::string& plistPath) const;

private:
    struct Frame {
        std::string name;
        Image trimmed;
        Box box;  ///< Of the trimmed part, within the whole frame.
        int fullWidth;
        int fullHeight;
    };

    std::vector<Box> arrange() const;
    std::string plist(const std::vector<Box>& places, const std::string& pictureName) const;

    std::vector<Frame> frames_;
};

}  // namespace pack
