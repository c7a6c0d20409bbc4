#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/game/AccountInfo.h"
#include "data/game/UserState.h"
#include "data/record/ServerInfo.h"
#include "data/record/TroopRecords.h"
#include "engine/core/Object.h"

namespace engine {
class Armature;
}

/// How many troops of one kind a raid may still place.
struct TroopStruct {
    int kind = 0;
    int count = 0;
};

/// One half of a lander's pad. Only the halves of vacant pads are on the map; the others read null.
struct AnimationPosition {
    engine::Weak<engine::Armature> armature;
    engine::Vec2 position;
};

/// The player's account and base state, and the small files that keep part of it between runs. The plain fields are
/// described in UserState.h.
class UserData {
public:
    UserData();

    static UserData* shareInstance();
    /// The next shareInstance makes a fresh store.
    static void releaseData();

    /// Forgets the login's state. A logout also forgets the rating reward and the server's name; after a lost
    /// connection the player returns to the same server, whose name must stay in the account file.
    void resetData(bool isLogout);

    // The account.
    uint32_t getUserID() const { return kept_.userID; }
    void setUserID(uint32_t value) { kept_.userID = value; }
    const std::string& getUserName() const { return kept_.userName; }
    void setUserName(std::string value) { kept_.userName = std::move(value); }
    const std::string& getUserPwd() const { return kept_.userPwd; }
    void setUserPwd(std::string value) { kept_.userPwd = std::move(value); }
    const std::string& getNickName() const { return kept_.nickName; }
    void setNickName(std::string value) { kept_.nickName = std::move(value); }
    const std::string& getDeviceID() const { return login_.deviceID; }
    void setDeviceID(std::string value) { login_.deviceID = std::move(value); }
    const std::string& getPPLoginKey() const { return login_.ppLoginKey; }
    void setPPLoginKey(std::string value) { login_.ppLoginKey = std::move(value); }
    const std::string& getDeviceTokenId() const { return kept_.deviceTokenId; }
    void setDeviceTokenId(std::string value) { kept_.deviceTokenId = std::move(value); }
    const std::string& getAnalyticsChannelID() const { return login_.analyticsChannelID; }
    void setAnalyticsChannelID(std::string value) { login_.analyticsChannelID = std::move(value); }
    uint32_t getLevle() const { return login_.level; }
    /// Also reports the level to the analytics service.
    void setLevle(uint32_t level);
    uint32_t getPrestigeID() const { return login_.prestigeID; }
    void setPrestigeID(uint32_t value) { login_.prestigeID = value; }
    int getPrestigeNumber() const { return login_.prestigeNumber; }
    void setPrestigeNumber(int value) { login_.prestigeNumber = value; }

    // The server.
    const std::string& getServerIP() const { return kept_.serverIP; }
    void setServerIP(std::string value) { kept_.serverIP = std::move(value); }
    int getServerPort() const { return kept_.serverPort; }
    void setServerPort(int value) { kept_.serverPort = value; }
    const std::string& getServerName() const { return kept_.serverName; }
    void setServerName(std::string value) { kept_.serverName = std::move(value); }
    int getServerState() const { return login_.serverState; }
    void setServerState(int value) { login_.serverState = value; }
    int getServerId() const { return login_.serverId; }
    void setServerId(int value) { login_.serverId = value; }
    int getServerPlatform() const { return login_.serverPlatform; }
    void setServerPlatform(int value) { login_.serverPlatform = value; }
    bool getIsConnectNet() const { return login_.isConnectNet; }
    void setIsConnectNet(bool value) { login_.isConnectNet = value; }
    int64_t getServerTime() const { return login_.serverTime; }
    void setServerTime(int64_t value) { login_.serverTime = value; }
    int64_t getTimeDifferent() const { return login_.timeDifferent; }
    void setTimeDifferent(int64_t value) { login_.timeDifferent = value; }

