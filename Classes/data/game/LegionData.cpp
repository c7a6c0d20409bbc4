/*
 * Holds what the client knows about legions, filled from server messages and read through lookups.
 * Templates are stored in maps by key. The own technologies are working copies of technology
 * templates, one per type, which converting a viewed legion then brings to that legion's levels.
 * The order therefore matters: templates first, then initSelfTechnologyData, then the viewed
 * legion. Member lookups and edits work on the first viewed legion and have no effect when there
 * is none.
 */
#include "data/game/LegionData.h"

#include <utility>

#include "data/Lookup.h"
#include "data/game/UserData.h"
#include "data/record/Convert.h"
#include "net/data/Legion.pb.h"

namespace {

// Relies on keys that run without gaps from 1, or from 0 for technologies. With three templates
// keyed 1 to 3, key 3 is looked up and key 4 is turned away by the count alone. With keys 1, 2 and
// 10, key 10 would be turned away too, although the map has it.
template <class Template>
const Template* findTemplate(const std::map<int, Template>& templates, int key, int lowestKey) {
    // The count is unsigned and the key signed; std::cmp_greater compares their true values
    // without converting either.
    if (key < lowestKey || std::cmp_greater(key, templates.size())) return nullptr;
    return findValue(templates, key);
}

// Shared end of both position updates. A null member, meaning that the search found nobody, or a
// position outside 1 to 5 leaves everything as it was.
void appoint(LegionMemberInfoData* member, int position) {
    if (member && position >= LegionData::kFirstPosition && position <= LegionData::kLastPosition) {
        member->position = position;
    }
}

}  // namespace

// The limit and the cost are overwritten by a later push, but templates are added with emplace,
// which keeps the entry already stored under a key. Call removeAllTemplateData first if new
// templates are to replace old ones.
void LegionData::setLegionTemplatesData(const VQNet::GCAllLegionTemplatesData& push) {
    createLevelLimit_ = push.levellimit();
    costMoney_ = push.costmoney();
    for (const auto& wire : push.leveltemplates()) createLegionLevelTemplateData(wire);
    for (const auto& wire : push.positiontemplates()) createLegionPositionTemplateData(wire);
    for (const auto& wire : push.contributetemplates()) createLegionContributeTemplateData(wire);
    for (const auto& wire : push.gifttemplates()) createLegionGiftTemplateData(wire);
    for (const auto& wire : push.technologytemplates()) createLegionTechnologyData(wire);
}

void LegionData::createLegionLevelTemplateData(const VQNet::LegionLevelTemplateData& wire) {
    levelTemplates_.emplace(wire.level(), LegionLevelTemplateData::fromWire(wire));
}

void LegionData::createLegionPositionTemplateData(const VQNet::LegionPositionTemplateData& wire) {
    positionTemplates_.emplace(wire.position(), LegionPositionTemplateData::fromWire(wire));
}

void LegionData::createLegionContributeTemplateData(const VQNet::LegionContributeTemplateData& wire) {
    contributeTemplates_.emplace(wire.level(), LegionContributeTemplateData::fromWire(wire));
}

void LegionData::createLegionGiftTemplateData(const VQNet::LegionGiftTemplateData& wire) {
    giftTemplates_.emplace(wire.commanderlevel(), LegionGiftTemplateData::fromWire(wire));
}

void LegionData::createLegionTechnologyData(const VQNet::LegionTechnologyTemplateData& wire) {
    technologyTemplates_.emplace(wire.id(), LegionTechnologyTemplateData::fromWire(wire));
}

// Ends the life of the pointers that the template lookups handed out. The own technologies are
// copies, so they survive this.
void LegionData::removeAllTemplateData() {
    levelTemplates_.clear();
    positionTemplates_.clear();
    contributeTemplates_.clear();
    giftTemplates_.clear();
    technologyTemplates_.clear();
}

