/*
 * Loads the balance catalogue from the packaged folder, builds from its names the paths of
 * pictures, animations and effects, and checks that each file exists under "wbk". It needs no
 * server, only the packaged folder beside the program. The patterns here have to match the paths
 * that the client builds.
 */
#include <gtest/gtest.h>

#include "balance/Catalog.h"
#include "engine/io/Files.h"

namespace {

/// The client builds paths from names that the server sends, so no search of its sources can find these.
TEST(ServedArt, EveryNameInTheBalanceIsPackaged) {
    const std::filesystem::path packaged = engine::files::packagedFolderBesideProgram();
    const balance::Catalog catalog(packaged / "balance");
    const balance::Book& book = catalog.book();
    const auto expect = [&](std::string_view pattern, const auto&... names) {
        // The pattern is a parameter, so fmt cannot check it while compiling and needs
        // fmt::runtime.
        const std::string path = fmt::format(fmt::runtime(pattern), names...);
        EXPECT_TRUE(std::filesystem::exists(packaged / "wbk" / path)) << path;
    };

    for (const balance::Building& kind : book.building()) {
        if (kind.has_tab()) expect("ui/icon/shop/{}_Disabled.png", kind.icon());
        // Level 0 counts too, so a building with 3 levels is checked four times.
        for (int level = 0; level <= kind.levels(); ++level) {
            expect("building/common/{}.ExportJson", artName(kind, level));
            expect("map/floor/Floor_{0}x{0}_{1}.png", kind.size(), lookAt(kind, level));
        }
    }
    for (const balance::Troop& troop : book.troop()) {
        // Only the highest level is checked, padded to two digits, so 3 becomes "_03".
        expect("character/{}_{:02}.ExportJson", troop.art(), balance::kTroopLevels);
    }
    for (const balance::Bullet& bullet : book.bullet()) {
        for (const std::string& name : {bullet.art(), bullet.hit()}) expect("bullet/{}.ExportJson", name);
    }
    for (const balance::Item& item : book.item()) {
        constexpr const char* kFolders[] = {"equip", "prop", "material", "spar"};
        // Types count from 1: type 1 is found in "equip" and type 4 in "spar". A further type
        // needs a folder added to the list.
        expect("ui/icon/item/{}/{}.png", kFolders[item.type() - 1], item.icon());
        if (item.has_art()) expect("character/{}.ExportJson", item.art());
    }
    for (const balance::Skill& skill : book.skill()) {
        expect("ui/icon/skill/{}.png", skill.skillicon());
        for (const std::string& effect : {skill.releaseeffectup(), skill.skilleffectdown(), skill.skilleffectup(),
                                          skill.impacteffect1(), skill.impacteffect2()}) {
            // A skill may leave some of its effects empty, and these have no file to look for.
            if (!effect.empty()) expect("effect/{}.ExportJson", effect);
        }
    }
    for (const balance::Buff& buff : book.buff()) expect("effect/{}.ExportJson", buff.buffeffect());
    for (const balance::Offer& offer : book.offer()) {
        if (offer.has_icon()) expect("ui/icon/storestar/{}.png", offer.icon());
    }
}

}  // namespace
