#include "ui/widget/MoreMarks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Layout.h"

namespace {

constexpr std::string_view kBefore = "wbk/ui/common/ui_icon_more_before.png";
constexpr std::string_view kAfter = "wbk/ui/common/ui_icon_more_after.png";
constexpr float kGlideSeconds = 0.3f;
/// Half a pixel of slack, for a row that ends a hair past the view's edge.
constexpr float kSlack = 0.5f;
/// Of a view, how far a tap turns a list whose cut rows are not made yet (a table makes only the rows in sight).
constexpr float kPageShare = 0.8f;

bool isVertical(const engine::ScrollView& view) {
    return view.getDirection() != engine::ScrollView::Direction::Horizontal;
}

/// The offset along the list's axis at which the list shows, whole, the first row or card that it now cuts or hides
/// on the side `towards` (+1 the far end, -1 the near one); the list's limits keep it within its rows.
float nextRowOffset(const engine::ScrollView& view, float towards) {
    const bool vertical = isVertical(view);
    const engine::Size size = view.getContentSize();
    // Along the axis, in the container's space, with the near end first: x rightwards, or y downwards from the top.
    const float length = vertical ? size.height : size.width;
    const float inner = vertical ? view.getInnerSize().height : view.getInnerSize().width;
    const float shownFrom = vertical ? inner - length + view.getOffset().y : -view.getOffset().x;
    const float shownTo = shownFrom + length;
    std::optional<float> target;
    for (const engine::Ref<engine::Node>& row : view.getInnerContainer()->getChildren()) {
        if (!row->isVisible()) continue;
        const engine::Rect box = row->getBoundingBox();
        const float start = vertical ? inner - box.maxY() : box.minX();
        const float end = vertical ? inner - box.minY() : box.maxX();
        if (towards > 0 && end > shownTo + kSlack) {
            // Brought to the view's near edge.
            if (!target || start < *target) target = start;
        } else if (towards < 0 && start < shownFrom - kSlack) {
            // Brought to the view's far edge.
            if (!target || end - length > *target) target = end - length;
        }
    }
    const float from = target.value_or(shownFrom + towards * kPageShare * length);
    const float limit = std::max(0.0f, inner - length);
    const float shown = std::clamp(from, 0.0f, limit);
    return vertical ? shown - limit : -shown;
}

/// Whether the list runs on past its view on the side `towards`.
bool runsOn(const engine::ScrollView& view, float towards) {
    const engine::Vec2 offset = view.getOffset();
    const engine::Vec2 end = view.getMinOffset();
    if (isVertical(view)) return towards > 0 ? offset.y < -kSlack : offset.y > end.y + kSlack;
    return towards > 0 ? offset.x > end.x + kSlack : offset.x < -kSlack;
}

/// Puts an arrow beside the list's view, on the side `towards`.
void place(engine::Button& arrow, const engine::ScrollView& view, const MoreMarkPlaces& places, float towards) {
    const engine::Rect box = view.getBoundingBox();
    const engine::Size size = arrow.getContentSize() * places.scale;
    if (isVertical(view)) {
        const float half = size.height / 2 + places.gap;
        const float y = towards > 0 ? box.minY() + places.trailingGap - half : box.maxY() + half;
        arrow.setPosition(box.centre().x + places.across, y);
    } else {
        const float half = size.width / 2 + places.gap;
        const float x = towards > 0 ? box.maxX() - places.trailingGap + half : box.minX() - half;
        arrow.setPosition(x, box.centre().y + places.across);
    }
}

}  // namespace

void markMore(engine::ScrollView& list, const MoreMarkPlaces& places) {
    engine::Node* holder = list.getParent();
    if (!holder) return;
    const bool vertical = isVertical(list);
    const engine::Weak<engine::ScrollView> weak(&list);
    const auto arrow = [&](std::string_view name, std::string_view picture, float towards) {
        if (engine::Node* old = holder->getChildByName(name)) old->removeFromParent();
        engine::Button* button = engine::Button::create(picture, picture);
        button->setName(std::string(name));
        button->setAnchorPoint({0.5f, 0.5f});
        button->setScale(places.scale);
        // The pictures point along a row; down a column they are turned a quarter clockwise.
        if (vertical) button->setRotation(90);
        holder->addChild(button, list.getZOrder() + 1);
        const ButtonHandle handle(button);
        handle.onTap(Sound::Selected, [weak, towards] {
            engine::ScrollView* view = weak.get();
            if (!view) return;
            const float offset = nextRowOffset(*view, towards);
            view->scrollTo(isVertical(*view) ? engine::Vec2(view->getOffset().x, offset)
                                             : engine::Vec2(offset, view->getOffset().y),
                           kGlideSeconds);
        });
        const engine::Weak<engine::Button> self(button);
        const auto follow = [weak, self, places, towards] {
            engine::Button* shown = self.get();
            if (!shown) return;
            const engine::ScrollView* view = weak.get();
            if (!view || !view->getParent()) return shown->removeFromParent();
            place(*shown, *view, places, towards);
            ButtonHandle(shown).setActive(view->isVisible() && runsOn(*view, towards));
        };
        follow();
        button->schedule("FollowList", 0, follow);
    };
    arrow(vertical ? "MoreAbove" : "MoreBefore", kBefore, -1);
    arrow(vertical ? "MoreBelow" : "MoreAfter", kAfter, 1);
}