    // Resources.
    int64_t getCrystalUserNum() const { return login_.crystalUserNum; }
    void setCrystalUserNum(int64_t value) { login_.crystalUserNum = value; }
    int64_t getCrystalStoreNum() const { return login_.crystalStoreNum; }
    void setCrystalStoreNum(int64_t value) { login_.crystalStoreNum = value; }
    int64_t getMaxCrystalNum() const { return login_.maxCrystalNum; }
    void setMaxCrystalNum(int64_t value) { login_.maxCrystalNum = value; }
    int64_t getGasUserNum() const { return login_.gasUserNum; }
    void setGasUserNum(int64_t value) { login_.gasUserNum = value; }
    int64_t getGasStoreNum() const { return login_.gasStoreNum; }
    void setGasStoreNum(int64_t value) { login_.gasStoreNum = value; }
    int64_t getMaxGasNum() const { return login_.maxGasNum; }
    void setMaxGasNum(int64_t value) { login_.maxGasNum = value; }
    int64_t getEnergyNum() const { return login_.energyNum; }
    void setEnergyNum(int64_t value) { login_.energyNum = value; }
    int64_t getMaxEnergyNum() const { return login_.maxEnergyNum; }
    void setMaxEnergyNum(int64_t value) { login_.maxEnergyNum = value; }
    int64_t getStarNum() const { return login_.starNum; }
    void setStarNum(int64_t value) { login_.starNum = value; }
    int getYieldCrystalNumber() const { return login_.yieldCrystalNumber; }
    void setYieldCrystalNumber(int value) { login_.yieldCrystalNumber = value; }
    int getYieldGasNumber() const { return login_.yieldGasNumber; }
    void setYieldGasNumber(int value) { login_.yieldGasNumber = value; }
    int getEnergyRecoverNumber() const { return login_.energyRecoverNumber; }
    void setEnergyRecoverNumber(int value) { login_.energyRecoverNumber = value; }
    int getBuildingEnergy() const { return login_.buildingEnergy; }
    void setBuildingEnergy(int value) { login_.buildingEnergy = value; }
    int getProtectGasNumber() const { return login_.protectGasNumber; }
    void setProtectGasNumber(int value) { login_.protectGasNumber = value; }
    int getProtectCrystalNumber() const { return login_.protectCrystalNumber; }
    void setProtectCrystalNumber(int value) { login_.protectCrystalNumber = value; }
    float getProtectPercent() const { return login_.protectPercent; }
    void setProtectPercent(float value) { login_.protectPercent = value; }
    bool getHaveProtectiveHouse() const { return login_.haveProtectiveHouse; }
    void setHaveProtectiveHouse(bool value) { login_.haveProtectiveHouse = value; }

    // The base and its people.
    int getUserBaseCenterLevel() const { return login_.userBaseCenterLevel; }
    void setUserBaseCenterLevel(int value) { login_.userBaseCenterLevel = value; }
    int getMaxPersonNum() const { return login_.maxPersonNum; }
    void setMaxPersonNum(int value) { login_.maxPersonNum = value; }
    int getPersonNum() const { return login_.personNum; }
    void setPersonNum(int value) { login_.personNum = value; }
    /// The free population, never negative. It is always computed, whatever was stored.
    int64_t getRemainPerson() const;
    void setRemainPerson(int64_t value) { kept_.remainPerson = value; }
    int getWorkerNum() const { return login_.workerNum; }
    void setWorkerNum(int value) { login_.workerNum = value; }
    int getAllWorkerNumber() const { return login_.allWorkerNumber; }
    void setAllWorkerNumber(int value) { login_.allWorkerNumber = value; }
    int getLanderNumber() const { return login_.landerNumber; }
    void setLanderNumber(int value) { login_.landerNumber = value; }
    int getBuildingNumber() const { return login_.buildingNumber; }
    void setBuildingNumber(int value) { login_.buildingNumber = value; }
    int getRadarEnergyState() const { return login_.radarEnergyState; }
    void setRadarEnergyState(int value) { login_.radarEnergyState = value; }

