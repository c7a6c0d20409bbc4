/*
 * Holds the behaviour of the service buildings that need more than the standard one: energy rates,
 * a repeated research animation, item ratings and the setup of stage scenery.
 */
#include "tile/building/ServiceBuildings.h"

#include <map>

#include "data/record/ItemInfomation.h"
#include "data/record/PropertyKey.h"

namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kResearchAnimationSeconds = 5;

float sumOfMainProperties(const std::map<int, int>& properties, int divisor) {
    int sum = 0;
    for (const auto& [key, value] : properties) {
        // Each value is divided before it is added, so 1500 and 1700 with a divisor of 1000 give 1
        // + 1 = 2, not 3.
        if (key >= PropertyKey::Life && key <= PropertyKey::Function) sum += value / divisor;
    }
    return static_cast<float>(sum);
}

}  // namespace

void EnergyStation::resetProperty(int level) {
    StandardBuilding::resetProperty(level);
    // An interval of 0 counts as 1 second, which avoids a division by zero. 60 seconds give 60 an
    // hour, and 0 gives 3600.
    const int interval = energyInfo_.recoverInterval == 0 ? 1 : energyInfo_.recoverInterval;
    energyRecover_ = kSecondsPerHour / static_cast<float>(interval);
    energySupply_ = energyInfo_.energySupply;
    energyCost_ = record_.energy;
}

void ResearchCenter::work() {
    showWorkAnimation();
    // Without this, a repeated call could leave the earlier timer in place.
    unschedule(&ResearchCenter::showWorkAnimation);
    schedule(&ResearchCenter::showWorkAnimation, kResearchAnimationSeconds);
}

float StarryGate::getGrowthFromInfo(const ItemInfomation& item) {
    return sumOfMainProperties(item.growthPropertie, 1000);
}

float StarryGate::getQualificationFromInfo(const ItemInfomation& item) {
    return sumOfMainProperties(item.qualificationPropertie, 1);
}

bool House::initProperty() {
    category_ = BuildingCategory::Facility;
    Building::initProperty();
    resetProperty(1);
    setSize(record_.gridSize);
    setUpPlacement({});
    initArrowHint();
    return true;
}
