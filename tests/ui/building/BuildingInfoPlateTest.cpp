// A selected building's name and level stand on a dark plate of their own, over whatever art lies under them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/GridMapRender.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"

namespace {

const engine::Label* labelOf(const Building& building, std::string_view text) {
    for (const engine::Node* child : building.getChildren()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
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

    /// Every pixel of the frame within `box` (window pixels, y up), as its brightest channel and its colour.
    template <class Each>
    void eachPixel(const engine::Rect& box, Each each) {
        const engine::Bitmap& frame = game_.drawFrame();
        for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
            for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
                if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
                const uint8_t* at = &frame.pixels[4 * static_cast<size_t>((frame.height - 1 - y) * frame.width + x)];
                each(at[0], at[1], at[2]);
            }
        }
    }

    /// Checks that the plate shows round both labels with a margin, and that both are drawn over it.
    void expectOnPlate(std::string_view name, std::string_view level) {
        ASSERT_TRUE(turret_);
        game_.frames(1);
        const engine::Label* nameLabel = labelOf(*turret_, name);
        const engine::Label* levelLabel = labelOf(*turret_, level);
        const engine::ImageView* plate = turret_->getInfoPlate();
        ASSERT_TRUE(nameLabel && levelLabel && plate);
        ASSERT_TRUE(nameLabel->isVisible() && levelLabel->isVisible() && plate->isVisible());
        EXPECT_LT(plate->getZOrder(), nameLabel->getZOrder());
        EXPECT_LT(plate->getZOrder(), levelLabel->getZOrder());

        const engine::Rect texts = nameLabel->getWorldBounds().united(levelLabel->getWorldBounds());
        const engine::Rect onPlate = plate->getWorldBounds();
        EXPECT_TRUE(contains(onPlate, grown(texts, 4))) << name << " / " << level;
        EXPECT_FALSE(contains(onPlate, grown(texts, 40))) << "the plate is no larger than its texts need";

        // Over the building's art, the band between the texts and the plate's edge is the plate's dark face, while
        // the white name and the yellow level are drawn on top of it.
        int light = 0;
        eachPixel(grown(texts, 2), [&](int r, int g, int b) {
            if (std::max({r, g, b}) > 160) ++light;
        });
        int band = 0;
        int darkBand = 0;
        const engine::Rect outer = grown(texts, 3);
        const engine::Rect inner = grown(texts, 1);
        eachPixel(outer, [&](int r, int g, int b) {
            ++band;
            if (std::max({r, g, b}) < 90) ++darkBand;
        });
        eachPixel(inner, [&](int r, int g, int b) {
            --band;
            if (std::max({r, g, b}) < 90) --darkBand;
        });
        EXPECT_GT(light, 200) << "the labels are drawn over the plate";
        EXPECT_GE(darkBand, band * 95 / 100) << "the art shows through round the labels";
        int yellow = 0;
        eachPixel(levelLabel->getWorldBounds(), [&](int r, int g, int b) {
            if (r > 200 && g > 200 && b < 90) ++yellow;
        });
        EXPECT_GT(yellow, 50) << "the level is drawn over the plate";
    }

    Building* turret_ = nullptr;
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
