/*
 * Works out when the building, troop and long-absence notices are due, composes their texts in the
 * player's language, and passes them to the device's scheduling functions under the keys by which
 * they are known.
 */
#include "platform/PushManager.h"

#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "data/table/TextReader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kBuildingFinishKey = "BuildingFinish";
constexpr const char* kTroopsFullKey = "UserLogoutSoldierToUpperLimit";
constexpr const char* kLongAbsenceKey = "UserLongTimeNoLogin";
constexpr int kLongAbsenceHour = 16;

}  // namespace

void PushManager::addBuildingFinish(double seconds, const std::string& name, const std::string& id) {
    // English puts a space between the building's name and the rest of the sentence; other
    // languages join them directly.
    const char* gap = UserData::shareInstance()->getLanguageAllType() == kEnglish ? " " : "";
    addLocalPushNotificationSinceNow(seconds, 0, "Building_" + id, name + gap + text("STR_INFO_PUSH_1"));
}

void PushManager::addAllBuildingFinsiNotification() {
    for (const auto& building : GameData::shareInstance()->getOwnBuildingData()) {
        const std::string name = text(building.namestringID);
        // The stored time left was true at timeStampMs, so the seconds since then are taken off.
        // With 600 left and a stamp 90,500 ms old, 90 whole seconds have passed and 510 remain.
        const int64_t seconds = building.leftLevelUpTime - (engine::nowMs() - building.timeStampMs) / 1000;
        engine::log("%s need time:%lld", name, seconds);
        // Zero or less means that no work is left to wait for, so the building gets no notice.
        if (seconds > 0) addBuildingFinish(static_cast<double>(seconds), name, building.buildingUUID);
    }
}

void PushManager::removeBuildingFinishNotification() {
    removeLocalPushNotification(kBuildingFinishKey);
}

void PushManager::addAllSoldierMakeFinish(double seconds) {
    addLocalPushNotificationSinceNow(seconds, 0, kTroopsFullKey, text("STR_INFO_PUSH_5"));
}

void PushManager::addAllSoldierMakeFinishNotification() {
    const auto seconds = static_cast<double>(GameData::shareInstance()->getAllSoldierMakeTime());
    // A total below one second schedules nothing.
    if (seconds >= 1) addAllSoldierMakeFinish(seconds);
}

void PushManager::removeAllSoldierMakeFinishNotification() {
    removeLocalPushNotification(kTroopsFullKey);
}

void PushManager::addUserLongTimeNoLoginNotification(int days) {
    addLocalPushNotificationWithDayHour(days, kLongAbsenceHour, kLongAbsenceKey, text("STR_INFO_PUSH_4"));
}

void PushManager::removeUserLongTimeNoLoginNotification() {
    removeLocalPushNotification(kLongAbsenceKey);
}
