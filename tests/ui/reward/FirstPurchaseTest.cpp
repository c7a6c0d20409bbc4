#include <fmt/format.h>

#include "data/game/UserData.h"
#include "engine/ui/Controls.h"
#include "tests/support/GameTest.h"

namespace {

/// The veteran at the base, before the first-purchase popup opens.
class FirstPurchase : public GameTest {
protected:
    FirstPurchase() { play("login veteran \n tap MOVETO \n wait MOVEBACK \n seconds 1 \n forget"); }

    static std::string pictureOf(std::string_view image) {
        const auto* shown = find<engine::ImageView>(image);
        return shown ? shown->getFile() : "(not shown)";
    }
};

// The popup's headline, hint and action caption are pictures in the player's language; the caption says what the
// action does: top up before the first purchase, and claim after it.
TEST_F(FirstPurchase, ThePopupsCaptionsAreInThePlayersLanguageAndSayWhatItsActionDoes) {
    struct Case {
        int language;
        bool bought;
        const char* headline;
        const char* hint;
        const char* caption;
    };
    const Case cases[] = {
        {1, false, "english/ui_pic_w_01_1", "english/ui_pic_w_10", "english/ui_pic_w_18"},
        {1, true, "english/ui_pic_w_01_1", "english/ui_pic_w_10", "english/ui_pic_w_19"},
        {0, false, "ui_pic_w_09", "ui_pic_w_10", "ui_pic_w_18"},
        {0, true, "ui_pic_w_09", "ui_pic_w_10", "ui_pic_w_19"},
    };
    const int language = UserData::shareInstance()->getLanguageAllType();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("language {}, {}", each.language, each.bought ? "bought" : "not bought"));
        UserData::shareInstance()->setLanguageAllType(each.language);
        UserData::shareInstance()->setIsRecharge(each.bought);
        play("tap PresentButton \n wait deleButton \n seconds 0.5");
        const auto common = [](const char* name) { return fmt::format("wbk/ui/common/{}.png", name); };
        EXPECT_EQ(pictureOf("ImageView_26"), common(each.headline));
        EXPECT_EQ(pictureOf("ImageView_27"), common(each.hint));
        EXPECT_EQ(pictureOf("ImageView_31"), common(each.caption));
        play("tap deleButton \n wait-gone deleButton \n seconds 0.5");
    }
    UserData::shareInstance()->setLanguageAllType(language);
}

// Before the first purchase the action leads to the star-stone packs; after it, it claims the reward.
TEST_F(FirstPurchase, TheActionTopsUpBeforeTheFirstPurchaseAndClaimsAfterIt) {
    UserData::shareInstance()->setIsRecharge(false);
    play("tap PresentButton \n wait deleButton \n tap Button_28 \n expect-sent 3252 goodsType: 0");
    play("expect-not-sent 5502 \n expect-received 3253 \n seconds 1");
    play("tap Button_29 \n seconds 0.5");
    if (find("deleButton")) play("tap deleButton \n wait-gone deleButton");

    UserData::shareInstance()->setIsRecharge(true);
    play("forget \n tap PresentButton \n wait deleButton \n tap Button_28 \n expect-sent 5502 \n expect-not-sent 3252");
}

}  // namespace
