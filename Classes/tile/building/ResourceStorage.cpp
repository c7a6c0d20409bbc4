/*
 * Runs the resource deposits and the extractor that stands on a gas vent. A record sets the type
 * id and footprint, initProperty shows the picture and clears the amounts, and workers then draw
 * the stock down through reduceStoreResourceNum. Ore and gas deposits run the shared setup first
 * and then put their own picture in place, while the extractor goes straight to the setup of
 * Building.
 */
#include "tile/building/ResourceStorage.h"

#include <algorithm>

#include "data/record/Convert.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr const char* kCrystalFolder = "wbk/remain/crystal/";
constexpr const char* kGasFolder = "wbk/remain/gas/";
constexpr float kWorkAnimationSeconds = 1;
constexpr float kCreationSeconds = 2;

}  // namespace

ResourceStorage::~ResourceStorage() {
    engine::log("Release resource storage:%d!", data_.resourceId);
}

void ResourceStorage::setResourceData(const ResourceInfoData& data) {
    data_ = data;
    setTypeId(data.resourceId);
    // Parsing starts from the present size, which therefore stays when the text does not hold two
    // numbers.
    engine::Size footprint = getSize();
    parseGridSize(data.grid, footprint);
    setSize(footprint);
}

std::string ResourceStorage::getImgPath() const {
    return (isGas() ? kGasFolder : kCrystalFolder) + data_.indexPicture + ".png";
}

bool ResourceStorage::initProperty() {
    Building::initProperty();
    category_ = BuildingCategory::Resource;
    collectors_ = 0;
    // This clears the total and the current amount alike, so an amount has to be set after
    // initProperty.
    setTotalResourceNum(0);

    showServerPicture(data_.indexPicture, getImgPath());
    // Without a sprite the height counts as 0. A picture 100 high puts the fixture at 8 for gas
    // and at 30 for crystal.
    const float height = sprite_ ? sprite_->getContentSize().height : 0;
    setUpFixture({0, height * (isGas() ? 0.08f : 0.3f)});
    return true;
}

void ResourceStorage::standImage(const std::string& folder, Vec2 offsetFraction) {
    // image_ must hold the bare name here, because it leaves with the full path: for crystal,
    // "ore1" becomes "wbk/remain/crystal/ore1.png", while name keeps "ore1".
    const std::string name = std::exchange(image_, folder + image_ + ".png");
    showServerPicture(name, image_);
    if (sprite_) sprite_->setAnchorPoint({0.5f, 0});
    setUpFixture(placeholderFraction(offsetFraction));
}

int64_t ResourceStorage::reduceStoreResourceNum(int64_t wanted) {
    if (amount_ <= 0) return 0;
    // With 30 left, a request for 50 yields 30 and leaves 0. The total is not touched.
    const int64_t taken = std::min(wanted, amount_);
    amount_ -= taken;
    return taken;
}

bool GasCollection::initProperty() {
    // The setup of ResourceStorage is passed over, so no deposit picture is requested and the
    // amounts and the worker count are not reset.
    Building::initProperty();
    hp_ = static_cast<uint32_t>(record_.HP);
    setNamestringID(record_.namestringID);
    setDescstringID(record_.descstringID);
    setBuildingId(record_.buildingId);
    setTypeId(record_.buildingId);
    setUpPlacement({});
    // It stands on its vent, where no building may be put, so it is selected where it is and never moved.
    setIsCanSelectedNoMove(true);
    setIsCanMove(false);
    setStateCreate();
    uiAnimationName_ = animationName(BuildingAnimation::Idle);
    return true;
}

void GasCollection::setStateCreate() {
    runAction(act::sequence({act::call([this] { setStateCreateAniamtion(); }), act::delay(kCreationSeconds)}));
}

void GasCollection::work() {
    schedule(&GasCollection::showWorkAnimation, kWorkAnimationSeconds);
}

void GasCollection::openBuildingUI() {
    openMenu(BuildingEum::GAS_COLLECTION);
}

void GasCollection::closeBuildingUI(bool bounceDone) {
    closeMenu(BuildingEum::GAS_COLLECTION, bounceDone);
}

bool CrystalOre::initProperty() {
    ResourceStorage::initProperty();
    // The shared setup has already placed a picture and a fixture from the record; this second
    // step sets both again from image_.
    standImage(kCrystalFolder, {0, -0.3f});
    return true;
}

void CrystalOre::openBuildingUI() {
    openMenu(BuildingEum::CRYSTAL_ORE);
}

void CrystalOre::closeBuildingUI(bool bounceDone) {
    closeMenu(BuildingEum::CRYSTAL_ORE, bounceDone);
}

Gassy::~Gassy() {
    engine::log("Gassy releae!");
}

bool Gassy::initProperty() {
    ResourceStorage::initProperty();
    standImage(kGasFolder, {-0.01f, 0.3f});
    return true;
}

void Gassy::openBuildingUI() {
    openMenu(BuildingEum::GASSY);
}

void Gassy::closeBuildingUI(bool bounceDone) {
    closeMenu(BuildingEum::GASSY, bounceDone);
}