const LegionLevelTemplateData* LegionData::getLevelTemplate(int level) const {
    return findTemplate(levelTemplates_, level, 1);
}

const LegionPositionTemplateData* LegionData::getPositionTemplate(int position) const {
    return findTemplate(positionTemplates_, position, kFirstPosition);
}

const LegionGiftTemplateData* LegionData::getGiftTemplate(int commanderLevel) const {
    return findTemplate(giftTemplates_, commanderLevel, 1);
}

const LegionTechnologyTemplateData* LegionData::getTechnologhTemplate(int templateId) const {
    return findTemplate(technologyTemplates_, templateId, 0);
}

const LegionTechnologyTemplateData* LegionData::getTechnologhTemplate(int type, int level) const {
    // Binds by reference, so the returned address is that of the map's entry. A copy here would be
    // gone once the loop ended.
    for (const auto& [id, technology] : technologyTemplates_) {
        if (technology.type == type && technology.level == level) return &technology;
    }
    return nullptr;
}

const LegionContributeTemplateData* LegionData::getContributeTemplate(int playerLevel) const {
    // lower_bound finds the first key not below the player's level, and the entry before it is the
    // answer. With templates at 10, 20 and 30, levels 11 to 20 get template 10 and levels 21 to 30
    // get template 20. Level 10 finds the first entry, which has none before it, and level 31
    // finds the end; both give null, as does an empty map.
    const auto next = contributeTemplates_.lower_bound(playerLevel);
    if (playerLevel <= 0 || next == contributeTemplates_.begin() || next == contributeTemplates_.end()) return nullptr;
    return &std::prev(next)->second;
}

// An unknown level is answered from an empty record, so callers need no null check.
int LegionData::getPopulationMaxWithLevel(int level) const {
    return copyOrEmpty(getLevelTemplate(level)).population;
}

int LegionData::getNeedContributeWithLevel(int commanderLevel) const {
    return copyOrEmpty(getGiftTemplate(commanderLevel)).costContribution;
}

void LegionData::addLegionInfoMessage(const VQNet::LegionInfoData& wire, bool isSearch) {
    (isSearch ? found_ : listed_).push_back(LegionInfoMessage::fromWire(wire));
}

// Looks up the template ids that the legion has reached and passes them on. An unknown id becomes
// null, which updateTechnologyData ignores. Types that the legion doesn't list keep their present
// level, and if two ids share a type, the later one in the list stands.
void LegionData::adoptTechnologies(const LegionInfoMessage& legion) {
    for (const int templateId : legion.technologies) updateTechnologyData(findValue(technologyTemplates_, templateId));
}

LegionInfoMessage LegionData::createLegionInfoMessage(const VQNet::LegionInfoData& wire) {
    LegionInfoMessage legion = LegionInfoMessage::fromWire(wire);
    adoptTechnologies(legion);
    return legion;
}

ViewLegionMessage LegionData::createViewLegionInfoMessage(const VQNet::GCViewLegionData& wire) {
    ViewLegionMessage view = ViewLegionMessage::fromWire(wire);
    adoptTechnologies(view.legion);
    return view;
}

// Appends, while the member methods read only the front entry. Call clearViewVector before adding
// another legion, or the earlier one stays in use.
void LegionData::addViewLegionInfoMessage(const VQNet::GCViewLegionData& wire) {
    viewed_.push_back(createViewLegionInfoMessage(wire));
}

LegionInfoMessage LegionData::getMyLegionInfo() const {
    return viewed_.empty() ? LegionInfoMessage{} : viewed_.front().legion;
}

// The result points into the viewed legion's member list, so that callers can edit the member in
// place. Don't keep it across removeMemberInfoData or clearViewVector.
LegionMemberInfoData* LegionData::getSelfLegionData(const std::string& name) {
    if (viewed_.empty()) return nullptr;
    const std::string& wanted = name.empty() ? UserData::shareInstance()->getNickName() : name;
    return findFirst(viewed_.front().members, wanted, &LegionMemberInfoData::name);
}

