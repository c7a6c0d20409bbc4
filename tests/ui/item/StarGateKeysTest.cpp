#include <fmt/format.h>

#include "tests/support/GameTest.h"
#include "ui/item/StarryGateUI.h"

namespace {

/// The veteran at the star gate's exploration screen.
class StarGateKeys : public GameTest {
protected:
    StarGateKeys() {
        play("login veteran \n tap-building STARRYGATE \n tap STR_BUTTON_EXPLORE \n expect-received 4504 \n seconds 1");
    }

    static StarryGateExploreUI* gate() {
        StarryGateExploreUI* found = nullptr;
        drive::forEachShown(drive::sceneRoot(), [&found](engine::Node& node) {
            if (!found) found = dynamic_cast<StarryGateExploreUI*>(&node);
        });
        return found;
    }
};

// Short of Fortune keys, the store dialog stands clear of all four Open buttons, which stay whole under it.
TEST_F(StarGateKeys, TheKeysNeededDialogLiesClearOfTheOpenButtons) {
    ASSERT_NE(gate(), nullptr);
    gate()->setKeyNum2(0);
    play("tap GateBg_2/1 \n expect sureBtn \n expect-not-sent 4501");
    const engine::Rect dialog = find("sureBtn")->getParent()->getWorldBounds();
    EXPECT_LE(dialog.maxY(), engine::windowSize().height) << "the dialog is lifted off the window";
    for (const char* gatePanel : {"GateBg_1", "GateBg_2"}) {
        for (const char* draws : {"1", "10"}) {
            const std::string button = fmt::format("{}/{}", gatePanel, draws);
            ASSERT_NE(find(button), nullptr) << button;
            EXPECT_FALSE(dialog.intersects(find(button)->getWorldBounds())) << "the dialog lies across " << button;
        }
    }
    // A second tap opens no second dialog; closing it leaves the screen as it was.
    gate()->openGateCallBack(1, 10);
    play("tap closeBtn \n expect-no sureBtn \n expect GateBg_2/10");
}

}  // namespace