    // The building whose upgrade panel came last.
    int64_t getCurrentCrystal() const { return login_.currentCrystal; }
    void setCurrentCrystal(int64_t value) { login_.currentCrystal = value; }
    int64_t getNextCrystal() const { return login_.nextCrystal; }
    void setNextCrystal(int64_t value) { login_.nextCrystal = value; }
    int64_t getCurrentGas() const { return login_.currentGas; }
    void setCurrentGas(int64_t value) { login_.currentGas = value; }
    int64_t getNextGas() const { return kept_.nextGas; }
    void setNextGas(int64_t value) { kept_.nextGas = value; }
    int getCurrentPerson() const { return login_.currentPerson; }
    void setCurrentPerson(int value) { login_.currentPerson = value; }
    int getNextPerson() const { return kept_.nextPerson; }
    void setNextPerson(int value) { kept_.nextPerson = value; }
    int getCurrentEnergy() const { return login_.currentEnergy; }
    void setCurrentEnergy(int value) { login_.currentEnergy = value; }
    int getNextEnergy() const { return login_.nextEnergy; }
    void setNextEnergy(int value) { login_.nextEnergy = value; }
    int getUpgradeAddGasYield() const { return login_.upgradeAddGasYield; }
    void setUpgradeAddGasYield(int value) { login_.upgradeAddGasYield = value; }
    int getUpgradeAddCrystalYield() const { return login_.upgradeAddCrystalYield; }
    void setUpgradeAddCrystalYield(int value) { login_.upgradeAddCrystalYield = value; }
    int getUpgradeAddEnergyRecover() const { return login_.upgradeAddEnergyRecover; }
    void setUpgradeAddEnergyRecover(int value) { login_.upgradeAddEnergyRecover = value; }
    int getUpgradeAddEnergy() const { return kept_.upgradeAddEnergy; }
    void setUpgradeAddEnergy(int value) { kept_.upgradeAddEnergy = value; }

    // Battles.
    int64_t getAttackPlayerUUID() const { return login_.attackPlayerUUID; }
    void setAttackPlayerUUID(int64_t value) { login_.attackPlayerUUID = value; }
    int getAttackMapID() const { return login_.attackMapID; }
    void setAttackMapID(int value) { login_.attackMapID = value; }
    bool getIsSendSoldier() const { return login_.isSendSoldier; }
    void setIsSendSoldier(bool value) { login_.isSendSoldier = value; }
    engine::Vec2 getDisappearPosition() const { return kept_.disappearPosition; }
    void setDisappearPosition(engine::Vec2 value) { kept_.disappearPosition = value; }
    bool getIsWantedUnlock() const { return login_.isWantedUnlock; }
    void setIsWantedUnlock(bool value) { login_.isWantedUnlock = value; }
    int getWantedChallengeTime() const { return login_.wantedChallengeTime; }
    void setWantedChallengeTime(int value) { login_.wantedChallengeTime = value; }

    // The tutorial.
    bool getIsFinishTutorial() const { return login_.isFinishTutorial; }
    void setIsFinishTutorial(bool value) { login_.isFinishTutorial = value; }
    int getFinishTutorialGroupID() const { return login_.finishTutorialGroupID; }
    void setFinishTutorialGroupID(int value) { login_.finishTutorialGroupID = value; }
    int getFinishTutorialGroupSubID() const { return login_.finishTutorialGroupSubID; }
    void setFinishTutorialGroupSubID(int value) { login_.finishTutorialGroupSubID = value; }
    int getLoginTutorialGroupID() const { return login_.loginTutorialGroupID; }
    void setLoginTutorialGroupID(int value) { login_.loginTutorialGroupID = value; }
    int getNFTutorialMask() const { return login_.nfTutorialMask; }
    void setNFTutorialMask(int value) { login_.nfTutorialMask = value; }
    bool getGuideLock() const { return login_.guideLock; }
    void setGuideLock(bool value) { login_.guideLock = value; }
    bool getGuideMapMoveLock() const { return login_.guideMapMoveLock; }
    void setGuideMapMoveLock(bool value) { login_.guideMapMoveLock = value; }
    int getOneFirstCollectGas() const { return login_.oneFirstCollectGas; }
    void setOneFirstCollectGas(int value) { login_.oneFirstCollectGas = value; }
    int getTwoFirstCollectGas() const { return login_.twoFirstCollectGas; }
    void setTwoFirstCollectGas(int value) { login_.twoFirstCollectGas = value; }
    float getFirstPosition() const { return login_.firstPosition; }
    void setFirstPosition(float value) { login_.firstPosition = value; }
    float getTwoPosition() const { return login_.twoPosition; }
    void setTwoPosition(float value) { login_.twoPosition = value; }

    // What the screens tell each other.
    bool getIsOpenShop() const { return login_.isOpenShop; }
    void setIsOpenShop(bool value) { login_.isOpenShop = value; }
    int getIsUpdateResource() const { return login_.isUpdateResource; }
    void setIsUpdateResource(int value) { login_.isUpdateResource = value; }
    bool getIsActivityNotice() const { return login_.isActivityNotice; }
    void setIsActivityNotice(bool value) { login_.isActivityNotice = value; }
    bool getIsHaveLoginReward() const { return kept_.isHaveLoginReward; }
    void setIsHaveLoginReward(bool value) { kept_.isHaveLoginReward = value; }
    bool getIsReceiveData() const { return login_.isReceiveData; }
    void setIsReceiveData(bool value) { login_.isReceiveData = value; }
    bool getIsRefreshWorker() const { return login_.isRefreshWorker; }
    void setIsRefreshWorker(bool value) { login_.isRefreshWorker = value; }
    bool getIsGetAward() const { return login_.isGetAward; }
    void setIsGetAward(bool value) { login_.isGetAward = value; }
    bool getIsRecharge() const { return login_.isRecharge; }
    void setIsRecharge(bool value) { login_.isRecharge = value; }
    bool getSendMsgLock() const { return login_.sendMsgLock; }
    void setSendMsgLock(bool value) { login_.sendMsgLock = value; }
    bool getIsOwnBaseCenter() const { return login_.isOwnBaseCenter; }
    void setIsOwnBaseCenter(bool value) { login_.isOwnBaseCenter = value; }
    bool getSkipVideo() const { return login_.skipVideo; }
    void setSkipVideo(bool value) { login_.skipVideo = value; }
    bool getIsLoginLayer() const { return login_.isLoginLayer; }
    void setIsLoginLayer(bool value) { login_.isLoginLayer = value; }
    int getReceiveCommentReward() const { return kept_.receiveCommentReward; }
    void setReceiveCommentReward(int value) { kept_.receiveCommentReward = value; }

    // Countdowns announced by the server.
    int64_t getResourceLeftTime() const { return login_.resourceLeftTime; }
    void setResourceLeftTime(int64_t value) { login_.resourceLeftTime = value; }
    int64_t getDifferentTime() const { return login_.differentTime; }
    void setDifferentTime(int64_t value) { login_.differentTime = value; }
    int64_t getNowStopTime() const { return login_.nowStopTime; }
    void setNowStopTime(int64_t value) { login_.nowStopTime = value; }
    int64_t getMaintainLeftTime() const { return login_.maintainLeftTime; }
    void setMaintainLeftTime(int64_t value) { login_.maintainLeftTime = value; }

