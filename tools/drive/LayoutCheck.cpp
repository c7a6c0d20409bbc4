#include "tools/drive/LayoutCheck.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <regex>
#include <set>

#include "ui/BaseUI.h"

#include "engine/anim/Armature.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextInput.h"
#include "tools/drive/Targets.h"

namespace drive {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;
using engine::Widget;

/// How far ink may stray past a box before it shows: antialiasing, outlines and rounding.
constexpr float kSlack = 2;
/// A cover hides what lies under it where it is at least this opaque.
constexpr float kOpaque = 0.7f;
/// A control shows itself where it is at least this opaque.
constexpr float kSeen = 0.3f;
/// The share of a text's glyphs, or of a control's face, that a cover must hide to count.
constexpr float kCoveredText = 0.1f;
constexpr float kCoveredControl = 0.25f;
/// The name that lets a widget run off the window in its `overlaps`.
constexpr std::string_view kWindow = "window";

struct Quad {
    const engine::Canvas::Trace* trace;
    const Node* drawer;
    size_t index;
    /// The upright box around the quad, and what its clips and the window leave of it.
    Rect bounds;
    Rect shown;
};

float area(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

Rect boundsOf(const std::array<Vec2, 4>& corners) {
    Rect box(corners[0], {});
    for (const Vec2 corner : corners) box = box.united({corner, {}});
    return box;
}

bool within(const Rect& inner, const Rect& outer, float slack) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

/// Relative luminance of an sRGB colour, as WCAG 2 defines it.
float luminance(const uint8_t* rgb) {
    static const std::array<float, 256> kLinear = [] {
        std::array<float, 256> linear{};
        for (size_t c = 0; c < linear.size(); ++c) {
            const float s = static_cast<float>(c) / 255;
            linear[c] = s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
        }
        return linear;
    }();
    return 0.2126f * kLinear[rgb[0]] + 0.7152f * kLinear[rgb[1]] + 0.0722f * kLinear[rgb[2]];
}

float contrast(float one, float other) {
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

/// The screen or popup that a node belongs to: a screen of the game, or a layer that takes touches for itself, such
/// as a card that closes at any tap. Null for what lies in none, such as the map.
const Node* screenOf(const Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const BaseUI*>(node)) return node;
        const bool ownLayer = dynamic_cast<const engine::Layer*>(node) &&
                              !dynamic_cast<const engine::TouchGroup*>(node) && node->isListeningForTouches();
        if (ownLayer) return node;
    }
    return nullptr;
}

/// The screen, or the free touch group of a card or menu that code adds to one, that a node belongs to.
const Node* groupOf(const Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const BaseUI*>(node)) return node;
        const bool freeGroup =
            typeid(*node) == typeid(engine::TouchGroup) && !dynamic_cast<const BaseUI*>(node->getParent());
        if (freeGroup) return node;
    }
    return nullptr;
}

