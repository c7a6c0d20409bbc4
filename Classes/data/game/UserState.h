#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"

/// The values of the language setting.
enum LanguageType : int { kChinese = 0, kEnglish = 1 };

/// The fields of UserData that every logout and lost connection returns to these values.
struct UserLoginState {
    // The account.
    std::string deviceID;  ///< unused by the login, which sends the device UUID
    std::string ppLoginKey;
    std::string analyticsChannelID = "GOOGLEPLAY_STORE";
    uint32_t level = 0;
    uint32_t prestigeID = 0;  ///< military rank id
    int prestigeNumber = 0;

    // The server.
    int serverState = 1;  ///< a SeverState
    int serverId = -1;
    int serverPlatform = 6;  ///< the store platform, for the server list
    bool isConnectNet = false;
    int64_t serverTime = 0;     ///< seconds, as of the login reply
    int64_t timeDifferent = 0;  ///< server clock minus local clock, in seconds

    // Resources.
    int64_t crystalUserNum = 0;  ///< held outside the storages
    int64_t crystalStoreNum = 0;
    int64_t maxCrystalNum = 0;
    int64_t gasUserNum = 0;  ///< held outside the storages
    int64_t gasStoreNum = 0;
    int64_t maxGasNum = 0;
    int64_t energyNum = 0;
    int64_t maxEnergyNum = 0;
    int64_t starNum = 0;
    int yieldCrystalNumber = 0;   ///< an hour
    int yieldGasNumber = 0;       ///< an hour
    int energyRecoverNumber = 0;  ///< an hour
    int buildingEnergy = 0;       ///< consumed by the buildings
    int protectGasNumber = 0;
    int protectCrystalNumber = 0;
    float protectPercent = 0;
    bool haveProtectiveHouse = false;

    // The base and its people.
    int userBaseCenterLevel = 0;
    int maxPersonNum = 0;
    int personNum = 0;  ///< population in use
    int workerNum = 0;  ///< idle builders
    int allWorkerNumber = 0;
    int landerNumber = 0;
    int buildingNumber = 0;  ///< how many may still be built
    int radarEnergyState = 0;

    // The building whose upgrade panel came last.
    int64_t currentCrystal = 0;
    int64_t nextCrystal = 0;
    int64_t currentGas = 0;
    int currentPerson = 0;
    int currentEnergy = 0;
    int nextEnergy = 0;
    int upgradeAddGasYield = 0;
    int upgradeAddCrystalYield = 0;
    int upgradeAddEnergyRecover = 0;

    // Battles.
    int64_t attackPlayerUUID = 0;
    int attackMapID = 0;
    bool isSendSoldier = true;
    bool isWantedUnlock = false;
    int wantedChallengeTime = 0;  ///< bounty challenges used

    // The tutorial.
    bool isFinishTutorial = true;
    int finishTutorialGroupID = -1;
    int finishTutorialGroupSubID = -1;
    int loginTutorialGroupID = -1;
    int nfTutorialMask = 0;  ///< finished optional guides
    bool guideLock = false;
    bool guideMapMoveLock = false;
    int oneFirstCollectGas = 1;
    int twoFirstCollectGas = 1;
    float firstPosition = 0;
    float twoPosition = 0;

    // What the screens tell each other.
    bool isOpenShop = false;
    int isUpdateResource = 1;
    bool isActivityNotice = false;
    bool isReceiveData = true;  ///< no finished production is awaiting its reply
    bool isRefreshWorker = false;
    bool isGetAward = false;
    bool isRecharge = false;
    bool sendMsgLock = false;
    bool isOwnBaseCenter = false;  ///< the own base is the one shown
    bool skipVideo = false;
    bool isLoginLayer = false;

    // Countdowns announced by the server.
    int64_t resourceLeftTime = 0;
    int64_t differentTime = 0;  ///< local time at which resourceLeftTime arrived
    int64_t nowStopTime = 0;    ///< local time at which maintainLeftTime arrived
    int64_t maintainLeftTime = 0;

    // The application.
    int languageAllType = 1;   ///< 1 English, 0 Chinese
    std::string purchaseInfo;  ///< the purchase being verified
};

/// The fields of UserData that outlast a lost connection.
struct UserLastingState {
    uint32_t userID = 0;
    std::string userName;
    std::string userPwd;  ///< in memory only; the account file holds it sealed
    std::string nickName;
    std::string deviceTokenId;
    std::string serverIP;
    int serverPort = 0;
    std::string serverName;
    int64_t remainPerson = 0;
    int64_t nextGas = 0;
    int nextPerson = 0;
    int upgradeAddEnergy = 0;
    engine::Vec2 disappearPosition;  ///< where a unit left the map
    bool isHaveLoginReward = false;
    int receiveCommentReward = 0;  ///< state of the reward for rating the game
    std::string appURL;
    std::string appID;
    std::string appRateURL;
};
