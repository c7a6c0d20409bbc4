#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "core/GridMapRender.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "main/MainScene.h"
#include "tests/support/GameTest.h"
#include "tile/building/Building.h"
#include "ui/building/BuildingSelectedUI.h"
#include "ui/building/BuildingUI.h"
#include "ui/menu/BuildingManageUI.h"
#include "ui/menu/MenuKinds.h"

namespace {

/// The states whose bars differ: finished, upgrading, and being put up.
struct BarState {
    const char* name;
    int level;
    int64_t leftLevelUpTime;
};
constexpr BarState kStates[] = {{"finished", -1, 0}, {"upgrading", -1, 100}, {"being put up", 0, 100}};

/// The window's pixels that a node drew, in the recording `traces`; empty when it drew nothing.
std::optional<engine::Rect> drawnBy(const std::vector<engine::Canvas::Trace>& traces, const engine::Node* node,
                                    bool text, const engine::Canvas::Trace** last = nullptr) {
    std::optional<engine::Rect> drawn;
    for (const engine::Canvas::Trace& trace : traces) {
        if (trace.drawer != node || trace.text != text) continue;
        engine::Rect box(trace.corners[0], engine::Size());
        for (const engine::Vec2& corner : trace.corners) box = box.united(engine::Rect(corner, engine::Size()));
        drawn = drawn ? drawn->united(box) : box;
        if (last) *last = &trace;
    }
    return drawn;
}

/// Whether a pixel is of the cyan lines that frame a bar button's face: bright in green and blue, low in red.
bool isFrameLine(const uint8_t* rgba) {
    return rgba[3] > 200 && rgba[1] > 110 && rgba[2] > 110 && rgba[0] + 60 < rgba[1];
}

/// The window's x of the innermost frame line on each side of a button's face, along the window row `y`: the lines of
/// its picture, which the bar scales with the window.
std::optional<std::pair<float, float>> frameLines(const engine::Canvas::Trace& face, const engine::Rect& drawn,
                                                  float y) {
    const std::optional<engine::Bitmap> pixels = face.texture->makePixels();
    if (!pixels) return std::nullopt;
    const engine::Rect& source = face.source;
    const auto column = [&](float windowX) {
        return source.minX() + (windowX - drawn.minX()) / drawn.size.width * source.size.width;
    };
    const int row = static_cast<int>(source.minY() + (drawn.maxY() - y) / drawn.size.height * source.size.height);
    const auto lineAt = [&](int x) {
        return isFrameLine(&pixels->pixels[4 * static_cast<size_t>(row * pixels->width + x)]);
    };
    const int middle = static_cast<int>(column(drawn.centre().x));
    std::optional<int> left;
    std::optional<int> right;
    // From the picture's sides inwards, to the last column of the first line met: the face's inner edge.
    for (int x = static_cast<int>(source.minX()); x < middle; ++x) {
        if (lineAt(x))
            left = x;
        else if (left)
            break;
    }
    for (int x = static_cast<int>(source.maxX()) - 1; x > middle; --x) {
        if (lineAt(x))
            right = x;
        else if (right)
            break;
    }
    if (!left || !right) return std::nullopt;
    const auto windowX = [&](float x) {
        return drawn.minX() + (x - source.minX()) / source.size.width * drawn.size.width;
    };
    return std::pair{windowX(static_cast<float>(*left + 1)), windowX(static_cast<float>(*right))};
}

}  // namespace

/// Every bar of every building kind, at one of the window sizes that the game meets.
class BarCaptions : public GameTest, public testing::WithParamInterface<engine::Size> {
protected:
    BarCaptions() : GameTest(drive::Options{.size = GetParam()}) { play("login veteran \n forget"); }
};

// A caption stands inside its button's frame, clear of the frame's lines by a margin, in every state of every bar.
TEST_P(BarCaptions, StandInsideTheirButtonsFrames) {
    // Of the design's units, which the bar scales with the window.
    constexpr float kMargin = 3;
    BuildingUI& host = *MainScene::shareInstance()->getBuildingUI();
    int captions = 0;
    for (const MenuKind& kind : allMenuKinds()) {
        const std::vector<Building*> buildings = MainScene::shareInstance()->getMapRender()->getBuildinges(kind.kind);
        if (buildings.empty()) continue;
        Building& building = *buildings.front();
        CommonBuildingDetailInfo& record = building.getCommonBuildingDetailInfo();
        const CommonBuildingDetailInfo kept = record;
        for (const BarState& state : kStates) {
            record = kept;
            record.isMaxLevel = false;
            if (state.level >= 0) record.level = state.level;
            record.leftLevelUpTime = state.leftLevelUpTime;
            building.openBuildingUI();
            auto* menu = dynamic_cast<BuildingManageUI*>(host.getMenu(kind.kind));
            const BuildingSelectedUI* bar = menu ? menu->getSelectedMenu() : nullptr;
            if (bar) {
                game_.frames(1);
                const auto& traces = engine::Director::instance().record(true).getTraces();
                const float margin = kMargin * bar->getScaleX();
                for (const ButtonHandle& button : bar->getButtons()) {
                    const std::string where =
                        fmt::format("{} of kind {}, {}, at {}x{}", button->getName(), static_cast<int>(kind.kind),
                                    state.name, GetParam().width, GetParam().height);
                    // The corner label beside it shows the bar's cost string, which no menu sets.
                    const engine::Label* caption = nullptr;
                    for (const engine::Node* child : button->getChildren()) {
                        const auto* label = dynamic_cast<const engine::Label*>(child);
                        if (label && !label->getText().empty()) caption = label;
                    }
                    ASSERT_TRUE(caption) << where;
                    const std::optional<engine::Rect> glyphs = drawnBy(traces, caption, true);
                    const engine::Canvas::Trace* face = nullptr;
                    const std::optional<engine::Rect> drawn = drawnBy(traces, button.get(), false, &face);
                    ASSERT_TRUE(glyphs && drawn && face) << where;
                    const auto lines = frameLines(*face, *drawn, glyphs->centre().y);
                    ASSERT_TRUE(lines) << where;
                    EXPECT_GE(glyphs->minX(), lines->first + margin) << where << ": \"" << caption->getText() << "\"";
                    EXPECT_LE(glyphs->maxX(), lines->second - margin) << where << ": \"" << caption->getText() << "\"";
                    ++captions;
                }
            }
            building.closeBuildingUI(false);
        }
        record = kept;
    }
    EXPECT_GT(captions, 60);
}

INSTANTIATE_TEST_SUITE_P(Windows, BarCaptions,
                         testing::Values(engine::Size{960, 640}, engine::Size{1024, 768}, engine::Size{1136, 640},
                                         engine::Size{1920, 1080}),
                         [](const testing::TestParamInfo<engine::Size>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });
