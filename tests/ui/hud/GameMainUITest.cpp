#include "ui/hud/GameMainUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/game/GameData.h"
#include "data/game/UserData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"
#include "ui/host/GameUI.h"
#include "ui/host/TopEffectLayer.h"
#include "util/FontName.h"
#include "util/Time.h"

class Hud : public GameTest {
protected:
    Hud() { play("login veteran \n forget"); }

    static GameMainUI& hud() { return *MainScene::shareInstance()->getGameMainUI(); }
    static UserData& user() { return *UserData::shareInstance(); }
    static float filled(const char* bar) {
        const ImageHandle fill = hud().getLayout().image(bar);
        return fill->getTextureRect().size.width / fill->getContentSize().width;
    }
    void setProperty(int key, int value) {
        play(fmt::format("deliver 2404 property {{ key: {} value: {} }}", key, value));
    }
};

TEST_F(Hud, AStockAboveCapacityTurnsRedAndWarns) {
    const auto refresh = [](int64_t capacity) {
        user().setCrystalStoreNum(0);
        user().setCrystalUserNum(5'000'000'000);
        user().setMaxCrystalNum(capacity);
        hud().setCrystalLoadingBar();
    };
    refresh(1000);
    play("expect CrystalMax 5000000000 \n expect tipLabel \n shot hud-overflow.png");
    EXPECT_EQ(find("CrystalMax")->getColor(), engine::colors::red);
    EXPECT_EQ(filled("CrystalTopLoadingBar"), 1);
    // The warning stands whole on its plate in the stocks' column at the window's right, clear of a popup 560 across
    // in the middle of the window, where the stage map's popups stand under the HUD.
    hud().setLeftResourceTime();
    const engine::Rect pill = find("ImageView_1248")->getWorldBounds();
    for (const char* part : {"tipLabel", "leftTime", "lastlabel"}) {
        const engine::Rect line = find(part)->getWorldBounds();
        EXPECT_GE(line.minX(), pill.minX()) << part;
        EXPECT_LE(line.maxX(), pill.maxX()) << part;
    }
    EXPECT_GE(pill.minX(), engine::Director::instance().getWindowSize().width / 2 + 280);

    refresh(20'000'000'000);
    play("expect-no tipLabel");
    EXPECT_EQ(find("CrystalMax")->getColor(), engine::colors::white);
    EXPECT_EQ(filled("CrystalTopLoadingBar"), 0.25f);
}

// A figure that the fill's end runs under stands on a plate; one wholly over the fill or the track stands bare.
TEST_F(Hud, AFigureThatTheFillsEndCrossesStandsOnAPlate) {
    const auto plated = [](int64_t amount) {
        user().setCrystalStoreNum(0);
        user().setCrystalUserNum(amount);
        user().setMaxCrystalNum(200'000);
        hud().setCrystalLoadingBar();
        const auto* plate = find("CrystalMax")->getChildByName("FigurePlate");
        return plate && plate->isVisible();
    };
    EXPECT_TRUE(plated(180'000));
    EXPECT_FALSE(plated(200'000));
    EXPECT_FALSE(plated(20'000));
}

TEST_F(Hud, TheEnergyBarKeepsItsFillWhenNoneIsAvailable) {
    user().setMaxEnergyNum(100);
    user().setEnergyNum(20);
    for (const int used : {60, 90, 100}) {
        user().setBuildingEnergy(used);
        hud().setEnergyLoadingBar();
        EXPECT_EQ(filled("EnergyTopLoading"), 0.5f) << used;
    }
    play("expect PersonMax 20");
}

TEST_F(Hud, ARiseIsCelebratedOnce) {
    const auto& effects = MainScene::shareInstance()->getTopEffectLayer()->getChildren();
    const size_t before = effects.size();
    const auto rank = static_cast<int>(user().getPrestigeID());
    setProperty(3013, rank + 1);
    setProperty(3013, rank + 1);
    EXPECT_EQ(effects.size(), before + 1);
    play("seconds 1.2 \n expect-text Attack bonus \n shot hud-rank-up.png \n seconds 6");
    EXPECT_EQ(effects.size(), before);
}

TEST_F(Hud, TheLadderAndDailyTasksWaitForTheirLevels) {
    for (const int level : {6, 7, 9, 10}) {
        setProperty(1000, level);
        hud().applyLevelLocks();
        EXPECT_EQ(hud().getLadderButton()->isTouchEnabled(), level >= 7) << level;
        EXPECT_EQ(hud().getDailyTaskButton()->isVisible(), level >= 10) << level;
    }
}

TEST_F(Hud, TheResourceCountdownResumesAndNeverGoesNegative) {
    user().setResourceLeftTime(600'000);
    for (const auto& [age, shown] : {std::pair{30, "00:09:30"}, {700, "00:00:00"}}) {
        user().setDifferentTime(Time::getSecondOfCurrentTime() - age);
        hud().setLeftResourceTime();
        EXPECT_EQ(hud().getLayout().label("leftTime")->getText(), shown);
    }
}

// A HUD shows the clock from its first frame, not a second later, and in the device's time zone on the server's time.
TEST_F(Hud, TheClockShowsAsSoonAsTheHudIsBuilt) {
    engine::Ref<GameMainUI> fresh(GameMainUI::create());
    fresh->setGameUIDelegate(MainScene::shareInstance()->getGameUI());
    fresh->initData();
    const TimeOfNow now = Time::toLocalTime(user().getServerSeconds());
    EXPECT_EQ(fresh->getLayout().label("timeLabel")->getText(),
              fmt::format("{:02}:{:02}    {:02}-{:02}", now.hour, now.minute, now.month, now.day));
    play("expect timeLabel");
}

TEST_F(Hud, MaintenanceIsAnnouncedAndItsCaptionEnds) {
    hud().setMaintainTime(601'000, true);
    play("expect-text maintenance in 00:10:00 \n shot hud-maintenance.png");
    hud().setMaintainTime(2000, true);
    play("seconds 2.1 \n expect-no MainTimeLabel");
}

TEST_F(Hud, ARequestInFlightIsNotRepeated) {
    for (int tap = 0; tap < 2; ++tap) hud().staraddCallback(nullptr, engine::TouchEvent::Released);
    play("expect-sent 3252 goodsType: 0 \n expect-not-sent 3252 \n expect-received 3253");
    hud().staraddCallback(nullptr, engine::TouchEvent::Released);
    play("expect-sent 3252 goodsType: 0");
}

TEST_F(Hud, TheFirstPurchaseActionClicksAndLeadsToTheStarStones) {
    user().setIsRecharge(false);
    hud().setRechargeButton(true);
    play("tap PresentButton \n expect Button_28");
    HeardSounds heard;
    play("tap Button_28 \n expect-sent 3252 goodsType: 0");
    EXPECT_EQ(heard.get(), std::vector<std::string>{"General_Selected.wav"});
}

TEST_F(Hud, TheMailHintStandsInForTheDotWhileTheRowIsCollapsed) {
    const auto newMail = [] {
        GameData::shareInstance()->setIsShowMailTip(true);
        GameData::shareInstance()->setIsShowMailArmatureTip(true);
        hud().showNewMailTip();
    };
    newMail();
    play("expect MOVETO/tag:117 \n tap MOVETO \n wait MOVEBACK \n expect MailButton/ICON/tag:1");
    newMail();
    play("expect-no MOVEBACK/tag:117 \n tap MailButton \n seconds 0.3 \n expect-no MailButton/ICON/tag:1");
}

// A defence report raises the attack alarm, which says what it is; opening the report puts both away.
TEST_F(Hud, TheAttackAlarmComesWithItsCaptionAndGoesWithIt) {
    play("expect-no AttackedLabel \n deliver 3610 mailType: 2 \n expect AttackedLabel Under Attack");
    EXPECT_TRUE(find("AttackedButton/tag:1") != nullptr);
    play("tap AttackedButton \n seconds 0.3 \n expect-no AttackedLabel \n expect-no AttackedLabelPlate");
}

TEST_F(Hud, AnExpandedRowComesBackAfterABuildingMenu) {
    play("tap MOVETO \n tap-at MOVETO \n seconds 1 \n expect MOVEBACK");
    hud().setBottomWidget(false);
    play("expect-no HelpButton \n expect-no mapIcon");
    hud().setBottomWidget(true);
    play("tap HelpButton \n expect-sent 5703");
}

TEST_F(Hud, AWindowFillingScreenPutsTheHudAwayUntilTheLastOneCloses) {
    GameUI& host = *MainScene::shareInstance()->getGameUI();
    play("tap dailyTaskBtn \n wait closeBtn");
    EXPECT_FALSE(hud().isVisible());
    host.openLadder();
    host.setMainLayerVisible(true);  // as a building's menu does when it closes
    play("frames 1");
    EXPECT_FALSE(hud().isVisible());
    host.closeDailyTaskUI();
    play("frames 1");
    EXPECT_FALSE(hud().isVisible());
    host.closeLadder();
    play("frames 1 \n expect mapIcon");
    EXPECT_TRUE(hud().isVisible());
}

TEST_F(Hud, TheIconRowCaptionsShareOneSizeAndStayInsideTheirTiles) {
    play("tap MOVETO \n wait MOVEBACK");
    for (const char* name : {"HelpButton", "SettingButton", "MailButton", "RankingButton", "BagButton", "MechaButton",
                             "CommanderButton"}) {
        SCOPED_TRACE(name);
        const auto* tile = find<engine::Button>(name);
        ASSERT_NE(tile, nullptr);
        const engine::Label* caption = nullptr;
        for (const auto& child : tile->getChildren()) {
            if (auto* label = dynamic_cast<const engine::Label*>(child.get())) caption = label;
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getStyle().fontSize, 24);
        EXPECT_EQ(caption->getStyle().font, FontName::getTextFont());
        EXPECT_EQ(caption->getStyle().maxWidth, 0);
        // Clear of the tile's bevelled edges, not only inside them.
        const engine::Rect box = caption->getBoundingBox();
        EXPECT_GE(box.minX(), 10);
        EXPECT_LE(box.maxX(), tile->getContentSize().width - 10);
    }
}

// Each round badge's caption stands whole on its dark plate, so that no letter of it lies on the base's art.
TEST_F(Hud, TheBadgeCaptionsStandWithinTheirPlates) {
    for (const char* caption : {"AchieveLabel", "ladderLabel", "signInLbl", "noticeLbl", "PresentLabel"}) {
        SCOPED_TRACE(caption);
        const auto* label = find<engine::Label>(caption);
        const auto* plate = find<engine::Node>(std::string(caption) + "Plate");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(plate, nullptr);
        const engine::Rect words = label->getWorldBounds();
        const engine::Rect under = plate->getWorldBounds();
        EXPECT_GE(words.minX(), under.minX() + 2);
        EXPECT_LE(words.maxX(), under.maxX() - 2);
    }
}

TEST_F(Hud, TheLevelAndResourceCardsShadeTheBaseBehindThem) {
    for (const char* source : {"ClassIcon", "CrystalIcon", "PowerIcon"}) {
        SCOPED_TRACE(source);
        play(fmt::format("tap {} \n wait DescribeWidget", source));
        const auto* card = find<engine::Node>("DescribeWidget");
        ASSERT_NE(card, nullptr);
        const engine::ColorLayer* shade = nullptr;
        for (const auto& child : card->getChildren()) {
            if (auto* layer = dynamic_cast<const engine::ColorLayer*>(child.get())) shade = layer;
        }
        ASSERT_NE(shade, nullptr);
        // Behind the card, as dark as a screen's dim, over the whole window wherever the card stands.
        EXPECT_LT(shade->getZOrder(), 0);
        EXPECT_GE(shade->getFill().a, 140);
        const engine::Rect covered = shade->getWorldBounds();
        EXPECT_TRUE(covered.contains({0, 0}) &&
                    covered.contains({engine::windowSize().width, engine::windowSize().height}));
        play("tap-at 20 320 \n wait-gone DescribeWidget");
    }
}

// The resource card's face fits round its lines, one margin at its left and foot and a narrower one over the first
// line's box, stays in the window, and leaves its stock's figure above it whole.
TEST_F(Hud, EachResourceCardFitsItsLines) {
    for (const char* source : {"CrystalIcon", "GasIcon", "PowerIcon", "PersonIcon"}) {
        SCOPED_TRACE(source);
        play(fmt::format("tap {} \n wait CardPlate", source));
        const engine::Node* plate = find("CardPlate");
        ASSERT_NE(plate, nullptr);
        const engine::Rect face = plate->getWorldBounds();
        std::optional<engine::Rect> lines;
        for (const auto& child : plate->getParent()->getChildren()) {
            const auto* label = dynamic_cast<const engine::Label*>(child.get());
            if (!label || !label->isVisible() || label->getText().empty()) continue;
            lines = lines ? lines->united(label->getWorldBounds()) : label->getWorldBounds();
        }
        ASSERT_TRUE(lines.has_value());
        const float left = lines->minX() - face.minX();
        EXPECT_GT(left, 5);
        EXPECT_NEAR(lines->minY() - face.minY(), left, 1);
        // Over the first line's box, which holds room above its capitals, the margin is narrower: the card's top
        // stays clear of the figures of the stock above it.
        EXPECT_GT(face.maxY() - lines->maxY(), 1);
        EXPECT_LT(face.maxY() - lines->maxY(), left);
        const std::string stock = source == std::string("CrystalIcon") ? "CrystalMax"
                                  : source == std::string("GasIcon")   ? "GasMax"
                                  : source == std::string("PowerIcon") ? "PersonMax"
                                                                       : "PowerMax";
        EXPECT_LE(face.maxY(), find(stock)->getWorldBounds().minY()) << stock;
        EXPECT_TRUE(face.minX() >= 0 && face.maxX() <= engine::windowSize().width &&
                    face.maxY() <= engine::windowSize().height);
        play("tap-at 20 320 \n wait-gone CardPlate");
    }
}

TEST_F(Hud, TheChatStripShowsTheNewerLineAndLegionWinsATie) {
    play(R"(
        deliver 2502 chatType: 3 content: "Rally" fromRoleName: "Vega" level: 12 lastChatTime: 1900000000
        deliver 2502 chatType: 1 content: "Hello" fromRoleName: "Orin" level: 4 lastChatTime: 1900000000
        expect WorldLabel Legion
        expect chatLevel LV12
        expect ChatLine Rally
    )");
    const std::string speech = "Who dares to raid my crystal storage again will meet every cannon that I own";
    play(
        fmt::format(R"(deliver 2502 chatType: 1 content: "{}" fromRoleName: "Orin" lastChatTime: 1900000001)", speech));
    play("expect WorldLabel World \n shot hud-chat.png");
    const auto* line = find<engine::Label>("ChatLine");
    EXPECT_TRUE(speech.starts_with(line->getText()));
    EXPECT_NEAR(line->getContentSize().width, 460, 10);
}

TEST_F(Hud, AnUnlockedBountyTakesTheAchievementsButtonsPlaceWhenItsEffectEnds) {
    play("deliver 5601 unlock: false \n seconds 3 \n expect-no WantedButton");
    play("deliver 5601 unlock: true \n wait WantedButton 10");
    const engine::Node* bounty = find("WantedButton");
    const engine::Node* achievements = find("AchieveButton");
    ASSERT_TRUE(bounty && achievements);
    EXPECT_EQ(bounty->getParent(), achievements->getParent());
    EXPECT_EQ(bounty->getPosition(), achievements->getPosition());
}

TEST_F(Hud, TheStageMapKeepsOnlyTheFiguresAndTheWayBack) {
    hud().setBottomUnVisible();
    hud().setPVEUIBackButton(true);
    hud().setWantedButtonIsEnable(true);
    play(R"(
        expect CrystalMax
        expect-no ShopButton
        expect-no AchieveButton
        shot hud-stage-map.png
        tap-at 968 56
        expect-not-sent 3252
        tap ReturnHomeButton
        wait ShopButton 10
        expect-no WantedButton
    )");
}

/// The brightest channel of the window's pixel under the middle of a visible node, as drawn now.
static int brightnessAt(drive::Game& game, std::string_view target) {
    const engine::Node* node = drive::findTarget(target);
    if (!node) throw std::runtime_error(fmt::format("{} is not on screen", target));
    const engine::Vec2 middle = node->getWorldBounds().centre();
    const engine::Bitmap& frame = game.drawFrame();
    const auto x = static_cast<size_t>(middle.x);
    const auto y = static_cast<size_t>(frame.height - 1 - static_cast<int>(middle.y));
    const uint8_t* at = &frame.pixels[4 * (y * frame.width + x)];
    return std::max({at[0], at[1], at[2]});
}

TEST_F(Hud, TheShadeOfAModalScreenLiesUnderItAndNeverOverIt) {
    play("tap mapIcon \n expect-received 4602 \n wait tag:100003 \n seconds 1");
    const int lit = brightnessAt(game_, "ReturnHomeButton");

    // The stage map's popups lie beneath the HUD: a shade of the HUD would darken them.
    play("tap tag:100003/StageBtn \n expect name Scrapyard");
    EXPECT_GT(brightnessAt(game_, "attackBtn"), 100);
    play("tap changeBtn \n expect-received 4611 \n expect sureBtnWin");
    EXPECT_GT(brightnessAt(game_, "sureBtnWin"), 100);
    play("tap sureBtnWin \n expect-no sureBtnWin");

    // A screen over the HUD darkens the HUD.
    play("tap-at WantedButton \n expect-received 5607 \n wait challengeButton");
    EXPECT_LT(brightnessAt(game_, "ReturnHomeButton"), lit / 2);
}

// What a bar shows is its share of the capacity, also where its end runs under the figure: the figure's plate dims
// the fill there and does not hide it.
TEST_F(Hud, ABarShowsItsShareUnderItsFigure) {
    struct Case {
        const char* bar;
        int64_t amount;
        int64_t capacity;
    };
    const auto refresh = [](const Case& stock) {
        user().setCrystalStoreNum(0);
        user().setGasStoreNum(0);
        if (stock.bar == std::string("CrystalTopLoadingBar")) {
            user().setCrystalUserNum(stock.amount);
            user().setMaxCrystalNum(stock.capacity);
            hud().setCrystalLoadingBar();
        } else {
            user().setGasUserNum(stock.amount);
            user().setMaxGasNum(stock.capacity);
            hud().setGasLoadingBar();
        }
    };
    // As the veteran's crystal and gas stand, with their ends under the figures, and one end clear of its figure.
    for (const Case& stock : {Case{"CrystalTopLoadingBar", 120'000, 192'000}, Case{"GasTopLoadingBar", 36'000, 48'000},
                              Case{"CrystalTopLoadingBar", 40'000, 200'000}}) {
        SCOPED_TRACE(stock.amount);
        refresh(stock);
        play("frames 1");
        const engine::Rect track = find(stock.bar)->getWorldBounds();
        const float end = track.minX() + track.size.width * static_cast<float>(stock.amount) / stock.capacity;
        const engine::Bitmap& frame = game_.drawFrame();
        const auto pixel = [&](int x, int y) {
            return &frame.pixels[4 * static_cast<size_t>((frame.height - 1 - y) * frame.width + x)];
        };
        const int middle = static_cast<int>(track.centre().y);
        const uint8_t* start = pixel(static_cast<int>(track.minX()) + 3, middle);
        const int strongest = static_cast<int>(std::max_element(start, start + 3) - start);
        // The fill's hue, bright or dimmed, and not the white of the figure nor the dark of the track.
        const auto filled = [&](int x) {
            for (int y = static_cast<int>(track.minY()) + 3; y < static_cast<int>(track.maxY()) - 3; ++y) {
                const uint8_t* at = pixel(x, y);
                const int weakest = std::min({at[0], at[1], at[2]});
                if (at[strongest] >= 70 && at[strongest] >= start[strongest] * 2 / 5 &&
                    weakest * 10 < at[strongest] * 7)
                    return true;
            }
            return false;
        };
        // The figure's strokes stand over some columns of it, but not over a digit's width of them.
        const auto anyFilled = [&](int from, int to) {
            for (int x = from; x <= to; ++x) {
                if (filled(x)) return true;
            }
            return false;
        };
        EXPECT_TRUE(anyFilled(static_cast<int>(end) - 14, static_cast<int>(end) - 1));
        EXPECT_FALSE(anyFilled(static_cast<int>(end) + 3, static_cast<int>(end) + 8));
    }
}
