#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/record/LegionRecords.h"

namespace VQNet {
class GCAllLegionTemplatesData;
class GCShowLegionApplysData;
}  // namespace VQNet

/// Everything about legions: the lists being browsed, the legion being viewed, its applications, tasks and
/// technologies, and the templates that the server sends at login. Lookups give null when they find nothing.
class LegionData {
public:
    static constexpr int kFirstPosition = 1;
    static constexpr int kLastPosition = 5;

    int getCreateLevelLimit() const { return createLevelLimit_; }
    void setCreateLevelLimit(int value) { createLevelLimit_ = value; }
    int getCostMoney() const { return costMoney_; }
    void setCostMoney(int value) { costMoney_ = value; }
    int getLegionTotalNum() const { return legionTotal_; }
    void setLegionTotalNum(int value) { legionTotal_ = value; }
    const std::vector<LegionInfoMessage>& getLegionMsgVector() const { return listed_; }
    void setLegionMsgVector(std::vector<LegionInfoMessage> value) { listed_ = std::move(value); }
    const std::vector<ViewLegionMessage>& getViewLegionMsg() const { return viewed_; }
    void setViewLegionMsg(std::vector<ViewLegionMessage> value) { viewed_ = std::move(value); }

    // Templates. The server numbers them densely, so a key above their count names none.
    void setLegionTemplatesData(const VQNet::GCAllLegionTemplatesData& push);
    void createLegionLevelTemplateData(const VQNet::LegionLevelTemplateData& wire);
    void createLegionPositionTemplateData(const VQNet::LegionPositionTemplateData& wire);
    void createLegionContributeTemplateData(const VQNet::LegionContributeTemplateData& wire);
    void createLegionGiftTemplateData(const VQNet::LegionGiftTemplateData& wire);
    void createLegionTechnologyData(const VQNet::LegionTechnologyTemplateData& wire);
    void removeAllTemplateData();
    const LegionLevelTemplateData* getLevelTemplate(int level) const;
    const LegionPositionTemplateData* getPositionTemplate(int position) const;
    const LegionGiftTemplateData* getGiftTemplate(int commanderLevel) const;
    const LegionTechnologyTemplateData* getTechnologhTemplate(int templateId) const;
    const LegionTechnologyTemplateData* getTechnologhTemplate(int type, int level) const;
    /// A template serves the player levels above its own, up to the next template's; the last one serves none.
    const LegionContributeTemplateData* getContributeTemplate(int playerLevel) const;
    int getPopulationMaxWithLevel(int level) const;
    int getNeedContributeWithLevel(int commanderLevel) const;

    // The pages loaded so far, and the search results.
    /// These are other players' legions, so the own technologies stay as they are.
    void addLegionInfoMessage(const VQNet::LegionInfoData& wire, bool isSearch);
    void clearItemVector() { listed_.clear(); }
    void clearSearchVector() { found_.clear(); }
    const std::vector<LegionInfoMessage>& getItemVector() const { return listed_; }
    const std::vector<LegionInfoMessage>& getSearchLegionVector() const { return found_; }

    // The viewed legion, which is normally the player's own.
    /// Both also bring the own technologies to that legion's levels.
    LegionInfoMessage createLegionInfoMessage(const VQNet::LegionInfoData& wire);
    ViewLegionMessage createViewLegionInfoMessage(const VQNet::GCViewLegionData& wire);
    void addViewLegionInfoMessage(const VQNet::GCViewLegionData& wire);
    void clearViewVector() { viewed_.clear(); }
    std::vector<ViewLegionMessage>& getItemViewVector() { return viewed_; }
    /// An empty record when no legion is viewed.
    LegionInfoMessage getMyLegionInfo() const;
    /// The member of that name; the player when the name is empty.
    LegionMemberInfoData* getSelfLegionData(const std::string& name = {});
    /// How many members hold each position.
    std::map<int, int> getPositionPeopleNum() const;
    void updataSelfPosition(int position);
    void updateMemberPosition(int64_t humanUUID, int position);
    void removeMemberInfoData(int64_t humanUUID);

    // The own legion's level of each technology type.
    /// Enters each type that is missing, at level 0.
    void initSelfTechnologyData();
    /// Changes only a type that has been entered. Null changes nothing.
    void updateTechnologyData(const LegionTechnologyTemplateData* reached);
    void removeTechnologyData() { ownTechnologies_.clear(); }
    const std::map<int, LegionTechnologyTemplateData>& getLegionTechnologyData() const { return ownTechnologies_; }

    // Applications.
    void setLegionApplyData(const VQNet::GCShowLegionApplysData& reply);
    void removeApplyDataWithIdx(int index);
    void removeAllApplyData() { applications_.clear(); }
    const std::vector<LegionApplyData>& getLegionApplyData() const { return applications_; }

    // Tasks, by their position on the board.
    /// Adds the tasks of any reply that has `legionTasks`; a position already taken keeps its task.
    template <class Reply>
    void setLegionTaskData(const Reply& reply) {
        for (const auto& task : reply.legiontasks()) createLegionTaskData(task);
    }
    void createLegionTaskData(const VQNet::LegionTaskData& wire);
    void removeLegionTaskData() { tasks_.clear(); }
    const std::map<int, LegionTaskData>& getLegionTaskDatas() const { return tasks_; }
    LegionTaskData* getTaskDataWithPosition(int position);
    bool isCanRefreshTaskData() const;
    bool isTaskAllComplete() const;
    bool isTaskUnderWay() const;

    /// Empties the applications, the templates and the three lists of legions.
    void removeAllLegionData();

private:
    void adoptTechnologies(const LegionInfoMessage& legion);
    bool hasTaskInState(int state) const;

    std::vector<LegionInfoMessage> listed_;
    std::vector<LegionInfoMessage> found_;
    std::vector<ViewLegionMessage> viewed_;  ///< at most one
    int legionTotal_ = 0;
    int createLevelLimit_ = 0;
    int costMoney_ = 0;
    std::map<int, LegionLevelTemplateData> levelTemplates_;
    std::map<int, LegionPositionTemplateData> positionTemplates_;
    std::map<int, LegionContributeTemplateData> contributeTemplates_;
    std::map<int, LegionGiftTemplateData> giftTemplates_;
    std::map<int, LegionTechnologyTemplateData> technologyTemplates_;
    std::map<int, LegionTechnologyTemplateData> ownTechnologies_;
    std::vector<LegionApplyData> applications_;
    std::map<int, LegionTaskData> tasks_;
};
