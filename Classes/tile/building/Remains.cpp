/*
 * Sets up a clearable ruin on the map from its record: setRemainsData derives the type, getImg
 * builds the picture's path from it, and initProperty shows that picture, so the data has to be
 * set first.
 */
#include "tile/building/Remains.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

namespace {

/// The first letter is left out of the search, so that its case does not matter.
std::optional<std::string> typeOfPicture(const std::string& picture) {
    // The first match in this order wins: "Crater_2" contains "rater" and so yields "crater".
    for (const std::string_view type : {"remain", "stone", "crater"}) {
        if (picture.find(type.substr(1)) != std::string::npos) return std::string(type);
    }
    return std::nullopt;
}

}  // namespace

bool Remains::init() {
    if (!Building::init()) return false;
    setMotionMode(MOTION_MODE_REMAINS);
    setIsCanSelected(false);
    return true;
}

void Remains::setRemainsData(const RemainsInfoData& data) {
    // The fallback is the type held so far, not the one in the new data, so it must be read before
    // data_ is overwritten.
    std::string type = typeOfPicture(data.indexPicture).value_or(data_.type);
    data_ = data;
    data_.type = std::move(type);
    engine::log("m_indexPicture:%s", data_.indexPicture);
    engine::log("m_type:%s", data_.type);
    setTypeId(data_.remainsId);
}

std::string Remains::getImg() const {
    const std::string path = "wbk/remain/" + data_.type + "/" + data_.indexPicture + ".png";
    engine::log("imagePath:%s", path);
    return path;
}

bool Remains::initProperty() {
    Building::initProperty();
    setSize({1, 1});
    showServerPicture(data_.indexPicture, getImg());
    if (sprite_) sprite_->setAnchorPoint({0.5f, 0});
    setUpFixture(placeholderFraction({0, -0.3f}));
    return true;
}

void Remains::openBuildingUI() {
    openMenu(BuildingEum::REMAINS);
}

void Remains::closeBuildingUI(bool bounceDone) {
    closeMenu(BuildingEum::REMAINS, bounceDone);
}
