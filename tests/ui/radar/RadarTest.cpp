#include "data/game/GameData.h"
#include "data/game/StageData.h"
#include "tests/support/GameTest.h"
#include "ui/radar/SearchPlayerUI.h"

namespace {

class Radar : public GameTest {
protected:
    Radar() { play("login veteran \n forget"); }
};

TEST_F(Radar, ARaidIsNoStageLadderOrBountyBattleWhateverCameBefore) {
    StageData& stages = *GameData::shareInstance()->getStageData();
    stages.setCurStageMainType(StageMainType::Ladder);
    SearchPlayerUI::requestRadarPanel();
    play(R"(expect-received 5202
            wait ImageView_22
            tap ImageView_22
            tap text:"View"
            expect-sent 5205
            expect-received 5206)");
    EXPECT_EQ(stages.getCurStageMainType(), StageMainType::None);
    EXPECT_EQ(stages.getCurStageType(), StageType::PlayerSearch);
}

}  // namespace
