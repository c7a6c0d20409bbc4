#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One thing that stands on a stage map.
struct PVEElement {
    /// For ruins and decorations, the picture.
    std::string name;
    std::string type;
    std::string fileName;
    float width = 0;
    float height = 0;
    /// In tiles.
    float x = 0;
    float y = 0;
    int buildingID = 0;
    int level = 0;
    int attackTech = 0;
    int defenseTech = 0;
    int state = 0;
};

/// Reads the object layer of a stage map.
class MapLoader {
public:
    /// Appends the file's elements in the layer's order. False when the file cannot be read.
    bool loadMap(std::string_view tmxFile);
    const std::vector<PVEElement>& getPVEElements() const { return elements_; }

private:
    std::vector<PVEElement> elements_;
};
