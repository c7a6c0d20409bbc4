/*
 * Manages the lifetime of the shared player store, its clock offset, its default deployment and
 * the source of its device UUID. State is split in two: login_ is wiped by each reset, kept_
 * outlives it except for two fields on logout. Server time is the local clock plus an offset that
 * setTimeDifference must take first.
 */
#include "data/game/UserData.h"

#include <memory>

#include "data/Lookup.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/DeviceInfo.h"
#include "platform/HostServices.h"

namespace {

constexpr int kDeploymentKinds = 12;
constexpr int kTroopsPerKind = 9;

// A null pointer means no store yet, which lets releaseData drop it and shareInstance build
// another.
std::unique_ptr<UserData>& instance() {
    static std::unique_ptr<UserData> store;
    return store;
}

int64_t localSeconds() {
    return engine::nowMs() / 1000;
}

/// The server may send any time; a nonsensical one wraps around and does not overflow.
int64_t wrappingSum(int64_t a, int64_t b) {
    // Unsigned addition wraps by definition, where signed overflow would be undefined.
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

}  // namespace

UserData::UserData() {
    addTroop();
    readDeviceInfo();
}

UserData* UserData::shareInstance() {
    // The pointer is still null while the constructor runs, so calling shareInstance from there
    // would recurse.
    if (!instance()) instance() = std::make_unique<UserData>();
    return instance().get();
}

void UserData::releaseData() {
    // Pointers obtained from shareInstance earlier dangle after this.
    instance().reset();
}

void UserData::resetData(bool isLogout) {
    // The clock offset goes too, so setTimeDifference has to run again after the next server time
    // is stored.
    login_ = {};
    if (!isLogout) return;
    kept_.receiveCommentReward = 0;
    kept_.serverName.clear();
}

void UserData::setLevle(uint32_t level) {
    login_.level = level;
    engine::log("UserName:%s Level:%d", kept_.userName, level);
    hostServices().analytics->setLevel(kept_.userName, static_cast<int>(level));
}

int64_t UserData::getRemainPerson() const {
    // Widening to 64 bits first keeps the subtraction from overflowing; 50 places with 60 people
    // give 0, not -10.
    return std::max<int64_t>(int64_t{login_.maxPersonNum} - login_.personNum, 0);
}

void UserData::addAndLog(int64_t& field, int64_t amount) {
    if (amount < 0) return;
    add(field, amount);
    engine::log("%lld", field);
}

void UserData::setTimeDifference() {
    UserData* user = shareInstance();
    // With a server time of 1000 and a local 940 the offset is 60, so at local 950
    // getServerSeconds gives 1010.
    user->setTimeDifferent(wrappingSum(user->getServerTime(), -localSeconds()));
}

int64_t UserData::getServerSeconds() const {
    return wrappingSum(localSeconds(), login_.timeDifferent);
}

std::string UserData::getCurrentTimeString() {
    return std::to_string(engine::nowMs());
}

void UserData::addTroop() {
    // Appends kinds 0 to 11 without clearing; the constructor has already done so once.
    for (int kind = 0; kind < kDeploymentKinds; ++kind) deployment_.push_back({kind, kTroopsPerKind});
}

TroopStruct* UserData::getTroopsWithIdx(int index) {
    if (!engine::softAssert(index >= 0 && index < std::ssize(deployment_), "No such deployment entry")) return nullptr;
    return &deployment_[static_cast<size_t>(index)];
}

std::vector<TroopInfo> UserData::getTroops(int troopType) const {
    return findAll(troops_, troopType, &TroopInfo::troopType);
}

void UserData::clearLanderVector() {
    landerDown_.clear();
    landerUp_.clear();
}

void UserData::readDeviceInfo() {
    // The vendor identifier is fetched even when a test account takes its place, as value_or
    // evaluates its argument first.
    deviceUUID_ = readAccountConfig().value_or(DeviceInfo::identifierForVendor());
}

std::string UserData::getAppVersion() {
    return DeviceInfo::appVersion();
}