    // The application.
    int getLanguageAllType() const { return login_.languageAllType; }
    void setLanguageAllType(int value) { login_.languageAllType = value; }
    const std::string& getAppURL() const { return kept_.appURL; }
    void setAppURL(std::string value) { kept_.appURL = std::move(value); }
    const std::string& getAppID() const { return kept_.appID; }
    void setAppID(std::string value) { kept_.appID = std::move(value); }
    const std::string& getAppRateURL() const { return kept_.appRateURL; }
    void setAppRateURL(std::string value) { kept_.appRateURL = std::move(value); }
    const std::string& getPurchaseInfo() const { return login_.purchaseInfo; }
    void setPurchaseInfo(std::string value) { login_.purchaseInfo = std::move(value); }

    // Totals are always derived, so their setters do nothing.
    int64_t getCrystalTotalNum() const { return login_.crystalUserNum + login_.crystalStoreNum; }
    void setCrystalTotalNum(int64_t /*total*/) {}
    int64_t getGasTotalNum() const { return login_.gasUserNum + login_.gasStoreNum; }
    void setGasTotalNum(int64_t /*total*/) {}

    // Arithmetic ignores a negative amount. Adding knows no capacity; subtracting stops at 0.
    void addCrystalUser(int64_t amount) { addAndLog(login_.crystalUserNum, amount); }
    void subCrystalUser(int64_t amount) { subtract(login_.crystalUserNum, amount); }
    void addCrystalStore(int64_t amount) { add(login_.crystalStoreNum, amount); }
    void subCrystalStore(int64_t amount) { subtract(login_.crystalStoreNum, amount); }
    void addMaxTotalCrystal(int64_t amount) { addAndLog(login_.maxCrystalNum, amount); }
    void addGasUser(int64_t amount) { addAndLog(login_.gasUserNum, amount); }
    void subGasUser(int64_t amount) { subtract(login_.gasUserNum, amount); }
    void addGasStore(int64_t amount) { add(login_.gasStoreNum, amount); }
    void subGasStore(int64_t amount) { subtract(login_.gasStoreNum, amount); }
    void addMaxTotalGas(int64_t amount) { addAndLog(login_.maxGasNum, amount); }
    void addMaxEnergy(int64_t amount) { add(login_.maxEnergyNum, amount); }
    void addStar(int64_t amount) { add(login_.starNum, amount); }
    void subStar(int64_t amount) { subtract(login_.starNum, amount); }
    void addPerson(int amount) { add(login_.personNum, amount); }
    void subPerson(int amount) { subtract(login_.personNum, amount); }
    void addMaxPerson(int amount) { add(login_.maxPersonNum, amount); }
    void subMaxPerson(int amount) { subtract(login_.maxPersonNum, amount); }
    void addBuildingEnergy(int amount) { add(login_.buildingEnergy, amount); }
    void subBuildingEnergy(int amount) { subtract(login_.buildingEnergy, amount); }
    void addWorkerNum(int amount) { add(login_.workerNum, amount); }
    void subWorkerNum(int amount) { subtract(login_.workerNum, amount); }
    void addCrystalYieldNumber(int amount) { add(login_.yieldCrystalNumber, amount); }
    void subCrystalYieldNumber(int amount) { subtract(login_.yieldCrystalNumber, amount); }
    void addGasYieldNumber(int amount) { add(login_.yieldGasNumber, amount); }
    void subGasYieldNumber(int amount) { subtract(login_.yieldGasNumber, amount); }
    void addEnergyRecoverNumber(int amount) { add(login_.energyRecoverNumber, amount); }

    /// Takes the offset between the clocks from the server time just stored.
    static void setTimeDifference();
    /// The server's clock now, in seconds.
    int64_t getServerSeconds() const;
    /// The wall clock in milliseconds, as text; serves as a bill number.
    static std::string getCurrentTimeString();

    std::vector<ServerInfo>& getServerList() { return servers_; }

    /// Appends the default deployment: nine troops of each of twelve kinds.
    void addTroop();
    /// Null, after a failed assertion, for an index outside the deployment.
    TroopStruct* getTroopsWithIdx(int index);
    const std::vector<TroopInfo>& getTroops() const { return troops_; }
    std::vector<TroopInfo> getTroops(int troopType) const;

