/*
 * Registers the art, sound, interface and table planners as named stages of one plan over the
 * sources, then runs it into the packaged folder.
 */
#include "pack/Packer.h"

#include "pack/art/Art.h"
#include "pack/sound/Sounds.h"
#include "pack/tables/Tables.h"
#include "pack/ui/Interface.h"

namespace pack {

Report packContent(const std::filesystem::path& sources, const std::filesystem::path& packaged) {
    Plan plan(sources);
    plan.stage("art", planArt);
    plan.stage("sound", planSounds);
    plan.stage("ui", [](Plan& stage) { planInterface(stage, balanceTexts(stage)); });
    plan.stage("tables", planTables);
    return plan.run(packaged);
}

}  // namespace pack
