// Leaving the forced tutorial in any group and logging in again starts that group afresh, and the rest plays through;
// the opening battle's story leaves the sound effects switched as the player had them.

#include <fstream>
#include <sstream>

#include "tests/support/GameTest.h"
#include "tutorial/TutorialStep.h"
#include "util/GlobalUtils.h"

namespace {

/// Where the player leaves, and where the tutorial takes up again, as lines of the tutorial's own scenario; with what
/// the player does first when the group starts elsewhere than the scenario reached it.
struct Quit {
    const char* group;
    const char* leaveAfter;
    const char* resumeAt;
    const char* firstSteps = "";
};

std::ostream& operator<<(std::ostream& out, const Quit& quit) {
    return out << quit.group;
}

constexpr Quit kQuits[] = {
    {"OpeningBattle", "expect-text Tap the ring to land", "seconds 20"},
    {"Naming", "expect-text Welcome home", "expect-text Welcome home"},
    {"BuildBunker", "expect-sent 3252", "expect-text We need a Bunker"},
    {"Raid", "expect-text raiders on the east", "expect-text raiders on the east"},
    {"TrainTroops", "expect-text Order ten Troopers", "expect-text Open the War Foundry"},
    {"LoadLander", "expect-sent 3826", "expect-text Troops fight from a Dropship"},
    {"FirstStage", "expect-text Open the sector map", "expect-text Open the sector map"},
    {"FirstStageBattle", "expect-text Now tap your mecha", "expect-text Open the sector map"},
    // The unlock reports its group as it begins, so leaving during it goes on with the next.
    {"UnlockAchievements", "expect-sent 2701 finishGroupIdx: 9", "expect-text Achievements show what"},
    {"UpgradeBaseCenter", "expect-text Tap Go to go there", "expect-text Achievements show what"},
    // The upgrade runs on, so its menu is opened anew from the base centre the arrow points at.
    {"FinishBaseCenter", "expect-sent 2943", "expect-text Tap Finish to upgrade",
     "tap-building BASCE_CENTER\nseconds 2\n"},
    {"ClaimReward", "expect-text Claim your reward", "expect-text That earned an achievement"},
};

constexpr const char* kLoginAgain = R"(
drop-connection
wait HintButton
tap HintButton
expect-received 2305
seconds 2
)";

std::vector<std::string> scenarioLines() {
    std::ifstream file(SOURCE_DIR "/tests/scenarios/tutorial.play");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

/// The lines from `from` up to, not including, `to`.
std::string join(const std::vector<std::string>& lines, size_t from, size_t to) {
    std::ostringstream text;
    for (size_t i = from; i < to; ++i) text << lines[i] << '\n';
    return text.str();
}

/// The first line that begins with `wanted`; past the end when there is none.
size_t lineOf(const std::vector<std::string>& lines, std::string_view wanted) {
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [wanted](const std::string& line) { return line.starts_with(wanted); });
    return static_cast<size_t>(found - lines.begin());
}

class TutorialResumeTest : public GameTest, public testing::WithParamInterface<Quit> {};

TEST_P(TutorialResumeTest, LeavingInAGroupStartsItAgainAtTheNextLogin) {
    const std::vector<std::string> lines = scenarioLines();
    ASSERT_FALSE(lines.empty());
    const size_t leave = lineOf(lines, GetParam().leaveAfter) + 1;
    const size_t resume = lineOf(lines, GetParam().resumeAt);
    ASSERT_LE(leave, lines.size()) << GetParam().leaveAfter;
    ASSERT_LE(resume, leave) << GetParam().resumeAt;

    play(join(lines, 0, leave));
    play(kLoginAgain);
    if (*GetParam().firstSteps) play(GetParam().firstSteps);
    // The figures the scenario reads at its end follow from the one path it plays: a battle played again loses
    // other troops.
    play(join(lines, resume, lineOf(lines, "expect PowerMax")));
    EXPECT_FALSE(isTutorialRunning());
}

using TutorialStoryTest = GameTest;

TEST_F(TutorialStoryTest, TheOpeningBattlesStoryGivesTheEffectsBackAsThePlayerHadThem) {
    const std::vector<std::string> lines = scenarioLines();
    const size_t map = lineOf(lines, "expect-text This is the sector map");
    ASSERT_LT(map, lines.size());
    play(join(lines, 0, map + 1));
    EXPECT_TRUE(GlobalUtils::getEffectPlayState());
}

INSTANTIATE_TEST_SUITE_P(EachGroup, TutorialResumeTest, testing::ValuesIn(kQuits),
                         [](const auto& info) { return std::string(info.param.group); });

}  // namespace