std::map<int, int> LegionData::getPositionPeopleNum() const {
    std::map<int, int> holders;
    // Enters all five positions at 0, so that callers also find the vacant ones. Members at 1, 5
    // and 5 give 1:1, 2:0, 3:0, 4:0 and 5:2.
    for (int position = kFirstPosition; position <= kLastPosition; ++position) holders[position] = 0;
    if (viewed_.empty()) return holders;
    for (const LegionMemberInfoData& member : viewed_.front().members) {
        // A position outside the range has no entry, so such a member is left out of the count and
        // adds no key.
        if (int* count = findValue(holders, member.position)) ++*count;
    }
    return holders;
}

void LegionData::updataSelfPosition(int position) {
    appoint(getSelfLegionData(), position);
}

void LegionData::updateMemberPosition(int64_t humanUUID, int position) {
    if (viewed_.empty()) return;
    appoint(findFirst(viewed_.front().members, humanUUID, &LegionMemberInfoData::humanUUID), position);
}

void LegionData::removeMemberInfoData(int64_t humanUUID) {
    if (!viewed_.empty()) eraseFirst(viewed_.front().members, humanUUID, &LegionMemberInfoData::humanUUID);
}

void LegionData::initSelfTechnologyData() {
    for (const auto& [id, technology] : technologyTemplates_) {
        // The key is the type, not the template id. Templates come in id order, so the lowest id
        // of a type supplies the copy and later ones of that type are not inserted.
        const auto [own, isNew] = ownTechnologies_.emplace(technology.type, technology);
        // Only a new entry is set to 0; running this again keeps the levels already reached.
        if (isNew) own->second.level = 0;
    }
}

// Copies the fields listed below into the own entry of the same type; its other fields stay as
// initSelfTechnologyData entered them.
void LegionData::updateTechnologyData(const LegionTechnologyTemplateData* reached) {
    LegionTechnologyTemplateData* own = reached ? findValue(ownTechnologies_, reached->type) : nullptr;
    if (!own) return;
    own->id = reached->id;
    own->level = reached->level;
    own->levelLimit = reached->levelLimit;
    own->cost = reached->cost;
    own->atkAdd = reached->atkAdd;
    own->hpAdd = reached->hpAdd;
}

void LegionData::setLegionApplyData(const VQNet::GCShowLegionApplysData& reply) {
    applications_ = allFromWire<LegionApplyData>(reply.legionapplydata());
}

void LegionData::removeApplyDataWithIdx(int index) {
    // std::ssize is signed, so the comparison is made between signed values. Later applications
    // move down by one, which makes indexes held by a caller out of date.
    if (index >= 0 && index < std::ssize(applications_)) applications_.erase(applications_.begin() + index);
}

void LegionData::createLegionTaskData(const VQNet::LegionTaskData& wire) {
    tasks_.emplace(wire.position(), LegionTaskData::fromWire(wire));
}

LegionTaskData* LegionData::getTaskDataWithPosition(int position) {
    return findValue(tasks_, position);
}

bool LegionData::hasTaskInState(int state) const {
    return std::ranges::any_of(tasks_, [state](const auto& task) { return task.second.state == state; });
}

bool LegionData::isCanRefreshTaskData() const {
    return hasTaskInState(LegionTaskState::NotStarted);
}

bool LegionData::isTaskUnderWay() const {
    return hasTaskInState(LegionTaskState::Running);
}

// Counts states beyond Done as complete as well, unlike the exact match in hasTaskInState. It is
// also true when there are no tasks.
bool LegionData::isTaskAllComplete() const {
    return std::ranges::all_of(tasks_, [](const auto& task) { return task.second.state >= LegionTaskState::Done; });
}

void LegionData::removeAllLegionData() {
    removeAllApplyData();
    removeAllTemplateData();
    clearItemVector();
    clearSearchVector();
    clearViewVector();
}
