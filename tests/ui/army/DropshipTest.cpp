#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "data/game/GameData.h"
#include "data/game/PlayerData.h"
#include "data/record/TroopRecords.h"
#include "data/table/TextReader.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameTest.h"

namespace {

/// One card of the dropship's home row: the troop's name and the count on it.
struct Card {
    std::string name;
    std::string count;
    bool operator==(const Card&) const = default;
};

void PrintTo(const Card& card, std::ostream* out) {
    *out << card.name << " x" << card.count;
}

/// The veteran at the dropship's loading screen.
class Dropship : public GameTest {
protected:
    Dropship() {
        play("login veteran \n tap-building LANDER \n tap STR_BUTTON_MOUNT \n expect-received 3827 \n forget");
    }

    /// The home row's cards that show, left to right.
    static std::vector<Card> homeRow() {
        std::vector<std::pair<float, Card>> placed;
        auto* list = find<engine::ScrollView>("HomeList");
        if (!list) return {};
        for (engine::Node* card : list->getInnerContainer()->getChildren()) {
            if (!card->isVisible() || !card->getName().starts_with("HomeCard")) continue;
            auto* widget = dynamic_cast<engine::Widget*>(card);
            if (!widget) continue;
            const auto* name = dynamic_cast<const engine::Label*>(widget->findWidget("Title"));
            const auto* count = dynamic_cast<const engine::Label*>(widget->findWidget("number"));
            placed.push_back({card->getPositionX(), {name ? name->getText() : "", count ? count->getText() : ""}});
        }
        std::ranges::sort(placed, {}, &std::pair<float, Card>::first);
        std::vector<Card> row;
        for (const auto& [x, card] : placed) row.push_back(card);
        return row;
    }

    /// What waits at home by the player's store: one card a ground kind, in ascending kind order.
    static std::vector<Card> atHome() {
        const PlayerData& player = *GameData::shareInstance()->getPlayerData();
        std::map<int, int> counts;
        for (const TroopBuildedBaseInfo& troop : player.getTroopBuildedVector()) {
            if (troop.type >= 1 && troop.type <= 7 && troop.stationUUID == troop.buildingUUID) ++counts[troop.type];
        }
        std::vector<Card> row;
        for (const auto& [type, count] : counts) {
            row.push_back({text(player.getTroopTemplateFromMap(type).stringID), std::to_string(count)});
        }
        return row;
    }
};

// After every answer the home row is built again from what is left at home: one card a kind, with its new count, and
// none for a kind that went aboard whole.
TEST_F(Dropship, TheHomeRowFollowsEveryMount) {
    EXPECT_EQ(homeRow(), atHome());

    // A unit sent home makes room, and shows at home.
    play("tap AboardCard0 \n expect-sent 3832 num: 1 \n expect-received 3833 \n seconds 0.5");
    EXPECT_EQ(homeRow(), atHome());

    const std::vector<Card> before = homeRow();
    ASSERT_FALSE(before.empty());
    play("tap HomeCard0 \n expect-sent 3828 num: 1 \n expect-received 3829 \n seconds 0.5");
    std::vector<Card> expected = before;
    if (before[0].count == "1") {
        expected.erase(expected.begin());
    } else {
        expected[0].count = std::to_string(std::stoi(before[0].count) - 1);
    }
    EXPECT_EQ(homeRow(), expected) << "one unit of the first kind went aboard";
    EXPECT_EQ(homeRow(), atHome());

    // The last unit of a kind goes aboard, and its card goes with it.
    const std::vector<Card> row = homeRow();
    const auto single = std::ranges::find(row, std::string("1"), &Card::count);
    ASSERT_NE(single, row.end()) << "the veteran has a kind of one unit at home";
    const std::string gone = single->name;
    play(fmt::format("tap HomeCard{} \n expect-sent 3828 num: 1 \n expect-received 3829 \n seconds 0.5",
                     single - row.begin()));
    EXPECT_EQ(std::ranges::count(homeRow(), gone, &Card::name), 0) << gone << " went aboard whole";
    EXPECT_EQ(homeRow(), atHome());

    play("tap Button_30 \n expect-sent 3836 \n expect-received 3837 \n seconds 0.5");
    const std::vector<Card> after = homeRow();
    EXPECT_EQ(after, atHome());
    std::set<std::string> names;
    for (const Card& card : after) EXPECT_TRUE(names.insert(card.name).second) << card.name << " shows twice";
    if (after.empty()) play("expect NoHomeTroops");
}

}  // namespace
