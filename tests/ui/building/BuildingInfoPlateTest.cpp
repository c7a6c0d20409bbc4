// A selected building's name and level stand on a dark plate of their own, over whatever art lies under them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/GridMapRender.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"

namespace {

engine::Label* labelOf(const Building& building, std::string_view text) {
    for (engine::Node* child : building.getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getText() == text) return label;
    }
    return nullptr;
}

engine::Rect grown(engine::Rect box, float by) {
    return {box.origin - engine::Vec2(by, by), {box.size.width + 2 * by, box.size.height + 2 * by}};
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.minX() <= inner.minX() && outer.maxX() >= inner.maxX() && outer.minY() <= inner.minY() &&
           outer.maxY() >= inner.maxY();
}

}  // namespace

class BuildingInfoPlate : public GameTest {
protected:
    BuildingInfoPlate() : GameTest(drive::Options{.size = {1920, 1080}}) {
        play("login veteran \n tap-building CANNON \n wait STR_BUTTON_UPGRADE");
        turret_ = MainScene::shareInstance()->getMapRender()->getBuilding(BuildingEum::CANNON);
    }

    /// The drawn frame, as the brightest channel of each pixel, rows from the window's foot up.
    std::vector<int> brightness() {
        // A frame is drawn again only after a line or a frame; no time passes in this one.
        play("frames 0");
        const engine::Bitmap& frame = game_.drawFrame();
        width_ = frame.width;
        height_ = frame.height;
        std::vector<int> shown(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const uint8_t* at = &frame.pixels[4 * static_cast<size_t>((height_ - 1 - y) * width_ + x)];
                shown[static_cast<size_t>(y) * width_ + x] = std::max({at[0], at[1], at[2]});
            }
        }
        return shown;
    }

    /// Checks that the plate lies under both labels, round their letters and outlines and little further, that it is
    /// dark enough for them on any art and yet lets the building show through.
    void expectOnPlate(std::string_view name, std::string_view level) {
        ASSERT_TRUE(turret_);
        game_.frames(1);
        engine::Label* nameLabel = labelOf(*turret_, name);
        engine::Label* levelLabel = labelOf(*turret_, level);
        const engine::ImageView* plate = turret_->getInfoPlate();
        ASSERT_TRUE(nameLabel && levelLabel && plate);
        ASSERT_TRUE(nameLabel->isVisible() && levelLabel->isVisible() && plate->isVisible());
        EXPECT_LT(plate->getZOrder(), nameLabel->getZOrder());
        EXPECT_LT(plate->getZOrder(), levelLabel->getZOrder());

        const engine::Rect texts = nameLabel->getWorldBounds().united(levelLabel->getWorldBounds());
        const engine::Rect onPlate = plate->getWorldBounds();
        // No larger than the labels' own boxes, but for a narrow margin at the sides.
        EXPECT_TRUE(contains(grown(texts, 12), onPlate)) << name << " / " << level;
        EXPECT_LT(onPlate.size.height, texts.size.height) << "the plate keeps to the letters";

        // The labels' pixels: what changes when they are hidden.
        const std::vector<int> withLabels = brightness();
        nameLabel->setVisible(false);
        levelLabel->setVisible(false);
        const std::vector<int> plateOnly = brightness();
        nameLabel->setVisible(true);
        levelLabel->setVisible(true);
        engine::Node* face = nullptr;
        for (engine::Node* child : turret_->getChildren()) {
            if (child == plate) face = child;
        }
        ASSERT_TRUE(face);
        face->setVisible(false);
        const std::vector<int> art = brightness();
        face->setVisible(true);

        int letters = 0;
        int offPlate = 0;
        const engine::Rect inside = grown(onPlate, -1);
        int onFace = 0;
        int dark = 0;
        // The plate's face over light art and over dark art: a face that hides the building is alike over both.
        long overLight = 0;
        int lightCount = 0;
        long overDark = 0;
        int darkCount = 0;
        const engine::Rect searched = grown(texts, 4);
        for (int y = std::max(0, static_cast<int>(searched.minY()));
             y < std::min(height_, static_cast<int>(searched.maxY())); ++y) {
            for (int x = std::max(0, static_cast<int>(searched.minX()));
                 x < std::min(width_, static_cast<int>(searched.maxX())); ++x) {
                const size_t at = static_cast<size_t>(y) * width_ + x;
                const engine::Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (withLabels[at] != plateOnly[at]) {
                    ++letters;
                    if (!inside.contains(point)) ++offPlate;
                }
                if (!inside.contains(point)) continue;
                ++onFace;
                if (plateOnly[at] < 90) ++dark;
                if (!grown(onPlate, -4).contains(point)) continue;
                if (art[at] > 150) {
                    overLight += plateOnly[at];
                    ++lightCount;
                } else if (art[at] < 60) {
                    overDark += plateOnly[at];
                    ++darkCount;
                }
            }
        }
        EXPECT_GT(letters, 400) << "the labels are drawn over the plate";
        EXPECT_LE(offPlate, letters / 100) << "the letters stand on the plate";
        EXPECT_GE(dark, onFace * 98 / 100) << "the plate is dark under the letters";
        ASSERT_TRUE(lightCount > 0 && darkCount > 0) << "the plate lies over the building's light and dark parts";
        EXPECT_GE(overLight / lightCount - overDark / darkCount, 4) << "the building shows through the plate";
    }

    Building* turret_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

TEST_F(BuildingInfoPlate, CarriesTheNameAndLevelAndFollowsThem) {
    expectOnPlate("Twin Turret", "Level 5");
    const float narrow = turret_->getInfoPlate()->getWorldBounds().size.width;

    turret_->getCommonBuildingDetailInfo().level = 18;
    turret_->refreshViewSelfInfo();
    expectOnPlate("Twin Turret", "Level 18");
    EXPECT_GE(turret_->getInfoPlate()->getWorldBounds().size.width, narrow);

    // Zoomed in, the labels are drawn larger, and the plate with them.
    MainScene::shareInstance()->getMapRender()->setScale(1.6f);
    expectOnPlate("Twin Turret", "Level 18");

    turret_->viewSelfInfo(false);
    EXPECT_FALSE(turret_->getInfoPlate()->isVisible());
    turret_->viewSelfInfo(true);
    EXPECT_TRUE(turret_->getInfoPlate()->isVisible());
}

TEST_F(BuildingInfoPlate, LeavesTheUpgradeTimerOverTheNameInTheClear) {
    ASSERT_TRUE(turret_);
    turret_->startTimerUpgrade(600, 600, 600);
    play("seconds 1");
    const engine::Node* track = find("Timer/Track");
    ASSERT_TRUE(track);
    const engine::Rect bar = track->getWorldBounds();
    const engine::Rect plate = turret_->getInfoPlate()->getWorldBounds();
    EXPECT_GE(bar.minY(), plate.maxY());
}
