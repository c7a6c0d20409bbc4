#include "pack/Packer.h"

#include "pack/art/Art.h"

namespace pack {

Report packContent(const std::filesystem::path& sources, const std::filesystem::path& packaged) {
    Plan plan(sources);
    plan.stage("art", planArt);
    return plan.run(packaged);
}

}  // namespace pack
