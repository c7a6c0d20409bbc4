/*
 * Builds, hands out and empties the one store that reply handlers and screens share, and keeps the
 * bullet table and the production countdown. shareInstance creates the object on first use and
 * loads its tables; releaseInstance destroys it, so the next call starts over. Chat and bullets
 * are created only when needed, and the code here tests them for null first. clearAllData empties
 * stores in place, so the object itself survives a change of login.
 */
#include "data/game/GameData.h"

#include "data/game/AchievementData.h"
#include "data/game/BuildingData.h"
#include "data/game/ChatData.h"
#include "data/game/DailyTaskData.h"
#include "data/game/FightData.h"
#include "data/game/HumanData.h"
#include "data/game/ItemData.h"
#include "data/game/LegionData.h"
#include "data/game/MailData.h"
#include "data/game/NoticeData.h"
#include "data/game/PlayerData.h"
#include "data/game/RankingData.h"
#include "data/game/ReciveListData.h"
#include "data/game/StageData.h"
#include "data/game/StoreData.h"
#include "data/game/WantedData.h"
#include "data/table/BulletData.h"
#include "engine/core/Clock.h"
#include "net/data/Troops.pb.h"
#include "tutorial/TutorialController.h"

namespace {

std::unique_ptr<GameData>& instance() {
    static std::unique_ptr<GameData> store;
    return store;
}

}  // namespace

// The reward items, the chat, the last building and the bullets are not made here and start null.
GameData::GameData()
    : player_(std::make_unique<PlayerData>()),
      ownProperties_(std::make_unique<HumanData>()),
      viewedProperties_(std::make_unique<HumanData>()),
      commanderProperties_(std::make_unique<HumanData>()),
      bag_(std::make_unique<ItemData>()),
      viewedItems_(std::make_unique<ItemData>()),
      templateItems_(std::make_unique<ItemData>()),
      mail_(std::make_unique<MailData>()),
      receivers_(std::make_unique<ReciveListData>()),
      rankings_(std::make_unique<RankingData>()),
      legion_(std::make_unique<LegionData>()),
      stages_(std::make_unique<StageData>()),
      store_(std::make_unique<StoreData>()),
      achievements_(std::make_unique<AchievementData>()),
      fight_(std::make_unique<FightData>()),
      wanted_(std::make_unique<WantedData>()),
      notices_(std::make_unique<NoticeData>()),
      dailyTasks_(std::make_unique<DailyTaskData>()) {}

// Defaulted here because the header only forward declares the stores, and unique_ptr needs the
// complete type to delete one.
GameData::~GameData() = default;

GameData* GameData::shareInstance() {
    if (!instance()) {
        instance() = std::make_unique<GameData>();
        // The pointer is stored before the tables are read, so a shareInstance call made during
        // the reading gets this object instead of building another.
        instance()->readAllPlayerData();
        instance()->readProperty(JsonDataType::Store);
    }
    return instance().get();
}

void GameData::releaseInstance() {
    instance().reset();
}

void GameData::clearAllData() {
    clearOwnBuildingData();
    clearOwnAllResourceInfo();
    clearOwnAllRemainInfo();
    player_->clearLoginData();
    bag_->clearLoginData();
    // Tested directly, since getChatData would create a store just to empty it.
    if (chat_) chat_->clearAllDeque();
    store_->clearStoreBuildingVector();
    store_->clearStoreResourceVector();
    legion_->removeAllLegionData();
    mail_->clearAllMessage();
    clearRankData();
    *ownProperties_ = {};
    *viewedProperties_ = {};
    *commanderProperties_ = {};
    TutorialController::shareInstance()->setIsOpened(false);
    stages_->setCurStageType(StageType::HomeBase);
}

ChatData* GameData::getChatData() {
    if (!chat_) chat_ = std::make_unique<ChatData>();
    return chat_.get();
}

void GameData::releaseWantedData() {
    // Only the constructor makes this store, so it stays null until the instance is rebuilt.
    wanted_.reset();
}

void GameData::readBulletData() {
    if (!bullets_) bullets_ = std::make_unique<BulletData>();
    bullets_->readData();
}

void GameData::setBulletData(const VQNet::GCAllBulletData& push) {
    // This also ignores a second push: the first source to fill the table keeps it.
    if (bullets_) return;
    bullets_ = std::make_unique<BulletData>();
    for (const auto& bullet : push.bullet()) {
        bullets_->updateBulletData(bullet);
        bullets_->putBulletToVector();
        bullets_->putBulletToMap();
    }
}

const BulletDataItem* GameData::getBulletData(int id) {
    if (!bullets_) readBulletData();
    return bullets_->getBulletItem(id);
}

void GameData::recordAllSoldierMakeTime(int seconds) {
    productionTime_ = {engine::nowMs(), seconds};
}

int GameData::getAllSoldierMakeTime() const {
    if (!productionTime_) return -1;
    // Dividing as double keeps the fraction until the final cast, which cuts toward zero. With 10
    // seconds noted, 2500 ms later gives 7.5 and returns 7; 10400 ms later gives -0.4 and returns
    // 0.
    const double elapsedSeconds = static_cast<double>(engine::nowMs() - productionTime_->notedAtMs) / 1000;
    return static_cast<int>(productionTime_->seconds - elapsedSeconds);
}
