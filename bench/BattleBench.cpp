/*
 * Measures game frames of a staged attack without drawing them. setUpBattle replaces the viewed
 * player's buildings, switches the main scene to the attack state and puts the attackers in;
 * BattleStep then steps the director and times each step. Both work through the shared game's
 * singletons, so the game has to exist before they are touched, and the building list is cleared
 * first because the same game serves every run.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/SharedGame.h"
#include "core/GridMapRender.h"
#include "core/PlayerFactory.h"
#include "data/game/FightData.h"
#include "data/game/GameData.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "tile/unit/Player.h"
#include "tools/drive/Game.h"

namespace {

constexpr int kDefendingBuildings = 70;
constexpr int kTroopTypes = 7;
constexpr float kFrame = 1.0f / 60;

drive::Game& game() {
    return bench::veteranGame();
}

/// A base of seventy defences, guns and stores in a square, and `attackers` units round it.
void setUpBattle(int attackers) {
    // Called for its effect: the first use creates the game and logs in, and the singletons below
    // are read only after that.
    game();
    GameData& store = *GameData::shareInstance();
    auto& buildings = store.getViewedPlayerBuildingInfo();
    buildings.clear();
    const BuildingEum kinds[] = {BuildingEum::CANNON, BuildingEum::BUNKER, BuildingEum::CRYSTAL_STORAGE,
                                 BuildingEum::GAS_STORAGE, BuildingEum::ENERGY_STATION};
    for (int index = 0; index < kDefendingBuildings; ++index) {
        CommonBuildingDetailInfo& record = buildings.emplace_back();
        record.buildingUUID = "bench" + std::to_string(index);
        record.buildingId = static_cast<int>(
            GameData::getBuildingTypeFromEum(index == 0 ? BuildingEum::BASCE_CENTER : kinds[index % std::size(kinds)]));
        record.level = 1;
        record.grid = "3;3";
        record.HP = 50'000;
        record.attack = 20;
        // Ten to a row, five apart: index 69 lands at X 30 + 9 * 5 = 75 and Y 30 + 6 * 5 = 60.
        record.X = 30 + (index % 10) * 5;
        record.Y = 30 + (index / 10) * 5;
    }
    MainScene::shareInstance()->setMainState(MainState::Attack);
    // The world is filled with attackers only once the map reports defenders.
    game().waitUntil([] { return MainScene::shareInstance()->getMapRender()->getDefenders().size() > 0; }, 5);

    GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    for (int index = 0; index < attackers; ++index) {
        Player* unit = PlayerFactory::shareInstance()->createPlayer(&world, 1 + index % kTroopTypes, 1);
        // Sixty to a row from tile 25, 82: unit 399 stands at 64, 88.
        unit->setPosition(world.tileToPixel(25 + index % 60, 82 + index / 60));
        world.addAttacker(unit);
        unit->bindUID("bench-troop-" + std::to_string(index));
        unit->initData();
        unit->setState(UnitState::SearchTarget);
    }
}

/// A battle's frame without drawing: units, bullets, buildings and the map world's sorting.
void BattleStep(benchmark::State& state) {
    setUpBattle(static_cast<int>(state.range(0)));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Director::instance().step(kFrame);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    if (milliseconds.empty()) return;
    // Of 2,400 sorted samples this takes index 2376, which leaves 23 above it.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    const GridMapRender& world = *MainScene::shareInstance()->getMapRender();
    state.counters["defenders"] = static_cast<double>(world.getDefenders().size());
    state.counters["units_left"] = static_cast<double>(world.getAttackers().size());
    state.counters["destroyed"] = GameData::shareInstance()->getFightData()->getDestroyedBuildingNum();
}

// 2,400 steps of a sixtieth cover 40 seconds of game time, the same span for both sizes.
BENCHMARK(BattleStep)->Arg(200)->Arg(400)->Iterations(2400)->Unit(benchmark::kMillisecond);

}  // namespace
