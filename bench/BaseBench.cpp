// The home base of a developed account, as the real game runs it, and the searches and dispatch beneath it.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/SharedGame.h"
#include "core/GridMap.h"
#include "core/GridMapRender.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "main/MainScene.h"
#include "net/data/Legion.pb.h"
#include "net/messages/MessageManager.h"
#include "net/messages/NetDataTranslater.h"
#include "tools/drive/Game.h"
#include "tools/drive/Targets.h"
#include "util/path/AStarSearch.h"

namespace {

constexpr float kFrame = 1.0f / 60;

drive::Game& veteranBase() {
    return bench::veteranGame();
}

/// Ten seconds of the base, whose frames differ as its workers and troops walk: the most draw calls of any of them is
/// a count that no load of the machine changes, and more than this fails.
constexpr int kBaseFrames = 600;
constexpr size_t kMostDrawCalls = 100;

void VeteranBaseFrame(benchmark::State& state) {
    veteranBase();
    size_t drawCalls = 0;
    for (auto _ : state) {
        engine::Director::instance().step(kFrame);
        drawCalls = std::max(drawCalls, engine::Director::instance().record().getBatches().size());
    }
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    static std::string tooMany;
    if (drawCalls > kMostDrawCalls) {
        tooMany = fmt::format("a frame of the base takes {} draw calls, more than {}", drawCalls, kMostDrawCalls);
        state.SkipWithError(tooMany.c_str());
    }
}
BENCHMARK(VeteranBaseFrame)->Unit(benchmark::kMillisecond)->Iterations(kBaseFrames);

/// From the tap on a HUD button to the first frame that shows its screen, once its pictures are loaded. A screen
/// that waits for the server counts the stand-in's answer too.
void OpenScreen(benchmark::State& state, const char* button, const char* shown, const char* close) {
    constexpr int kMostFrames = 120;
    drive::Game& game = veteranBase();
    const auto open = [&] {
        const engine::Vec2 place = drive::findTarget(button)->getWorldBounds().centre();
        engine::touches::begin(0, place);
        game.frames(1);
        engine::touches::end(0, place);
        int frames = 1;
        while (!drive::findTarget(shown) && frames < kMostFrames) {
            game.frames(1);
            ++frames;
        }
        return frames;
    };
    const auto closeIt = [&] {
        game.play(std::string("seconds 0.5\ntap ") + close + "\nwait ShopButton\nseconds 0.5");
    };
    open();
    closeIt();
    int frames = 0;
    for (auto _ : state) {
        frames = open();
        state.PauseTiming();
        closeIt();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    if (frames >= kMostFrames) state.SkipWithError("the screen did not show");
}
BENCHMARK_CAPTURE(OpenScreen, SignIn, "signInBtn", "closeBtn", "closeBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Notices, "noticeBtn", "closeBtn", "closeBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Ladder, "LadderButton", "CloseBtn", "CloseBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Achievements, "AchieveButton", "CloseBtn", "CloseBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, Store, "storeButton", "Button_29", "Button_29")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, DailyTasks, "dailyTaskBtn", "closeBtn", "closeBtn")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, BuildShop, "ShopButton", "CloseButton", "CloseButton")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, StageMap, "mapIcon", "OwnBaseBtn", "OwnBaseBtn")->Unit(benchmark::kMillisecond);

/// From one corner of the built area to the other, round every building.
void PathAcrossTheBase(benchmark::State& state) {
    veteranBase();
    GridMap& map = *MainScene::shareInstance()->getMapRender()->getGridMap();
    const engine::Vec2 low = map.getMinPathPoint();
    const engine::Vec2 high = map.getMaxPathPoint();
    size_t steps = 0;
    for (auto _ : state) {
        const auto path = AStarSearch::findPath(map, static_cast<int>(low.x), static_cast<int>(low.y),
                                                static_cast<int>(high.x), static_cast<int>(high.y));
        steps = path ? path->size() : 0;
    }
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(PathAcrossTheBase)->Unit(benchmark::kMicrosecond);

/// A page of the legion list: a reply that no screen of the base listens to, so that only the way to the handler
/// is measured.
std::string legionPage() {
    VQNet::GCShowLegionsData page;
    page.set_total(10);
    for (int i = 0; i < 10; ++i) {
        VQNet::LegionInfoData& legion = *page.add_legioninfodata();
        legion.set_legionuuid("legion-" + std::to_string(i));
        legion.set_name("Iron Vanguard " + std::to_string(i));
        legion.set_level(1 + i);
        legion.set_prestige(1000 * i);
        legion.set_desc("We raid at dawn and hold the frontier until dusk.");
        for (int t = 0; t < 9; ++t) legion.add_technologies(8000 + t);
    }
    return page.SerializePartialAsString();
}

void ReceivedBytesToTheHandler(benchmark::State& state) {
    veteranBase();
    engine::Ref<engine::Node> listener = engine::Node::create();
    int delivered = 0;
    VQNet::MessageManager::shareInstance()->addHandleCallBack(
        MessageId::ShowLegionsReply, listener.get(), [&delivered](const VQNet::GCShowLegionsData&) { ++delivered; });
    const std::string frame = VQNet::NetDataTranslater::createSendData(MessageId::ShowLegionsReply, legionPage());
    // The script player's record of the traffic is no part of the game.
    VQNet::MessageManager::shareInstance()->setReceiveObserver(nullptr);
    engine::setLogSink(engine::LogLevel::Error, engine::writeToStandardError);
    for (auto _ : state) VQNet::MessageManager::shareInstance()->receiveMsg(frame);
    state.counters["delivered"] = delivered;
    VQNet::MessageManager::shareInstance()->removeHandleCallBack(MessageId::ShowLegionsReply, listener.get());
}
BENCHMARK(ReceivedBytesToTheHandler)->Unit(benchmark::kMicrosecond);

void BareParseOfTheSameBody(benchmark::State& state) {
    const std::string body = legionPage();
    for (auto _ : state) {
        VQNet::GCShowLegionsData page;
        benchmark::DoNotOptimize(page.ParseFromString(body));
    }
}
BENCHMARK(BareParseOfTheSameBody)->Unit(benchmark::kMicrosecond);

}  // namespace