    void addLanderBuildDown(const AnimationPosition& place) { landerDown_.push_back(place); }
    void addLanderBuildUp(const AnimationPosition& place) { landerUp_.push_back(place); }
    const std::vector<AnimationPosition>& getLanderDownVector() const { return landerDown_; }
    const std::vector<AnimationPosition>& getLanderUpVector() const { return landerUp_; }
    void clearLanderVector();

    // The device.
    const std::string& getDeviceUUID() const { return deviceUUID_; }
    void setDeviceUUID(std::string value) { deviceUUID_ = std::move(value); }
    /// Takes the device UUID from the device, or from the packaged list of test accounts.
    void readDeviceInfo();
    /// The test account that replaces the device UUID, if "account.txt" names one.
    static std::optional<std::string> readAccountConfig();
    static std::string getAppVersion();
    const std::string& getFullAppURL() const { return kept_.appURL; }

    // The account file, "AF".
    /// False, changing nothing, when there is none or nothing in it can be trusted. The stored device UUID replaces the
    /// device's, unless the file is damaged. A damaged file leaves an account that this run logged in with as it is.
    bool readAccount();
    /// Clears the unreadable mark once the file is written.
    bool writeAccount();
    /// Whether the last read found an account that it could not take: the player is asked before a guest login takes
    /// its place.
    bool hasUnreadableAccount() const { return accountUnreadable_; }
    /// The player chose to go on without the saved account.
    void forgetUnreadableAccount() { accountUnreadable_ = false; }
    static AccountInfo getAccountInfo(const std::string& stored) { return AccountInfo::decode(stored); }
    static std::optional<std::string> getAccountData(const AccountInfo& account) { return account.encode(); }

    // The sound switches of GlobalUtils, in "game_setting.txt".
    /// False, with both switches on, when the file is missing or malformed.
    static bool readSettingInfo();
    static bool writeSettingInfo();

    // Purchases that the server has not confirmed yet, in "PI". The file is read before the list first changes, so that
    // saving never drops what an earlier run left pending.
    const std::vector<std::string>& getPurchaseList() const { return purchases_; }
    void addPurchase(const std::string& entry);
    bool addPurchaseAndSave(const std::string& entry);
    /// Removes the first equal entry.
    void removePurchase(const std::string& entry);
    bool removePurchaseAndSave(const std::string& entry);
    /// Empties the list and the file.
    bool removeAll();
    /// Replaces the list with the file's; false when the file is missing or empty.
    bool readPurchaseInfo();
    bool writePurchaseInfo();
    /// These treat "PI" as one plain text, the PurchaseInfo.
    bool readIAPInfo();
    bool writeIAPInfo() const { return writeIAPInfo(login_.purchaseInfo); }
    static bool writeIAPInfo(const std::string& purchase);

private:
    template <class Number>
    static void add(Number& field, Number amount) {
        if (amount > 0 && __builtin_add_overflow(field, amount, &field)) field = std::numeric_limits<Number>::max();
    }
    template <class Number>
    static void subtract(Number& field, Number amount) {
        const Number taken = std::max<Number>(amount, 0);
        field = field > taken ? field - taken : 0;
    }
    static void addAndLog(int64_t& field, int64_t amount);
    void loadPurchasesOnce();

    UserLoginState login_;
    UserLastingState kept_;
    std::string deviceUUID_ = "undefine";
    std::vector<ServerInfo> servers_;
    std::vector<TroopStruct> deployment_;
    std::vector<TroopInfo> troops_;
    std::vector<AnimationPosition> landerDown_;
    std::vector<AnimationPosition> landerUp_;
    std::vector<std::string> purchases_;
    bool purchasesLoaded_ = false;
    bool accountUnreadable_ = false;
};
