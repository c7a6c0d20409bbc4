#include "ui/widget/MoreMarks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Layout.h"

namespace {

constexpr std::string_view kBefore = "wbk/ui/common/ui_icon_more_before.png";
constexpr std::string_view kAfter = "wbk/ui/common/ui_icon_more_after.png";
constexpr std::string_view kVeil = "MoreVeil";
constexpr float kGlideSeconds = 0.3f;
/// Half a pixel of slack, for a row that ends a hair past the view's edge.
constexpr float kSlack = 0.5f;
/// Of a view, how far a tap turns a list whose cut rows are not made yet (a table makes only the rows in sight).
constexpr float kPageShare = 0.8f;

bool isVertical(const engine::ScrollView& view) {
    return view.getDirection() != engine::ScrollView::Direction::Horizontal;
}

/// A stretch along the list's axis, in the container's space, with the near end first: x rightwards, or y downwards
/// from the top.
struct Span {
    float start;
    float end;
};

/// What the view shows of its container.
Span shownSpan(const engine::ScrollView& view) {
    const float length = isVertical(view) ? view.getContentSize().height : view.getContentSize().width;
    const float start =
        isVertical(view) ? view.getInnerSize().height - length + view.getOffset().y : -view.getOffset().x;
    return {start, start + length};
}

/// Where a row or card of the container lies.
Span rowSpan(const engine::ScrollView& view, const engine::Node& row) {
    const engine::Rect box = row.getBoundingBox();
    if (!isVertical(view)) return {box.minX(), box.maxX()};
    const float inner = view.getInnerSize().height;
    return {inner - box.maxY(), inner - box.minY()};
}

bool counted(const engine::Node& row, const MoreMarkPlaces& places) {
    return row.isVisible() && (!places.counts || places.counts(row));
}

/// Whether the row or card lies, whole or in part, past the shown stretch on the side `towards`.
bool cutTowards(Span row, Span shown, float towards) {
    return towards > 0 ? row.end > shown.end + kSlack : row.start < shown.start - kSlack;
}

/// The offset along the list's axis at which the list shows, whole, the first row or card that counts and that it now
/// cuts or hides on the side `towards` (+1 the far end, -1 the near one); the list's limits keep it within its rows.
float nextRowOffset(const engine::ScrollView& view, const MoreMarkPlaces& places, float towards) {
    const bool vertical = isVertical(view);
    const Span shown = shownSpan(view);
    const float length = shown.end - shown.start;
    const float inner = vertical ? view.getInnerSize().height : view.getInnerSize().width;
    std::optional<float> target;
    for (const engine::Ref<engine::Node>& child : view.getInnerContainer()->getChildren()) {
        if (!counted(*child, places)) continue;
        const Span row = rowSpan(view, *child);
        if (!cutTowards(row, shown, towards)) continue;
        // Brought to the view's near edge, or to its far one.
        const float from = towards > 0 ? row.start : row.end - length;
        if (!target || (towards > 0 ? from < *target : from > *target)) target = from;
    }
    const float from = target.value_or(shown.start + towards * kPageShare * length);
    const float limit = std::max(0.0f, inner - length);
    const float at = std::clamp(from, 0.0f, limit);
    return vertical ? at - limit : -at;
}

/// Whether the list runs on past its view on the side `towards`: by a row that counts, when the list names them.
bool runsOn(const engine::ScrollView& view, const MoreMarkPlaces& places, float towards) {
    if (places.counts) {
        const Span shown = shownSpan(view);
        return std::ranges::any_of(view.getInnerContainer()->getChildren(), [&](const engine::Ref<engine::Node>& row) {
            return counted(*row, places) && cutTowards(rowSpan(view, *row), shown, towards);
        });
    }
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

/// How far the row that the far edge of the view cuts shows inside the view, along the list's axis: zero when the
/// view ends on a whole row.
float cutShowing(const engine::ScrollView& view, const MoreMarkPlaces& places) {
    const Span shown = shownSpan(view);
    float showing = 0;
    for (const engine::Ref<engine::Node>& child : view.getInnerContainer()->getChildren()) {
        if (!counted(*child, places)) continue;
        const Span row = rowSpan(view, *child);
        if (row.start < shown.end - kSlack && row.end > shown.end + kSlack)
            showing = std::max(showing, shown.end - std::max(row.start, shown.start));
    }
    return showing;
}

/// Covers, in the colour under the rows, what the far edge of the view leaves of the row that it cuts.
void veilCut(engine::Panel& veil, const engine::ScrollView& view, const MoreMarkPlaces& places) {
    const engine::Rect box = view.getBoundingBox();
    const bool vertical = isVertical(view);
    const float length = vertical ? view.getContentSize().height : view.getContentSize().width;
    const float scale = length > 0 ? (vertical ? box.size.height : box.size.width) / length : 1;
    const float showing = view.isVisible() ? cutShowing(view, places) * scale : 0;
    veil.setVisible(showing > 0);
    if (vertical) {
        veil.setContentSize({box.size.width, showing});
        veil.setPosition({box.minX(), box.minY()});
    } else {
        veil.setContentSize({showing, box.size.height});
        veil.setPosition({box.maxX() - showing, box.minY()});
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
        handle.onTap(Sound::Selected, [weak, places, towards] {
            engine::ScrollView* view = weak.get();
            if (!view) return;
            const float offset = nextRowOffset(*view, places, towards);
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
            ButtonHandle(shown).setActive(view->isVisible() && runsOn(*view, places, towards));
        };
        follow();
        button->schedule("FollowList", 0, follow);
    };
    if (engine::Node* old = holder->getChildByName(kVeil)) old->removeFromParent();
    if (places.veil.a > 0) {
        engine::Panel* veil = engine::Panel::create();
        veil->setName(std::string(kVeil));
        veil->setFill(places.veil);
        // Hiding what shows of the cut row is what it is for.
        veil->setMeantOverlaps({list.getName()});
        // It takes the taps on what it hides, so that a row out of sight does not open.
        veil->setTouchEnabled(true);
        holder->addChild(veil, list.getZOrder() + 1);
        const engine::Weak<engine::Panel> self(veil);
        const auto follow = [weak, self, places] {
            engine::Panel* shown = self.get();
            if (!shown) return;
            const engine::ScrollView* view = weak.get();
            if (!view || !view->getParent()) return shown->removeFromParent();
            veilCut(*shown, *view, places);
        };
        follow();
        veil->schedule("FollowList", 0, follow);
    }
    arrow(vertical ? "MoreAbove" : "MoreBefore", kBefore, -1);
    arrow(vertical ? "MoreBelow" : "MoreAfter", kAfter, 1);
}
