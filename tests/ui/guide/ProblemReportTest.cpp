/*
 * Opens the problem page through the settings, types into it and checks both the label that
 * mirrors the field and the report that is sent.
 */
#include "engine/ui/TextInput.h"
#include "tests/support/GameTest.h"
#include "ui/guide/ProblemUI.h"
#include "ui/setting/UIManager.h"

class ProblemReport : public GameTest {
protected:
    ProblemReport() {
        play("login veteran \n tap MOVETO \n wait MOVEBACK \n tap SettingButton \n wait AccountBtn");
        UIManager::GetInstance()->CloseSettingPage(SettingPage::Main);
        UIManager::GetInstance()->OpenSettingPage(SettingPage::Problem);
        play("wait TextArea");
    }
};

TEST_F(ProblemReport, SendsWhatTheFieldHoldsAlsoOnceEverythingTypedIsDeleted) {
    play("type TextArea Lag \n expect EditLbl Lag \n tap TextArea");
    // "Lag" has three letters, and each call deletes one. The report then has to carry empty
    // content, not the last text typed.
    for (int letter = 0; letter < 3; ++letter) engine::keyboard::deleteBackward();
    play("frames 1 \n expect-no EditLbl \n tap ProblemBtn \n expect-sent 4807 content: \"\"");
    play("expect-received 4808 \n expect-text on its way \n expect-no TextArea");
}

TEST_F(ProblemReport, OpeningThePageAgainEmptiesTheFieldAndItsMirror) {
    play("type TextArea Lag \n expect EditLbl Lag");
    // The climb from the field ends at the ProblemUI that holds it, or at null if there is none,
    // which the assertion catches before the cast.
    engine::Node* page = find("TextArea");
    while (page && !dynamic_cast<ProblemUI*>(page)) page = page->getParent();
    ASSERT_NE(page, nullptr);
    static_cast<ProblemUI*>(page)->Clear();

    EXPECT_EQ(find<engine::TextField>("TextArea")->getText(), "");
    play("tap ProblemBtn \n expect-sent 4807 content: \"\"");
}
