/*
 * Assembles a dropship from its own armature, a two-part landing pad and a number plate, and fits
 * the upgrade and menu steps to them. The pad and the plate are weakly held children, so their
 * pointers are tested before use. The facing chosen in initProperty goes into the animation names
 * built later.
 */
#include "tile/building/Lander.h"

#include "core/BuildingFactory.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "util/FontName.h"

namespace {

constexpr int kFacingLowerLeft = 4;
constexpr int kPadSizeClass = 1;
constexpr int kScaffoldingSizeClass = 4;
constexpr int kPadBehindZ = 5;
constexpr int kPadBeforeZ = 7;
constexpr int kNumberPlateZ = 8;
constexpr engine::Color kNumberColor{15, 222, 248};

}  // namespace

bool Lander::initProperty() {
    StandardBuilding::initProperty();
    setIsCanMove(false);
    setIsCanSelectedNoMove(true);
    // A second call adds no second pad. While the armature is still awaited the pad is left out,
    // and a later call can add it.
    if (!pad_ && !isWaitingForArmature()) addPad();
    addNumberPlate();
    facing_ = kFacingLowerLeft;
    setUIAnimationName(animationName(BuildingAnimation::Idle, 0, facing_));
    return true;
}

/// The craft and its pad are drawn to stand at the node's origin.
void Lander::placeArt() {
    addHintPanels();
}

void Lander::addPad() {
    // The two halves sit at z 5 and 7, with 6 free between them. Only the lower one is remembered,
    // and it stands for both in the check above.
    pad_ = BuildingFactory::shareInstance()->createBuildingLanderDownArmature(kPadSizeClass);
    addChild(pad_, kPadBehindZ);
    addChild(BuildingFactory::shareInstance()->createBuildingLanderUpArmature(kPadSizeClass), kPadBeforeZ);
}

void Lander::addNumberPlate() {
    // The old plate goes first, so a repeated initProperty shows the current landerIndex on a
    // single plate.
    removeChild(numberPlate_);
    numberPlate_ = engine::ImageView::create("wbk/ui/common/ui_pic_number.png");
    numberPlate_->setPosition(-50, 50);
    addChild(numberPlate_, kNumberPlateZ);

    auto* number = engine::Label::create(std::to_string(record_.landerIndex), FontName::getNumberFont(), 30);
    number->setColor(kNumberColor);
    numberPlate_->addChild(number);
}

void Lander::setAnimation(int index) {
    if (record_.buildingId == 0) return;
    using namespace BuildingAnimation;
    std::string name;
    if (index == Idle || index == Move || index == Fall) name = animationName(index, 0, facing_);
    if (index == Death || index == Debris) name = animationName(index);
    // The idle name is stored even while the armature is awaited; only the playing is held back.
    if (index == Idle) setUIAnimationName(name);
    if (!isWaitingForArmature()) playMovement(name);
}

int Lander::getBuilderLevle(engine::Size) const {
    return kScaffoldingSizeClass;
}

void Lander::startTimerUpgrade(int64_t total, int64_t display, int64_t real) {
    showTimer(total, display, real);
    placeTimer(bounds_.height / 2);
    addScaffolding(0);
}

void Lander::endTimerUpgrade(bool rebuild) {
    stopTimerUpgrade();
    if (rebuild && !isWaitingForArmature()) rebuildArmature();
    // Timer and scaffolding go whether or not a rebuild was asked for.
    removeScaffolding();
}

void Lander::openBuildingUI() {
    StandardBuilding::openBuildingUI();
    // This must follow the base call, which opens the menu, so that the plate is set by the state
    // after opening.
    if (numberPlate_) numberPlate_->setVisible(!isSelfInfoShown());
}

void Lander::closeBuildingUI(bool bounceDone) {
    setHudActive(true);
    StandardBuilding::closeBuildingUI(bounceDone);
    if (numberPlate_) numberPlate_->setVisible(true);
}
