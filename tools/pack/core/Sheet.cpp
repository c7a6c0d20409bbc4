/*
 * Packs trimmed frames into one picture and describes them in an XML property list. add() cuts off
 * a frame's transparent border but remembers its full size; write() then has arrange() choose the
 * places, draws the frames there and passes the same places to plist(). Places and frames are
 * matched by index, so frames_ must keep its order throughout.
 */
#include "pack/core/Sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <pugixml.hpp>
#include <sstream>

namespace pack {

namespace {

/// Keeps a frame's neighbours from bleeding in when it is drawn scaled.
constexpr int kGap = 2;

pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    // A property list pairs a key with the element right after it, so the two must be appended
    // together. The returned node is a handle into the same document, which the caller fills.
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addString(pugi::xml_node dict, const std::string& key, const std::string& value) {
    addEntry(dict, key, "string").text() = value.c_str();
}

}  // namespace

void Sheet::add(std::string name, const Image& frame) {
    // A wholly transparent frame keeps one pixel, so it still gets an entry under its name.
    const Box box = frame.visibleBox();
    frames_.push_back({std::move(name), frame.cropped(box), box, frame.width(), frame.height()});
}

/// Fills shelves, tallest frames first, in a sheet that comes out roughly square.
std::vector<Box> Sheet::arrange() const {
    double area = 0;
    for (const Frame& frame : frames_) area += (frame.box.width + kGap) * (frame.box.height + kGap);
    // Four frames of 98 by 98 count as 100 by 100 with their gaps: the area is 40000, its root 200
    // and the shelf 220 wide. The third frame would end at 202 + 98 = 300, so it starts a second
    // shelf at y = 102.
    const double shelfWidth = std::sqrt(area) * 1.1;

    std::vector<size_t> order(frames_.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so frames of equal height keep the order in which they were added and the same input
    // gives the same sheet.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return frames_[a].box.height > frames_[b].box.height; });

    std::vector<Box> places(frames_.size());
    int x = kGap, y = kGap, nextShelf = kGap;
    for (const size_t index : order) {
        const Box& box = frames_[index].box;
        // A frame wider than a shelf is still placed, at the start of one; write() widens the
        // picture to fit it.
        if (x + box.width > shelfWidth) {
            x = kGap;
            y = nextShelf;
        }
        places[index] = {x, y, box.width, box.height};
        x += box.width + kGap;
        nextShelf = std::max(nextShelf, y + box.height + kGap);
    }
    return places;
}

std::string Sheet::plist(const std::vector<Box>& places, const std::string& pictureName) const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node root = list.append_child("dict");

    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        const Box& place = places[i];
        // The offset runs from the centre of the full frame to the centre of the trimmed part,
        // with y upwards. For a 40 by 30 part at (10, 20) in a 100 by 80 frame, x is 10 + (40 -
        // 100) / 2 = -20 and y is (80 - 30) / 2 - 20 = 5.
        const double offsetX = frame.box.x + (frame.box.width - frame.fullWidth) / 2.0;
        const double offsetY = (frame.fullHeight - frame.box.height) / 2.0 - frame.box.y;
        const pugi::xml_node entry = addEntry(frames, frame.name, "dict");
        // Doubled braces print as single ones, so a 40 by 30 place at (2, 2) becomes
        // {{2,2},{40,30}}.
        addString(entry, "frame", fmt::format("{{{{{},{}}},{{{},{}}}}}", place.x, place.y, place.width, place.height));
        addString(entry, "offset", fmt::format("{{{},{}}}", offsetX, offsetY));
        addString(entry, "sourceSize", fmt::format("{{{},{}}}", frame.fullWidth, frame.fullHeight));
    }
    addString(addEntry(root, "metadata", "dict"), "textureFileName", pictureName);

    std::ostringstream text;
    document.save(text, " ");
    return text.str();
}

void Sheet::write(Output& out, const std::string& picturePath, const std::string& plistPath) const {
    const std::vector<Box> places = arrange();
    // Starting at the gap keeps the size above zero: without frames the sheet is 2 by 2 and
    // transparent.
    int width = kGap, height = kGap;
    for (const Box& place : places) {
        width = std::max(width, place.x + place.width + kGap);
        height = std::max(height, place.y + place.height + kGap);
    }

    Image picture(width, height);
    for (size_t i = 0; i < frames_.size(); ++i) picture.draw(frames_[i].trimmed, places[i].x, places[i].y);
    out.write(picturePath, picture);
    out.write(plistPath, plist(places, std::filesystem::path(picturePath).filename().string()));
}

}  // namespace pack