bool isWithin(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

std::string typeName(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                            &std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

std::string screenName(const Node* screen) {
    return screen ? typeName(*screen) : "the scene";
}

/// The widget's name with those of up to two named ancestors in its screen, and what it reads.
std::string describe(const Node& node) {
    std::vector<std::string> names;
    const Node* screen = screenOf(&node);
    for (const Node* at = &node; at && at != screen && names.size() < 3; at = at->getParent()) {
        if (!at->getName().empty()) names.push_back(at->getName());
    }
    if (names.empty() || node.getName().empty()) names.insert(names.begin(), typeName(node));
    std::ranges::reverse(names);
    std::string text = fmt::format("{}", fmt::join(names, "/"));
    if (const auto reads = textOf(node); reads && !reads->empty()) {
        std::string shown = *reads;
        std::ranges::replace(shown, '\n', ' ');
        constexpr size_t kLongest = 40;
        if (shown.size() > kLongest) shown = shown.substr(0, kLongest) + "...";
        text += fmt::format(" \"{}\"", shown);
    }
    return text;
}

/// Whether a layout says that the two overlap on purpose: one of them, or an ancestor in its screen, names the other
/// or one of its ancestors.
bool meant(const Node* one, const Node* other) {
    const auto names = [](const Node* node) {
        std::set<std::string_view> found;
        const Node* screen = screenOf(node);
        for (; node && node != screen; node = node->getParent()) {
            if (!node->getName().empty()) found.insert(node->getName());
        }
        return found;
    };
    const auto marks = [](const Node* node, const std::set<std::string_view>& targets) {
        const Node* screen = screenOf(node);
        for (; node && node != screen; node = node->getParent()) {
            const auto* widget = dynamic_cast<const Widget*>(node);
            if (!widget) continue;
            for (const std::string& name : widget->getMeantOverlaps()) {
                if (targets.contains(name)) return true;
            }
        }
        return false;
    };
    return marks(one, names(other)) || marks(other, names(one));
}

bool mayLeaveWindow(const Node* node) {
    for (const Node* screen = screenOf(node); node && node != screen; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && std::ranges::find(widget->getMeantOverlaps(), kWindow) != widget->getMeantOverlaps().end()) {
            return true;
        }
    }
    return false;
}

/// How opaque a quad is at a point of the window; 0 outside it.
class Opacity {
public:
    /// Outside the window too, with `beyondWindow`.
    float at(const Quad& quad, Vec2 point, bool beyondWindow = false) {
        return quad.trace->alpha * coverage(quad, point, beyondWindow);
    }

    /// How much of a point the quad's picture covers, whatever its tint: the ink of a glyph.
    float coverage(const Quad& quad, Vec2 point, bool beyondWindow = false) {
        return sample(quad, point, beyondWindow, false);
    }

    /// The ink of a glyph at a point as the screen filters it, blending the four texels around it: where this is
    /// nothing, the pixel shows only what lies under the glyph.
    float ink(const Quad& quad, Vec2 point) { return sample(quad, point, false, true); }

private:
    float sample(const Quad& quad, Vec2 point, bool beyondWindow, bool filtered) {
        if (!(beyondWindow ? quad.bounds.intersected(quad.trace->clip) : quad.shown).contains(point)) return 0;
        const auto& corners = quad.trace->corners;
        const Vec2 across = corners[1] - corners[0];
        const Vec2 up = corners[3] - corners[0];
        const Vec2 offset = point - corners[0];
        const float determinant = across.x * up.y - across.y * up.x;
        if (determinant == 0) return 0;
        const float u = (offset.x * up.y - offset.y * up.x) / determinant;
        const float v = (across.x * offset.y - across.y * offset.x) / determinant;
        if (u < 0 || u > 1 || v < 0 || v > 1) return 0;
        const engine::Bitmap* pixels = pixelsOf(*quad.trace->texture);
        if (!pixels || pixels->width == 0 || pixels->height == 0) return 1;
        const Rect& source = quad.trace->source;
        const float sx = source.minX() + u * source.size.width;
        const float sy = source.minY() + (1 - v) * source.size.height;
        const auto alpha = [&](int x, int y) {
            x = std::clamp(x, 0, pixels->width - 1);
            y = std::clamp(y, 0, pixels->height - 1);
            return pixels->pixels[(static_cast<size_t>(y) * pixels->width + x) * 4 + 3] / 255.0f;
        };
        if (!filtered) return alpha(static_cast<int>(sx), static_cast<int>(sy));
        const float fx = sx - 0.5f;
        const float fy = sy - 0.5f;
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const float wx = fx - static_cast<float>(x0);
        const float wy = fy - static_cast<float>(y0);
        return (alpha(x0, y0) * (1 - wx) + alpha(x0 + 1, y0) * wx) * (1 - wy) +
               (alpha(x0, y0 + 1) * (1 - wx) + alpha(x0 + 1, y0 + 1) * wx) * wy;
    }

    const engine::Bitmap* pixelsOf(const engine::Texture& texture) {
        auto found = pixels_.find(&texture);
        if (found == pixels_.end()) found = pixels_.emplace(&texture, texture.makePixels()).first;
        return found->second ? &*found->second : nullptr;
    }

    std::map<const engine::Texture*, std::optional<engine::Bitmap>> pixels_;
};

/// The glyphs that one node drew.
struct Text {
    const Node* node;
    const Node* screen;
    std::vector<const Quad*> glyphs;
    Rect ink;
};

/// What one node drew of its own content.
struct Drawing {
    const Node* node;
    std::vector<const Quad*> quads;
    Rect bounds;
};

class Inspection {
public:
    Inspection(const engine::Canvas& canvas, const engine::Bitmap* frame)
        : window_({}, canvas.getWindowSize()), frame_(fitsWindow(frame) ? frame : nullptr) {
        const auto& traces = canvas.getTraces();
        quads_.reserve(traces.size());
        for (size_t i = 0; i < traces.size(); ++i) {
            const Rect bounds = boundsOf(traces[i].corners);
            const Rect shown = bounds.intersected(traces[i].clip).intersected(window_);
            if (area(shown) <= 0 || !traces[i].drawer) continue;
            quads_.push_back({&traces[i], static_cast<const Node*>(traces[i].drawer), i, bounds, shown});
        }
        gather();
        findFrontScreens();
        findBlockers();
    }

    Findings run() {
        for (const Text& text : texts_) checkRawId(text);
        checkTextsMeet();
        for (const Text& text : texts_) {
            checkOverflow(text);
            if (!isFront(text.node)) continue;
            checkTextCovered(text);
            checkOverlayTextsMeet(text);
        }
        for (const auto& [node, drawing] : drawings_) {
            if (!screenOf(node) || !isFront(node) || !dynamic_cast<const Widget*>(node)) continue;
            checkInsideWindow(drawing);
            checkControlHidden(drawing);
        }
        for (const Text& text : texts_) {
            if (covered_.contains(text.node)) continue;
            checkPartlyHidden(text);
            // Texts printed on each other are found already, and read as badly.
            if (frame_ && isFront(text.node) && !overlapping_.contains(text.node)) checkContrast(text);
        }
        return {std::move(findings_), std::move(reading_)};
    }

private:
    void gather() {
        std::map<const Node*, size_t> textIndex;
        for (const Quad& quad : quads_) {
            if (quad.trace->text) {
                auto [at, added] = textIndex.emplace(quad.drawer, texts_.size());
                if (added) texts_.push_back({quad.drawer, screenOf(quad.drawer), {}, quad.shown});
                Text& text = texts_[at->second];
                text.glyphs.push_back(&quad);
                text.ink = text.ink.united(quad.shown);
            }
            auto [at, added] =
                drawings_.try_emplace(quad.drawer, Drawing{quad.drawer, {}, quad.bounds.intersected(quad.trace->clip)});
            at->second.quads.push_back(&quad);
            at->second.bounds = at->second.bounds.united(quad.bounds.intersected(quad.trace->clip));
            if (const Node* screen = screenOf(quad.drawer)) {
                if (!firstQuadOf_.contains(screen)) {
                    firstQuadOf_[screen] = quad.index;
                    screens_.push_back(screen);
                }
            }
        }
    }

    /// The last screen that swallows every touch, in the order drawn; with none, every screen is in front. A screen
    /// swallows every touch when it listens for them itself, or when a widget of its own takes the touches of the whole
    /// window, as a popup's full-window close does.
    void findFrontScreens() {
        std::set<const Node*> spanning;
        forEachShown(sceneRoot(), [&](Node& node) {
            const auto* widget = dynamic_cast<const Widget*>(&node);
            if (widget && widget->isTouchEnabled() && node.getWorldBounds().intersected(window_) == window_) {
                spanning.insert(screenOf(&node));
            }
        });
        const Node* modal = nullptr;
        for (const Node* screen : screens_) {
            if (screen->isListeningForTouches() || spanning.contains(screen)) modal = screen;
        }
        for (const Node* screen : screens_) {
            const bool front = !modal || isWithin(screen, modal) ||
                               (firstQuadOf_[screen] > firstQuadOf_[modal] && !isWithin(modal, screen));
            if (front) front_.insert(screen);
        }
    }

    /// A widget that takes the touches of most of the window, or a dimming over most of it, puts what its screen drew
    /// before it behind it, as a popup inside a screen's layout does.
    void findBlockers() {
        constexpr float kDimming = 0.25f;
        const float most = 0.7f * area(window_);
        for (const Quad& quad : quads_) {
            if (quad.trace->alpha >= kDimming && !quad.trace->additive && area(quad.shown) >= most &&
                std::ranges::find(blockers_, quad.drawer) == blockers_.end()) {
                blockers_.push_back(quad.drawer);
            }
        }
        int order = 0;
        forEachShown(sceneRoot(), [&](Node& node) {
            order_[&node] = order++;
            if (node.isListeningForTouches()) touchedGroups_.insert(groupOf(&node));
            const auto* widget = dynamic_cast<const Widget*>(&node);
            if (widget && widget->isTouchEnabled() && area(node.getWorldBounds().intersected(window_)) >= most) {
                blockers_.push_back(&node);
            }
        });
    }

    bool isFront(const Node* node) const {
        const Node* screen = screenOf(node);
        if (!(screen ? front_.contains(screen) : screens_.empty())) return false;
        return std::ranges::none_of(blockers_, [&](const Node* blocker) { return isBehind(node, blocker); });
    }

    /// Whether the blocker, of the node's own screen, lies over the node.
    bool isBehind(const Node* node, const Node* blocker) const {
        const auto place = order_.find(node);
        const auto blockerPlace = order_.find(blocker);
        return place != order_.end() && blockerPlace != order_.end() && screenOf(blocker) == screenOf(node) &&
               blockerPlace->second > place->second && !isWithin(node, blocker) && !isWithin(blocker, node);
    }

    /// How many of its screen's blockers lie over a node: texts at different depths are apart.
    int depthOf(const Node* node) const {
        return static_cast<int>(
            std::ranges::count_if(blockers_, [&](const Node* blocker) { return isBehind(node, blocker); }));
    }

    void report(const Node* screen, std::string finding, std::vector<std::string>& into) {
        std::string line = fmt::format("{}: {}", screenName(screen), finding);
        if (std::ranges::find(into, line) == into.end()) into.push_back(std::move(line));
    }
    void report(const Node* screen, std::string finding) { report(screen, std::move(finding), findings_); }

    void checkRawId(const Text& text) {
        static const std::regex kTextId("STR_[A-Z0-9_]+");
        std::string reads = textOf(*text.node).value_or("");
        if (const auto* field = dynamic_cast<const engine::TextField*>(text.node); field && reads.empty()) {
            reads = field->getPlaceholder();
        }
        std::smatch id;
        if (std::regex_search(reads, id, kTextId)) {
            report(text.screen, fmt::format("{} shows the raw text id {}", describe(*text.node), id.str()));
        }
    }

    void checkTextsMeet() {
        for (size_t i = 0; i < texts_.size(); ++i) {
            for (size_t j = i + 1; j < texts_.size(); ++j) {
                const Text& one = texts_[i];
                const Text& other = texts_[j];
                if (one.screen != other.screen || depthOf(one.node) != depthOf(other.node)) continue;
                // Two texts that go by themselves, such as the figures flying off one target, pass each other.
                if (isPassing(one.node) && isPassing(other.node)) continue;
                // No layout means glyphs printed on glyphs, so no mark excuses it.
                if (!glyphsMeet(one, other)) continue;
                report(one.screen, fmt::format("{} and {} overlap", describe(*one.node), describe(*other.node)));
                overlapping_.insert(one.node);
                overlapping_.insert(other.node);
            }
        }
    }

    static bool glyphsMeet(const Text& one, const Text& other) {
        if (!one.ink.intersects(other.ink)) return false;
        for (const Quad* a : one.glyphs) {
            for (const Quad* b : other.glyphs) {
                const Rect both = a->shown.intersected(b->shown);
                if (both.size.width > 1 && both.size.height > 1) return true;
            }
        }
        return false;
    }

    /// Its own box, its button, and the nearest panel or cell around its centre that draws a face or is a table's.
    void checkOverflow(const Text& text) {
        const auto* label = dynamic_cast<const engine::Label*>(text.node);
        if (label && label->getStyle().box.width > 0) {
            const Rect box = label->getWorldBounds();
            if (text.ink.minX() < box.minX() - kSlack || text.ink.maxX() > box.maxX() + kSlack) {
                report(text.screen, fmt::format("{} runs past its own box", describe(*text.node)));
                return;
            }
        }
        if (dynamic_cast<const engine::Button*>(text.node)) {
            if (!within(text.ink, text.node->getWorldBounds(), kSlack)) {
                report(text.screen, fmt::format("{} runs past its button", describe(*text.node)));
            }
            return;
        }
        const Node* holder = holderOf(text);
        if (!holder || meant(text.node, holder)) return;
        if (!within(text.ink, *holdingBox(*holder), kSlack)) {
            report(text.screen, fmt::format("{} runs past {}", describe(*text.node), describe(*holder)));
        }
    }

    const Node* holderOf(const Text& text) {
        const Vec2 centre = text.node->getWorldBounds().centre();
        for (const Node* at = text.node->getParent(); at && at != text.screen; at = at->getParent()) {
            if (dynamic_cast<const engine::TouchGroup*>(at)) return nullptr;
            const bool holds =
                dynamic_cast<const engine::Button*>(at) || isTableCell(*at) ||
                ((dynamic_cast<const engine::Panel*>(at) || dynamic_cast<const engine::ImageView*>(at)) &&
                 drawings_.contains(at) && !dynamic_cast<const engine::ScrollView*>(at));
            if (!holds) continue;
            const std::optional<Rect> box = holdingBox(*at);
            return box && within({centre, {}}, *box, kSlack) ? at : nullptr;
        }
        return nullptr;
    }

    /// The box that holds the texts standing on a node: a button's or a table cell's own, a panel's face, and what a
    /// picture shows, without its clear margin; none for a picture that shows nothing.
    std::optional<Rect> holdingBox(const Node& holder) {
        const auto drawn = drawings_.find(&holder);
        if (dynamic_cast<const engine::Button*>(&holder) || isTableCell(holder) || drawn == drawings_.end()) {
            return holder.getWorldBounds();
        }
        if (!dynamic_cast<const engine::ImageView*>(&holder)) return drawn->second.bounds;
        auto [shown, added] = shownBoxes_.try_emplace(&holder);
        if (added) shown->second = shownBox(drawn->second);
        return shown->second;
    }

    /// The box of the pixels of a drawing that show, found on a grid no coarser than the check's slack on small
    /// pictures.
    std::optional<Rect> shownBox(const Drawing& drawing) {
        const Rect& drawn = drawing.bounds;
        constexpr float kSamples = 40000;
        const float step = std::max(1.0f, std::sqrt(area(drawn) / kSamples));
        std::optional<Rect> box;
        for (float y = drawn.minY() + step / 2; y < drawn.maxY(); y += step) {
            for (float x = drawn.minX() + step / 2; x < drawn.maxX(); x += step) {
                const bool seen = std::ranges::any_of(drawing.quads, [&](const Quad* own) {
                    return opacity_.at(*own, {x, y}) >= kSeen;
                });
                if (!seen) continue;
                const Rect cell({x - step / 2, y - step / 2}, {step, step});
                box = box ? box->united(cell) : cell;
            }
        }
        return box;
    }

    static bool isTableCell(const Node& node) {
        const Node* inner = node.getParent();
        const Node* view = inner ? inner->getParent() : nullptr;
        return dynamic_cast<const engine::Panel*>(&node) && view && dynamic_cast<const engine::ScrollView*>(view) &&
               dynamic_cast<const engine::TableView*>(view->getParent());
    }

    /// The glyphs' pixels under opaque parts of what was drawn after them, other texts of the screen aside.
    void checkTextCovered(const Text& text) {
        float total = 0;
        std::map<const Node*, float> hiddenBy;
        // Whether a drawer's quads count against the text depends on the drawer alone, so each is settled once.
        std::map<std::pair<const Node*, bool>, bool> counts;
        const auto hides = [&](const Quad& cover) {
            const auto [known, added] = counts.try_emplace({cover.drawer, cover.trace->text});
            if (!added) return known->second;
            known->second = [&] {
                if (cover.drawer == text.node || (cover.trace->text && screenOf(cover.drawer) == text.screen)) {
                    return false;
                }
                // An overlay's glyphs are held to the stricter test of glyphs meeting.
                if (cover.trace->text && isOverlay(cover.drawer, text.node)) return false;
                return countsAsCover(cover.drawer, text.node) && !meant(text.node, cover.drawer);
            }();
            return known->second;
        };
        for (const Quad* glyph : text.glyphs) {
            total += area(glyph->shown);
            for (const Quad& cover : coversAfter(glyph->index, glyph->shown)) {
                if (!hides(cover)) continue;
                hiddenBy[cover.drawer] += opaqueArea(cover, glyph->shown.intersected(cover.shown), 1);
            }
        }
        for (const auto& [cover, hidden] : hiddenBy) {
            if (total > 0 && hidden / total >= kCoveredText) {
                report(text.screen, fmt::format("{} is covered by {}", describe(*text.node), describe(*cover)));
                covered_.insert(text.node);
            }
        }
    }

    void checkInsideWindow(const Drawing& drawing) {
        const Rect& drawn = drawing.bounds;
        if (area(drawn) <= 0 || within(drawn, window_, 1) || within(window_, drawn, 1)) return;
        if (mayLeaveWindow(drawing.node)) return;
        // Only pixels that show count: many pictures have a clear margin.
        constexpr float kStep = 2;
        bool outside = false;
        for (float y = drawn.minY() + kStep / 2; y < drawn.maxY() && !outside; y += kStep) {
            for (float x = drawn.minX() + kStep / 2; x < drawn.maxX() && !outside; x += kStep) {
                if (window_.contains({x, y})) {
                    x = std::max(x, window_.maxX() - kStep / 2);
                    continue;
                }
                outside = std::ranges::any_of(drawing.quads, [&](const Quad* own) {
                    return opacity_.at(*own, {x, y}, true) >= kSeen;
                });
            }
        }
        if (!outside) return;
        report(screenOf(drawing.node),
               fmt::format("{} lies partly outside the window, at [{:.0f} {:.0f} {:.0f}x{:.0f}]",
                           describe(*drawing.node), drawn.minX(), drawn.minY(), drawn.size.width, drawn.size.height));
    }

    void checkControlHidden(const Drawing& drawing) {
        const auto* widget = dynamic_cast<const Widget*>(drawing.node);
        const bool control = widget->isTouchEnabled() && widget->hasTouchListener() && widget->isEnabled();
        if (!control || dynamic_cast<const engine::Label*>(widget)) return;
        Rect face = drawing.quads.front()->shown;
        size_t last = 0;
        for (const Quad* quad : drawing.quads) {
            face = face.united(quad->shown);
            last = std::max(last, quad->index);
        }
        constexpr float kStep = 2;
        int points = 0;
        std::map<const Node*, int> hiddenBy;
        // Whether a quad may hide the control does not change from point to point.
        std::vector<Quad> covers;
        for (const Quad& cover : coversAfter(last, face)) {
            if (!isWithin(cover.drawer, widget) && countsAsCover(cover.drawer, widget) &&
                !meant(widget, cover.drawer)) {
                covers.push_back(cover);
            }
        }
        for (float y = face.minY() + kStep / 2; y < face.maxY(); y += kStep) {
            for (float x = face.minX() + kStep / 2; x < face.maxX(); x += kStep) {
                // Only what the control shows of itself can be hidden: an invisible hotspot has nothing to lose.
                const bool seen = std::ranges::any_of(drawing.quads, [&](const Quad* own) {
                    return opacity_.at(*own, {x, y}) >= kSeen;
                });
                if (!seen) continue;
                ++points;
                for (const Quad& cover : covers) {
                    if (opacity_.at(cover, {x, y}) >= kOpaque) {
                        ++hiddenBy[cover.drawer];
                        break;
                    }
                }
            }
        }
        int hidden = 0;
        const Node* most = nullptr;
        for (const auto& [cover, count] : hiddenBy) {
            hidden += count;
            if (!most || count > hiddenBy[most]) most = cover;
        }
        if (points > 0 && static_cast<float>(hidden) / static_cast<float>(points) >= kCoveredControl) {
            report(screenOf(widget), fmt::format("{} is hidden by {}", describe(*widget), describe(*most)));
        }
    }

    /// Whether what `cover` draws over `covered` counts against it. A card or menu that code lays over a screen, in a
    /// touch group of its own, is a screen of its own in front of it. What lies in no screen, such as a toast, covers
    /// whatever is below, and so does an overlay, apart from what is passing.
    bool countsAsCover(const Node* cover, const Node* covered) const {
        const Node* group = groupOf(cover);
        if (!group || group == groupOf(covered)) return true;
        return isOverlay(cover, covered) && !isPassing(cover);
    }

    /// Whether `cover` lies in a layer of its own that takes no touch, such as the effects and notices over the
    /// screens: the player keeps working the screen under it, so it must let that screen be read.
    bool isOverlay(const Node* cover, const Node* covered) const {
        const Node* group = groupOf(cover);
        return group && group != groupOf(covered) && !touchedGroups_.contains(group);
    }

    /// What is put up over the screens for a moment, such as a celebration or a toast at the window's centre, may
    /// wash over a screen's pictures and texts while it lasts: an effect playing a movement that does not loop, or a
    /// node whose actions all end. What loops or stays must not.
    static bool isPassing(const Node* node) {
        for (const Node* screen = screenOf(node); node && node != screen; node = node->getParent()) {
            const auto* effect = dynamic_cast<const engine::Armature*>(node);
            if (effect && effect->isPlaying() && !effect->isLooping()) return true;
            if (node->hasOnlyEndingActions()) return true;
        }
        return false;
    }

    /// A text of an overlay that prints on a text of the frontmost screens, with nothing opaque between to hide the
    /// one below, leaves the player neither to read; no mark excuses it, and nor does passing.
    void checkOverlayTextsMeet(const Text& text) {
        for (const Text& other : texts_) {
            if (!isOverlay(other.node, text.node) || !text.ink.intersects(other.ink)) continue;
            const bool meet = std::ranges::any_of(text.glyphs, [&](const Quad* below) {
                return std::ranges::any_of(other.glyphs, [&](const Quad* above) {
                    const Rect both = below->shown.intersected(above->shown);
                    return above->index > below->index && both.size.width > 1 && both.size.height > 1 &&
                           !hiddenBetween(*below, *above, both.centre());
                });
            });
            if (!meet) continue;
            report(text.screen, fmt::format("{} and {} overlap", describe(*text.node), describe(*other.node)));
            overlapping_.insert(text.node);
        }
    }

    /// Whether something opaque, drawn after `below` and before `above`, hides the point.
    bool hiddenBetween(const Quad& below, const Quad& above, Vec2 point) {
        const auto first = std::ranges::upper_bound(quads_, below.index, {}, &Quad::index);
        const auto last = std::ranges::lower_bound(quads_, above.index, {}, &Quad::index);
        return std::any_of(first, last, [&](const Quad& cover) {
            return cover.drawer != below.drawer && !cover.trace->additive && opacity_.at(cover, point) >= kOpaque;
        });
    }

    /// The quads drawn after `index` that meet `area` and could hide something.
    std::vector<Quad> coversAfter(size_t index, const Rect& where) const {
        std::vector<Quad> found;
        const auto first = std::ranges::upper_bound(quads_, index, {}, &Quad::index);
        for (auto quad = first; quad != quads_.end(); ++quad) {
            if (quad->trace->alpha < kOpaque || quad->trace->additive || !quad->shown.intersects(where)) continue;
            if (area(quad->shown.intersected(where)) > 0) found.push_back(*quad);
        }
        return found;
    }

    /// The pixels of `where` at which the cover is opaque, sampled every `step` pixels.
    float opaqueArea(const Quad& cover, const Rect& where, float step) {
        float hidden = 0;
        for (float y = where.minY() + step / 2; y < where.maxY(); y += step) {
            for (float x = where.minX() + step / 2; x < where.maxX(); x += step) {
                if (opacity_.at(cover, {x, y}) >= kOpaque) hidden += step * step;
            }
        }
        return hidden;
    }

    bool fitsWindow(const engine::Bitmap* frame) const {
        return frame && frame->width == static_cast<int>(window_.size.width) &&
               frame->height == static_cast<int>(window_.size.height) &&
               frame->pixels.size() == static_cast<size_t>(frame->width) * frame->height * 4;
    }

    /// A text of which something opaque drawn later hides a part and leaves a part showing, whatever its layer: a
    /// name sliced by the edge of a panel over it, or the tabs of a screen cut in half by a popup. What lies wholly
    /// behind something is no finding, and nor are the rows that a scrolling list cuts at its edges, under its frame.
    void checkPartlyHidden(const Text& text) {
        // The map's names go under the HUD as the map scrolls, as a list's rows go under its frame.
        if (!text.screen) return;
        constexpr float kListEdge = 12;
        std::optional<Rect> list;
        for (const Node* at = text.node->getParent(); at; at = at->getParent()) {
            if (dynamic_cast<const engine::ScrollView*>(at)) {
                const Rect view = at->getWorldBounds();
                list = Rect({view.minX() + kListEdge, view.minY() + kListEdge},
                            {std::max(0.0f, view.size.width - 2 * kListEdge),
                             std::max(0.0f, view.size.height - 2 * kListEdge)});
                break;
            }
        }
        size_t first = text.glyphs.front()->index;
        for (const Quad* glyph : text.glyphs) first = std::min(first, glyph->index);
        if (isSetAside(first)) return;
        std::vector<Quad> covers;
        for (const Quad& cover : coversAfter(first, text.ink)) {
            if (cover.trace->text || isWithin(cover.drawer, text.node) || isPassing(cover.drawer) ||
                meant(text.node, cover.drawer)) {
                continue;
            }
            covers.push_back(cover);
        }
        if (covers.empty()) return;
        int ink = 0;
        std::map<const Node*, int> hiddenBy;
        for (const Quad* glyph : text.glyphs) {
            forEachPixel(glyph->shown, [&](Vec2 point) {
                if (list && !list->contains(point)) return;
                if (opacity_.coverage(*glyph, point) < 0.5f) return;
                ++ink;
                for (const Quad& cover : covers) {
                    if (cover.index > glyph->index && opacity_.at(cover, point) >= kOpaque) {
                        ++hiddenBy[cover.drawer];
                        break;
                    }
                }
            });
        }
        int hidden = 0;
        const Node* most = nullptr;
        for (const auto& [cover, count] : hiddenBy) {
            hidden += count;
            if (!most || count > hiddenBy[most]) most = cover;
        }
        constexpr float kMostHidden = 0.95f;
        const float share = ink > 0 ? static_cast<float>(hidden) / static_cast<float>(ink) : 0;
        if (share < kCoveredText || share > kMostHidden) return;
        report(text.screen,
               fmt::format("{} is partly hidden by {} ({:.0f} % of its glyphs)", describe(*text.node), describe(*most),
                           100 * share),
               reading_);
    }

    /// Whether a screen's dim, a colour layer over the whole window, is drawn after the quad: what lies under it is
    /// set aside behind a popup, and a popup's frame over it cuts nothing that the player still reads.
    bool isSetAside(size_t index) const {
        constexpr float kDim = 0.55f;
        const auto first = std::ranges::upper_bound(quads_, index, {}, &Quad::index);
        return std::any_of(first, quads_.end(), [&](const Quad& quad) {
            return quad.trace->alpha >= kDim && !quad.trace->additive && !quad.trace->text &&
                   area(quad.shown) >= 0.99f * area(window_) && dynamic_cast<const engine::ColorLayer*>(quad.drawer);
        });
    }

    /// Calls `visit` at the centre of each window pixel whose centre lies in the rectangle.
    template <class Visit>
    static void forEachPixel(const Rect& where, Visit visit) {
        const int left = static_cast<int>(std::ceil(where.minX() - 0.5f));
        const int bottom = static_cast<int>(std::ceil(where.minY() - 0.5f));
        for (int y = bottom; static_cast<float>(y) + 0.5f < where.maxY(); ++y) {
            for (int x = left; static_cast<float>(x) + 0.5f < where.maxX(); ++x) {
                visit(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            }
        }
    }

    /// A text's fill against the pixels that border its strokes, as the frame shows them: the fill's purest colour,
    /// and each pixel just outside the strokes' ink, which is its outline where it draws one. A busy picture under a
    /// text fails it as a pale one does, unless a plate, a shade or an outline carries it.
    void checkContrast(const Text& text) {
        const auto* label = dynamic_cast<const engine::Label*>(text.node);
        if (!label && !dynamic_cast<const engine::Button*>(text.node)) return;
        const std::vector<const Quad*> fill = fillOf(text, label);
        if (fill.empty()) return;
        // A text that fades as it comes or goes is read while it stands.
        constexpr float kStanding = 0.98f;
        if (fill.front()->trace->alpha < kStanding && isPassing(text.node)) return;
        // A text faded to half or less marks what is done or out of use (a task handed in, a locked choice), which
        // need not read as the rest does.
        constexpr float kFadedAsInactive = 0.5f;
        if (fill.front()->trace->alpha <= kFadedAsInactive) return;

        constexpr int kMargin = 3;
        const Rect inked = text.ink.intersected(window_);
        const int left = std::max(0, static_cast<int>(std::floor(inked.minX())) - kMargin);
        const int bottom = std::max(0, static_cast<int>(std::floor(inked.minY())) - kMargin);
        const int right = std::min(frame_->width, static_cast<int>(std::ceil(inked.maxX())) + kMargin);
        const int top = std::min(frame_->height, static_cast<int>(std::ceil(inked.maxY())) + kMargin);
        const int width = right - left;
        const int height = top - bottom;
        if (width <= 2 || height <= 2) return;
        const Rect grid({static_cast<float>(left), static_cast<float>(bottom)},
                        {static_cast<float>(width), static_cast<float>(height)});
        // The ink of the fill and of the outline at each pixel of the grid.
        std::vector<float> fillInk(static_cast<size_t>(width) * height, 0);
        std::vector<float> outlineInk(fillInk.size(), 0);
        const auto at = [&](std::vector<float>& ink, int x, int y) -> float& {
            return ink[static_cast<size_t>(y - bottom) * width + x - left];
        };
        const bool outlined = fill.size() < text.glyphs.size();
        for (const Quad* glyph : text.glyphs) {
            std::vector<float>& ink = std::ranges::find(fill, glyph) != fill.end() ? fillInk : outlineInk;
            forEachPixel(glyph->shown.intersected(grid), [&](Vec2 point) {
                float& cell = at(ink, static_cast<int>(point.x), static_cast<int>(point.y));
                cell = std::max(cell, opacity_.ink(*glyph, point));
            });
        }
        // What something opaque drawn later hides is no part of the text as the player sees it.
        size_t last = 0;
        for (const Quad* glyph : text.glyphs) last = std::max(last, glyph->index);
        const auto covers = coversAfter(last, inked);
        const auto hidden = [&](Vec2 point) {
            return std::ranges::any_of(
                covers, [&](const Quad& cover) { return !cover.trace->text && opacity_.at(cover, point) >= kOpaque; });
        };

        constexpr float kSolid = 0.9f;
        constexpr float kStroke = 0.3f;
        constexpr float kClear = 0.02f;
        const auto nearStroke = [&](int x, int y, int distance) {
            for (int ny = std::max(bottom, y - distance); ny <= std::min(top - 1, y + distance); ++ny) {
                for (int nx = std::max(left, x - distance); nx <= std::min(right - 1, x + distance); ++nx) {
                    if (at(fillInk, nx, ny) >= kStroke) return true;
                }
            }
            return false;
        };
        // An outline borders the strokes where it is solid; without one, the pixels that touch the strokes and hold
        // none of their filtered ink.
        const auto borders = [&](int x, int y) {
            if (outlined) return at(outlineInk, x, y) >= 0.5f && nearStroke(x, y, 2);
            return nearStroke(x, y, 1);
        };
        std::vector<float> fills;
        std::vector<float> border;
        const Rect& clip = text.glyphs.front()->trace->clip;
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                const float ink = at(fillInk, x, y);
                const Vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                if (ink >= kSolid) {
                    if (!hidden(point)) fills.push_back(luminanceAt(x, y));
                } else if (ink <= kClear && clip.contains(point) && borders(x, y) && !hidden(point)) {
                    border.push_back(luminanceAt(x, y));
                }
            }
        }
        constexpr size_t kFewest = 6;
        if (fills.size() < kFewest || border.size() < kFewest) return;
        // Small strokes keep few pixels of pure fill, and filtering blends the rest with what lies under them: the
        // fill is the colour of the pixels that stand furthest from the border's.
        std::ranges::sort(fills);
        std::ranges::nth_element(border, border.begin() + static_cast<std::ptrdiff_t>(border.size() / 2));
        const float typical = border[border.size() / 2];
        constexpr float kPurest = 0.8f;
        const auto percentile = [&](float share) {
            return fills[static_cast<size_t>(share * static_cast<float>(fills.size() - 1))];
        };
        const float fillLuminance = fills[fills.size() / 2] >= typical ? percentile(kPurest) : percentile(1 - kPurest);

        constexpr float kLargeText = 24;
        const float needed = sizeOf(text, label) < kLargeText ? 4.5f : 3.0f;
        const auto enough = std::ranges::count_if(
            border, [&](float luminance) { return contrast(fillLuminance, luminance) >= needed; });
        const float share = static_cast<float>(enough) / static_cast<float>(border.size());
        constexpr float kEnough = 0.9f;
        if (share >= kEnough) return;
        report(text.screen,
               fmt::format("{} is hard to read: {:.0f} % of what borders its strokes stands {}:1 from its fill, "
                           "typically {:.1f}:1",
                           describe(*text.node), 100 * share, needed, contrast(fillLuminance, typical)),
               reading_);
    }

    /// A text's own glyphs, without the outline that it draws under them first, one grown glyph for each.
    static std::vector<const Quad*> fillOf(const Text& text, const engine::Label* label) {
        const std::vector<const Quad*>& glyphs = text.glyphs;
        const size_t half = glyphs.size() / 2;
        const bool outlined =
            glyphs.size() % 2 == 0 && half > 0 && std::ranges::all_of(std::views::iota(size_t{0}, half), [&](size_t i) {
                const Rect& grown = glyphs[i]->bounds;
                const Rect& own = glyphs[i + half]->bounds;
                return within(own, grown, 1) && area(grown) > area(own);
            });
        if (outlined) return {glyphs.begin() + static_cast<std::ptrdiff_t>(half), glyphs.end()};
        // A label that means an outline and lost some of it to the window's edge is not judged.
        if (label && label->getStyle().outlineWidth > 0) return {};
        return glyphs;
    }

    /// The size of a text's letters in window pixels: its font's, scaled as it is drawn, or for a button's title,
    /// whose style is its own, the tallest glyph's height over the share of the em that ascenders take.
    static float sizeOf(const Text& text, const engine::Label* label) {
        if (label) {
            const engine::Affine world = label->getWorldTransform();
            return label->getStyle().fontSize * std::sqrt(std::abs(world.a * world.d - world.b * world.c));
        }
        constexpr float kAscender = 0.72f;
        float tallest = 0;
        for (const Quad* glyph : text.glyphs) tallest = std::max(tallest, glyph->bounds.size.height);
        return tallest / kAscender;
    }

    /// Relative luminance of the frame's pixel, counted from the window's lower left corner.
    float luminanceAt(int x, int y) const {
        const uint8_t* rgb = &frame_->pixels[(static_cast<size_t>(frame_->height - 1 - y) * frame_->width + x) * 4];
        return luminance(rgb);
    }

    Rect window_;
    const engine::Bitmap* frame_;
    /// The texts already found covered, or printed on another.
    std::set<const Node*> covered_;
    std::set<const Node*> overlapping_;
    std::vector<std::string> reading_;
    std::vector<Quad> quads_;
    std::vector<Text> texts_;
    std::map<const Node*, Drawing> drawings_;
    std::vector<const Node*> screens_;
    std::map<const Node*, size_t> firstQuadOf_;
    std::set<const Node*> front_;
    std::map<const Node*, int> order_;
    std::vector<const Node*> blockers_;
    std::set<const Node*> touchedGroups_;
    std::map<const Node*, std::optional<Rect>> shownBoxes_;
    Opacity opacity_;
    std::vector<std::string> findings_;
};

}  // namespace

Findings inspectFrame(const engine::Bitmap* frame) {
    return Inspection(engine::Director::instance().record(true), frame).run();
}

std::vector<std::string> checkLayout() {
    return inspectFrame(nullptr).layout;
}

}  // namespace drive
