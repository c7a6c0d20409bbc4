// What the client is told at each login. It adds the pushed totals up, so each of these is sent exactly once.
#include "net/data/Building.pb.h"
#include "net/data/Item.pb.h"
#include "net/data/Skill.pb.h"
#include "net/data/Worker.pb.h"
#include "server/core/Rules.h"
#include "server/services/Army.h"
#include "server/services/Bag.h"
#include "server/services/Base.h"
#include "server/services/Career.h"
#include "server/services/Grounds.h"
#include "server/services/Shop.h"
#include "server/services/Workers.h"

namespace standin {
namespace {

/// Skills and buffs are written down under their wire names.
void copyByName(const google::protobuf::Message& from, google::protobuf::Message& to) {
    using google::protobuf::FieldDescriptor;
    const auto* source = from.GetReflection();
    const auto* target = to.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    source->ListFields(from, &fields);
    for (const FieldDescriptor* field : fields) {
        const FieldDescriptor* twin = to.GetDescriptor()->FindFieldByName(field->name());
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32: target->SetInt32(&to, twin, source->GetInt32(from, field)); break;
            case FieldDescriptor::CPPTYPE_FLOAT: target->SetFloat(&to, twin, source->GetFloat(from, field)); break;
            default: target->SetString(&to, twin, source->GetString(from, field)); break;
        }
    }
}

void pushCharacter(Player player) {
    player.send(describeRanks(player));
    for (const auto& [key, value] : player.state<Profile>().properties()) player.announce(static_cast<Property>(key));
    player.flushProperties();
    player.send(describeCommander(player));
}

void pushTemplates(Player player) {
    const balance::Book& book = player.catalog().book();
    player.send(describeTroopTypes(player));

    VQNet::GCAllScienceInfoData research;
    *research.mutable_science() = describeAllResearch(player);
    player.send(research);

    // Screens look any reward's picture up here, not only a material's.
    VQNet::GCALLMaterialTemplateData items;
    for (const balance::Item& item : book.item()) *items.add_material() = describeItem(player.catalog(), item.id());
    player.send(items);

    VQNet::GCAllMechaSkillData skills;
    for (const balance::Skill& skill : book.skill()) copyByName(skill, *skills.add_mechaskilldata());
    player.send(skills);

    VQNet::GCAllMechaBuffData buffs;
    for (const balance::Buff& buff : book.buff()) copyByName(buff, *buffs.add_mechabuffdata());
    player.send(buffs);
}

void pushBase(Player player) {
    VQNet::GCAllBuildingData buildings;
    VQNet::GCAllWorkerInfoData workers;
    *workers.mutable_workerinfodata() = describeBuilders(player);
    for (const Building& building : player.state<Base>().buildings()) {
        *buildings.add_commonbuildingdetailinfodata() = describeBuilding(player, building);
        workers.mutable_workerinfodata()->MergeFrom(describeCollectors(building));
    }
    player.send(buildings);
    // The workers need their buildings on the map, and pick their deposits when those arrive.
    player.send(workers);
    player.send(describeDeposits(player.catalog()));
    player.send(describeRemains(player));
    sendCollectorsToWork(player);
    announceBuildable(player);
}

void pushUnits(Player player) {
    VQNet::GCAllBuildedTroopsData units;
    for (const Unit& unit : player.state<Army>().units()) *units.add_troopinfodata() = describeUnit(unit);
    player.send(units);
}

void pushBag(Player player) {
    const Bag& bag = player.state<Bag>();
    VQNet::GCAllItemData items;
    items.set_cell(bag.cells());
    items.set_maxcellnum(player.catalog().progress().max_bag_cells());
    for (const BagItem& item : bag.items()) *items.add_iteminfodata() = describeItem(player.catalog(), item);
    player.send(items);
}

void pushEverything(Player player) {
    pushCharacter(player);
    pushTemplates(player);
    pushBase(player);
    pushUnits(player);
    pushBag(player);
    player.send(VQNet::GCChangeAllResourcePathInfoData());
    // The HUD redraws its population, and the storages their fill, only when properties arrive.
    player.announce(Property::Energy);
}

}  // namespace

void defineArrival(Rules& rules) {
    rules.onLogin(pushEverything, Rules::Turn::First);
    // Production does not depend on how far the haulers walk.
    rules.ignore(MessageId::ChangeAllResourcePathInfo);
}

}  // namespace standin
