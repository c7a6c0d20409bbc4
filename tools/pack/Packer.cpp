#include "pack/Packer.h"

namespace pack {

Report packContent(const std::filesystem::path& sources, const std::filesystem::path& packaged) {
    Plan plan(sources);
    // A stage is named after the folder of its code: plan.stage("art", planArt);
    return plan.run(packaged);
}

}  // namespace pack
