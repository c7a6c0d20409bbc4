/*
 * Moves panel replies into the chat, mail, legion, ranking, stage and achievement stores and the
 * settings, and lets screens read them back by reference. Setters come in two kinds: some empty
 * their list first, so the reply becomes the whole content, while mail, legion pages and rankings
 * add to what is there. For the adding kind, a fresh start needs a separate clear, such as
 * clearRankData or the one in clearAllData.
 */
#include "data/game/AchievementData.h"
#include "data/game/ChatData.h"
#include "data/game/GameData.h"
#include "data/game/LegionData.h"
#include "data/game/MailData.h"
#include "data/game/RankingData.h"
#include "data/game/ReciveListData.h"
#include "data/game/StageData.h"
#include "net/data/Achievement.pb.h"
#include "net/data/Chat.pb.h"
#include "net/data/Legion.pb.h"
#include "net/data/Mail.pb.h"
#include "net/data/Ranking.pb.h"
#include "net/data/Set.pb.h"
#include "net/data/Stage.pb.h"

void GameData::setChatData(const VQNet::GCOpenChatPanelData& push) {
    // Creates the store if need be, so from here on addChatMessageToChatData keeps single lines.
    // Emptying it first stops a reopened panel from showing its lines twice.
    ChatData* chat = getChatData();
    chat->clearAllDeque();
    for (const auto& line : push.armymsginfo()) chat->addArmyMsgInfo(line.chatmsgdata());
    for (const auto& line : push.wordmsginfo()) chat->addWorldMsgInfo(line.chatmsgdata());
    chat->setChatLegionInfo(push);
}

void GameData::addChatMessageToChatData(const VQNet::GCChatMsgData& line) {
    if (chat_) chat_->addChatMessageInfo(line);
}

void GameData::setMailData(const VQNet::GCOpenMailPannelData& reply) {
    // Nothing is cleared here, so handling the same reply twice passes its mails to the store
    // twice.
    for (const auto& mail : reply.mails()) mail_->addMailMessageInfo(mail);
}

void GameData::setReciveListData(const VQNet::GCClickMailButtonData& reply) {
    receivers_->clearVector();
    for (const auto& receiver : reply.recivelist()) receivers_->addReciveMessageInfo(receiver);
}

const std::vector<ReciveMessage>& GameData::getReciveListData() const {
    return receivers_->getItemVector();
}

void GameData::setLegionData(const VQNet::GCShowLegionsData& reply) {
    // The total is overwritten by each page while the legions pile up, so it can be larger than
    // the number listed so far.
    legion_->setLegionTotalNum(reply.total());
    for (const auto& legion : reply.legioninfodata()) legion_->addLegionInfoMessage(legion, /*isSearch=*/false);
}

void GameData::setSearchLegionData(const VQNet::GCSearchLegionsData& reply) {
    // A search starts afresh, unlike the paged list, and leaves that list alone.
    legion_->clearSearchVector();
    for (const auto& legion : reply.legioninfodata()) legion_->addLegionInfoMessage(legion, /*isSearch=*/true);
}

void GameData::setViewLegionData(const VQNet::GCViewLegionData& reply) {
    legion_->clearViewVector();
    legion_->addViewLegionInfoMessage(reply);
}

const std::vector<LegionInfoMessage>& GameData::getLegionInfoData(bool isSearch) const {
    // Both lists live in the same store, so the flag must match the setter whose reply is being
    // shown.
    return isSearch ? legion_->getSearchLegionVector() : legion_->getItemVector();
}

const std::vector<ViewLegionMessage>& GameData::getViewLegionInfoData() const {
    return legion_->getViewLegionMsg();
}

void GameData::setRankingData(const VQNet::GCOpenRankingPannelData& reply) {
    for (const auto& row : reply.leveranking()) rankings_->addLevelRankingMessageInfo(row);
    for (const auto& row : reply.armyranking()) {
        rankings_->addArmyRankingMessageInfo(row);
        // The reply's own uuid names the player's row, which is stored a second time for
        // getMyArmyRankingData. When no army row matches, the row noted earlier stays.
        if (row.uuid() == reply.uuid()) rankings_->addMyArmyRankingMessageInfo(row);
    }
    for (const auto& row : reply.reputation()) rankings_->addReputationRankingMessageInfo(row);
}

void GameData::clearRankData() {
    // Call this before asking for rankings anew, since setRankingData only adds rows.
    rankings_->clearAllRankData();
}

const std::vector<LevelRankingMessage>& GameData::getLevelRankingData() const {
    return rankings_->getLevelRankingVector();
}

const std::vector<ArmyRankingMessage>& GameData::getArmyRankingData() const {
    return rankings_->getArmyRankingVector();
}

const std::vector<ReputationMessage>& GameData::getReputationRankingData() const {
    return rankings_->getReputationVector();
}

const ArmyRankingMessage& GameData::getMyArmyRankingData() const {
    return rankings_->getMyArmyRankingMessage();
}

void GameData::setStageData(const VQNet::GCOpenStageMapData& reply) {
    // Needed because the reply carries the list to show; without it, reopening the map would add
    // the stages again.
    stages_->clearVector();
    for (const auto& stage : reply.stageinfodata()) stages_->addStageInfoMessage(stage);
}

const std::vector<StageInfoMessage>& GameData::getStageInfoData() const {
    return stages_->getItemVector();
}

void GameData::setAchievementData(const VQNet::GCOpenAchievementPannelData& reply) {
    achievements_->clearAchievement();
    for (const auto& achievement : reply.achievement()) achievements_->addAhievementInfoMsg(achievement);
}

const std::deque<AchievementInfoMessage>& GameData::getAchievementData() const {
    return achievements_->getAchievementInfoDeque();
}

void GameData::setSetData(const VQNet::GCOpenSetPanelData& reply) {
    // Filled by position, so the order here must follow that of the fields in SetData.
    settings_ = {reply.musicon(), reply.soundon(), reply.alternamecost(), reply.leftsuggestnum()};
}
