// The information, upgrade and builder panels of a building, each answered in the reply class of the building's kind.
#include <algorithm>
#include <map>
#include <memory>

#include "balance/Catalog.h"
#include "balance/Texts.h"
#include "net/data/Building.pb.h"
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Base.h"
#include "server/services/Panels.h"
#include "server/services/Workers.h"

namespace standin {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using Record = VQNet::CommonBuildingDetailInfoData;

/// The reply ids of a kind's information, upgrade and builder panels.
struct PanelReplies {
    // sendPanel is handed a pointer to one of these three members. It serves both to look up the
    // reply id and to tell which panel was asked for, and so which lists to add.
    MessageId information;
    MessageId upgrade;
    MessageId builders;
};

// Built once, on the first call, and shared from then on. A kind without a row here is refused by
// sendPanel, so a new kind of building needs one, and each id in it must also be a reply in the
// message table, where replyOf looks up its class.
const std::map<BuildingType, PanelReplies>& panelReplies() {
    using Id = MessageId;
    static const std::map<BuildingType, PanelReplies> replies{
        {balance::BASE_CENTER,
         {Id::OpenBaseCenterPanel, Id::OpenUpgradeBaseCenterPanel, Id::OpenSpeedUpUpgradeBaseCenterPanel}},
        {balance::SPACE_STATION,
         {Id::OpenSpaceStationPanel, Id::OpenUpgradeSpaceStationPanel, Id::OpenSpeedUpUpgradeSpaceStationPanel}},
        {balance::ENERGY_STATION,
         {Id::OpenEnergyStationPanel, Id::OpenUpgradeEnergyStationPanel, Id::OpenSpeedUpUpgradeEnergyStationPanel}},
        {balance::CRYSTAL_STORAGE,
         {Id::OpenCrystalWareHousePanel, Id::OpenUpgradeCrystalWareHousePanel,
          Id::OpenSpeedUpUpgradeCrystalWareHousePanel}},
        {balance::GAS_STORAGE,
         {Id::OpenGasStoragePanel, Id::OpenUpgradeGasStoragePanel, Id::OpenSpeedUpUpgradeGasStoragePanel}},
        {balance::CANNON, {Id::OpenCannonPanel, Id::OpenUpgradeCannonPanel, Id::OpenSpeedUpUpgradeCannonPanel}},
        {balance::BUNKER, {Id::OpenBunkerPanel, Id::OpenUpgradeBunkerPanel, Id::OpenSpeedUpUpgradeBunkerPanel}},
        {balance::BARRACKS,
         {Id::OpenMachineryFactoryPanel, Id::OpenUpgradeMachineryFactoryPanel,
          Id::OpenSpeedUpUpgradeMachineryFactoryPanel}},
        {balance::AIR_DEFENSE,
         {Id::OpenAirDefensePanel, Id::OpenUpgradeAirDefensePanel, Id::OpenSpeedUpUpgradeAirDefensePanel}},
        {balance::DESTRUCTION_CANNON,
         {Id::OpenDestrutionCannonPanel, Id::OpenUpgradeDestrutionCannonPanel,
          Id::OpenSpeedUpUpgradeDestrutionCannonPanel}},
        {balance::ELECTROMAGNETIC_GUN,
         {Id::OpenElectromagneticGunPanel, Id::OpenUpgradeElectromagneticGunPanel,
          Id::OpenSpeedUpUpgradeElectromagneticGunPanel}},
        {balance::SPACECRAFT_CENTER,
         {Id::OpenSpacecraftCenterPanel, Id::OpenUpgradeSpacecraftCenterPanel,
          Id::OpenSpeedUpUpgradeSpacecraftCenterPanel}},
        {balance::PATROL_AIRCRAFT,
         {Id::OpenPatrolAircraftPanel, Id::OpenUpgradePatrolAircraftPanel, Id::OpenSpeedUpUpgradePatrolAircraftPanel}},
        {balance::RESEARCH_CENTER,
         {Id::OpenResearchCenterPanel, Id::OpenUpgradeResearchCenterPanel, Id::OpenSpeedUpUpgradeResearchCenterPanel}},
        {balance::INTERFACE_LOCATION,
         {Id::OpenInterfaceLocationPanel, Id::OpenUpgradeInterfaceLocationPanel,
          Id::OpenSpeedUpUpgradeInterfaceLocationPanel}},
        {balance::STAR_GATE,
         {Id::OpenStarryGatePanel, Id::OpenUpgradeStarryGatePanel, Id::OpenSpeedUpUpgradeStarryGatePanel}},
        {balance::RADAR, {Id::OpenRadarPanel, Id::OpenUpgradeRadarPanel, Id::OpenSpeedUpUpgradeRadarPanel}},
        {balance::PROTECT_WAREHOUSE,
         {Id::OpenProtectWarehousePanel, Id::OpenUpgradeProtectWarehousePanel,
          Id::OpenSpeedUpUpgradeProtectWarehousePanel}},
        {balance::LANDER, {Id::OpenLanderPanel, Id::OpenUpgradeLanderPanel, Id::OpenSpeedUpUpgradeLanderPanel}},
        // The Doctor's upgrade is shown without asking; its builder panel has a reply of its own all the same.
        {balance::DOCTOR,
         {Id::OpenDoctorBuildingPanel, Id::OpenDoctorBuildingPanel, Id::OpenSpeedUpUpgradeDoctorPanel}},
    };
    return replies;
}

/// The empty reply of that id.
std::unique_ptr<Message> replyOf(MessageId id) {
    // Each reply row of the message table turns into one entry: a row with Name X and Class Y
    // becomes the id MessageId::X with the text "VQNet.Y". An id that has no such row makes at()
    // throw std::out_of_range.
    static const std::map<MessageId, std::string> classes{
#define WIRE_REPLY(number, Name, Class, Parser, function) {MessageId::Name, "VQNet." #Class},
#include "net/data/MessageTable.def"
    };
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(classes.at(id));
    // The prototype belongs to the factory and must not be changed or freed. New() makes a
    // separate empty message of the same class, which the caller then owns.
    return std::unique_ptr<Message>(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

/// The record's field that holds what a panel names `figure`, where the two names differ.
std::string recordFieldOf(BuildingType type, const std::string& figure) {
    // The names arrive without their "Next" or "Max", so one rule covers all three levels:
    // "totalStorageNext" is asked for as "totalStorage". Names not listed here are the same in
    // panel and record.
    if (figure == "totalStorage") return type == balance::CRYSTAL_STORAGE ? "crystalIncrease" : "reserves";
    if (figure == "loadingSpace") return "space";
    // Only this kind's panel means the added space by "space"; for the others the record's own
    // "space" is the right field.
    if (figure == "space" && type == balance::INTERFACE_LOCATION) return "addSpace";
    return figure;
}

/// Copies a number or a text between fields of any two scalar types.
void copyScalar(const Message& from, const FieldDescriptor* source, Message& to, const FieldDescriptor* target) {
    // A value is first read into a number or a text, then written in the target's type, which
    // avoids a case for each pair of types. Source types not listed leave the target untouched.
    const auto* in = from.GetReflection();
    const auto* out = to.GetReflection();
    // A double holds whole numbers exactly up to 2^53; larger 64-bit values would be rounded on
    // the way through.
    double number = 0;
    std::string text;
    switch (source->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: number = in->GetInt32(from, source); break;
        case FieldDescriptor::CPPTYPE_INT64: number = static_cast<double>(in->GetInt64(from, source)); break;
        case FieldDescriptor::CPPTYPE_FLOAT: number = in->GetFloat(from, source); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: number = in->GetDouble(from, source); break;
        case FieldDescriptor::CPPTYPE_BOOL: number = in->GetBool(from, source); break;
        case FieldDescriptor::CPPTYPE_STRING: text = in->GetString(from, source); break;
        default: return;
    }
    switch (target->cpp_type()) {
        // The casts cut off the fraction instead of rounding, so 12.9 arrives as 12.
        case FieldDescriptor::CPPTYPE_INT32: out->SetInt32(&to, target, static_cast<int32_t>(number)); break;
        case FieldDescriptor::CPPTYPE_INT64: out->SetInt64(&to, target, static_cast<int64_t>(number)); break;
        case FieldDescriptor::CPPTYPE_FLOAT: out->SetFloat(&to, target, static_cast<float>(number)); break;
        case FieldDescriptor::CPPTYPE_DOUBLE: out->SetDouble(&to, target, number); break;
        case FieldDescriptor::CPPTYPE_STRING:
            // A number shown as text loses its fraction too: 7.5 becomes "7".
            out->SetString(&to, target,
                           source->cpp_type() == FieldDescriptor::CPPTYPE_STRING
                               ? text
                               : std::to_string(static_cast<int>(number)));
            break;
        default: break;
    }
}

/// Fills the reply's figures: a plain name at the building's level, one ending in "Next" at the next level and one
/// ending in "Max" at the top level, each read from the record that the building would have there.
void fillFigures(Player player, const Building& building, Message& reply) {
    const balance::Building& kind = player.catalog().building(building.type());
    // Works on a copy, so the player's building keeps its level. The clamp makes a building at its
    // top level its own next one: at 10 of 10 the next level is held at 10, and the "Next" figures
    // equal the present ones.
    const auto recordAt = [&](int level) {
        Building copy = building;
        copy.set_level(std::clamp(level, 0, kind.levels()));
        return describeBuilding(player.catalog(), copy);
    };
    // The three records are made once, before the loop, since each reply field only chooses among
    // them.
    const Record now = recordAt(building.level());
    const Record next = recordAt(building.level() + 1);
    const Record top = recordAt(kind.levels());

    const auto* descriptor = reply.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // Lists and nested records are filled by sendPanel and its helpers; only single plain
        // values are matched by name here.
        if (field->is_repeated() || field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) continue;
        std::string figure = field->name();
        const Record* source = &now;
        // A field called "damageNext" is cut to "damage" and read from the next level's record;
        // one without an ending is read from the present one. The length check leaves a field that
        // is called just "Next" or "Max" whole.
        for (const auto& [suffix, record] : {std::pair{"Next", &next}, std::pair{"Max", &top}}) {
            const std::string_view ending(suffix);
            if (figure.size() > ending.size() && figure.ends_with(ending)) {
                figure.resize(figure.size() - ending.size());
                source = record;
            }
        }
        // A name that the record does not know is skipped silently and the reply keeps its
        // default. A new reply field therefore fills itself if it is named after a record field,
        // and otherwise needs a line in recordFieldOf.
        const FieldDescriptor* held = Record::descriptor()->FindFieldByName(recordFieldOf(building.type(), figure));
        if (held && !held->is_repeated() && held->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            copyScalar(*source, held, reply, field);
        }
    }
}

/// A drone roost keeps one drone a level, which both its panels list; each further level opens another slot, which
/// the information panel lists.
void listPatrolDrones(Player player, const Building& roost, Message& reply) {
    constexpr int kDroneType = 12;
    const auto* descriptor = reply.GetDescriptor();
    const auto* reflection = reply.GetReflection();
    const FieldDescriptor* drones = descriptor->FindFieldByName("troopInfoData");
    for (const balance::Troop& troop : player.catalog().book().troop()) {
        // A reply class without a drone list passes over every troop but still goes on to the
        // levels below.
        if (troop.type() != kDroneType || !drones) continue;
        // A roost at level 3 gets the same drone record three times, one for each drone.
        for (int drone = 0; drone < roost.level(); ++drone)
            reflection->AddMessage(&reply, drones)->CopyFrom(describeTroop(player, troop));
    }
    const FieldDescriptor* levels = descriptor->FindFieldByName("levelInfo");
    if (!levels) return;
    const int top = player.catalog().building(balance::PATROL_AIRCRAFT).levels();
    // A roost at level 3 of 5 lists 4 and 5; at the top level the list stays empty.
    for (int level = roost.level() + 1; level <= top; ++level) reflection->AddInt32(&reply, levels, level);
}

/// The kinds of which the base centre's next level allows more, and how many more.
void listUnlocks(Player player, const Building& centre, Message& reply) {
    // The cast holds only because sendPanel calls this for no other reply than the base centre's
    // upgrade panel. Calling it with another class would be undefined behaviour.
    auto& panel = static_cast<VQNet::GCOpenUpgradeBaseCenterPanelData&>(reply);
    for (const balance::Building& kind : player.catalog().book().building()) {
        // Where two are allowed now and three at the next level, one is listed. Kinds whose
        // allowance stays the same are left out.
        const int more = balance::allowedCount(kind, centre.level() + 1) - balance::allowedCount(kind, centre.level());
        if (more <= 0) continue;
        VQNet::UnlockBuildingInfoData* unlock = panel.add_unlockbuildinginfodata();
        VQNet::SimpleBuildingInfoData* info = unlock->mutable_simplebuildinginfodata();
        info->set_buildingtype(kind.type());
        info->set_grid(balance::gridText(kind.size()));
        info->set_icon(kind.icon());
        info->set_namestringid(balance::textIds(kind).name);
        info->set_describestringid(balance::textIds(kind).description);
        unlock->set_unlocknum(more);
    }
}

// Builds any of the three panels for any kind. The reply classes share no common type beyond
// Message, so their fields are found by name, and a class that lacks a field simply goes without
// that part.
void sendPanel(Player player, const std::string& uuid, MessageId PanelReplies::*which) {
    const Building& building = ownBuilding(player, uuid);
    const auto replies = panelReplies().find(building.type());
    // Has to come before the entry is used below, as a kind that is not in the table yields the
    // end iterator.
    require(replies != panelReplies().end(), "That building has no such panel.");
    std::unique_ptr<Message> reply = replyOf(replies->second.*which);

    const auto* descriptor = reply->GetDescriptor();
    const auto* reflection = reply->GetReflection();
    if (const FieldDescriptor* field = descriptor->FindFieldByName("commonBuildingInfoData")) {
        reflection->MutableMessage(reply.get(), field)->CopyFrom(describeBuilding(player, building));
    }
    // A storage's information lists its haulers; every other panel the builders.
    const bool storage = building.type() == balance::CRYSTAL_STORAGE || building.type() == balance::GAS_STORAGE;
    if (const FieldDescriptor* field = descriptor->FindFieldByName("workerInfoData")) {
        // Both conditions are needed: the upgrade and builder panels of a storage show builders
        // like those of any other building.
        const WorkerRecords workers =
            storage && which == &PanelReplies::information ? describeCollectors(building) : describeBuilders(player);
        for (const auto& worker : workers) reflection->AddMessage(reply.get(), field)->CopyFrom(worker);
    }
    // A troop building's upgrade panel lists the troops that its next level unlocks.
    const FieldDescriptor* troops = descriptor->FindFieldByName("troopInfoData");
    if (troops && which == &PanelReplies::upgrade) {
        for (const balance::Troop& troop : player.catalog().book().troop()) {
            // An unset factory reads as the field's default kind, so has_factory is asked first to
            // keep such troops from matching a real building. A factory at level 2 lists the
            // troops that ask for level 3, not those it can already make.
            if (troop.has_factory() && troop.factory() == building.type() &&
                troop.factory_level() == building.level() + 1) {
                reflection->AddMessage(reply.get(), troops)->CopyFrom(describeTroop(player, troop));
            }
        }
    }
    if (building.type() == balance::BASE_CENTER && which == &PanelReplies::upgrade)
        listUnlocks(player, building, *reply);
    // The information and the upgrade panel both show the drones; the builder panel does not.
    if (building.type() == balance::PATROL_AIRCRAFT && which != &PanelReplies::builders) {
        listPatrolDrones(player, building, *reply);
    }
    fillFigures(player, building, *reply);
    // The id is passed along because the reply is known here only as a Message, whose static type
    // does not tell which panel it is.
    player.send(replies->second.*which, *reply);
}

// This handler and the two below differ only in the member they choose, so a change to what the
// panels contain belongs in sendPanel.
void openInformation(Player player, const VQNet::CGOpenBuildingInfoPanelData& request) {
    sendPanel(player, request.buildinguuid(), &PanelReplies::information);
}

void openUpgrade(Player player, const VQNet::CGOpenUpgradeBuildingPanelData& request) {
    sendPanel(player, request.buildinguuid(), &PanelReplies::upgrade);
}

void openBuilders(Player player, const VQNet::CGOpenSpeedUpUpgradeBuildingPanelData& request) {
    sendPanel(player, request.buildinguuid(), &PanelReplies::builders);
}

}  // namespace

// Lets other features show the upgrade panel without a request from the player. It takes the same
// path as openUpgrade, so the same checks and refusals apply.
void sendUpgradePanel(Player player, const std::string& buildingUuid) {
    sendPanel(player, buildingUuid, &PanelReplies::upgrade);
}

void defineBuildingPanels(Rules& rules) {
    rules.on(openInformation);
    rules.on(openUpgrade);
    rules.on(openBuilders);
}

}  // namespace standin
