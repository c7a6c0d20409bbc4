/*
 * Builds SVG text from the drawings of the library and renders it into images. A drawing is a tree
 * of lines: a "repeat" line copies its children, and the text of any other line is added once its
 * braces are filled in from the scope. The resulting string is complete in itself, so callers can
 * also use it to recognise equal pictures before rendering.
 */
#include "pack/art/Drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cmath>

namespace pack::art {

namespace {

/// Offered to every drawing: blurs by their radius, and a white spot that fades to its rim.
constexpr const char* kSharedDefinitions = R"svg(
<filter id="blur2" filterUnits="userSpaceOnUse" x="-50%" y="-50%" width="100%" height="100%"><feGaussianBlur stdDeviation="2"/></filter>
<filter id="blur5" filterUnits="userSpaceOnUse" x="-50%" y="-50%" width="100%" height="100%"><feGaussianBlur stdDeviation="5"/></filter>
<radialGradient id="spot"><stop stop-color="#fff"/><stop offset=".35" stop-color="#fff" stop-opacity=".5"/>
<stop offset=".7" stop-color="#fff" stop-opacity=".12"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
)svg";

// The three names are looked up first, and anything else is worked out as a formula. Five
// significant digits are kept: 12.345678 becomes 12.346.
std::string filledIn(const std::string& field, const Line& line, const Scope& scope) {
    if (field == "paint") return hexOf(scope.paint);
    if (field == "light") return hexOf(scope.light);
    // The ampersand must be replaced first, or the one in "&lt;" would be escaped again.
    if (field == "text") return replaced(replaced(scope.text, '&', "&amp;"), '<', "&lt;");
    return fmt::format("{:.5g}", line.values(field, scope.variables, 1).front());
}

std::string filledIn(const Line& line, const Scope& scope) {
    // Every piece after the first starts with a field: "a{x}b" splits into "a" and "x}b", of which
    // "x" is filled in and "b" kept.
    const std::vector<std::string> pieces = split(line.text, '{');
    std::string text = pieces.front();
    for (size_t i = 1; i < pieces.size(); ++i) {
        const size_t end = pieces[i].find('}');
        if (end == std::string::npos) line.fail("a brace is not closed");
        text += filledIn(pieces[i].substr(0, end), line, scope) + pieces[i].substr(end + 1);
    }
    return text;
}

// The scope is a copy, so the "i" of a repeat is not seen outside it, and an inner repeat does not
// disturb the outer one.
void addElements(std::string& svg, const Line& parent, Scope scope) {
    for (const Line& line : parent.children) {
        if (line.kind == "repeat") {
            const double count = line.values(line.word(0), scope.variables, 1).front();
            // A count of 0 adds nothing, and 2.5 gives three rounds, with "i" at 0, 1 and 2.
            for (int i = 0; i < count; ++i) {
                scope.variables["i"] = i;
                addElements(svg, line, scope);
            }
        } else {
            svg += filledIn(line, scope) + '\n';
        }
    }
}

}  // namespace

std::string svgOf(const Library& library, const std::string& name, const Line& user, const Scope& scope) {
    const Line& drawing = library.get("drawing", name, user);
    const std::vector<double> size = drawing.values(drawing.word(1), scope.variables, 2);
    // Rounds up to whole pixels, and the view box starts at minus half of that: 40.2 by 20 gives
    // 41 by 20, starting at -20.5 and -10.
    const double width = std::ceil(size[0]), height = std::ceil(size[1]);
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="{2} {3} {0} {1}" fill="#fff">{4})",
        width, height, -width / 2, -height / 2, kSharedDefinitions);
    addElements(svg, drawing, scope);
    return svg + "</svg>";
}

Image renderSvg(const std::string& svg, const Line& user) {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
    RsvgRectangle area = {};
    // The size in pixels is known only if the root element gives a width and a height, as svgOf
    // writes them.
    if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &area.width, &area.height)) {
        user.fail("the drawing is not well-formed SVG");
    }
    Image image(static_cast<int>(area.width), static_cast<int>(area.height));
    if (!rsvg_handle_render_document(handle.get(), image.canvas().get(), &area, nullptr)) user.fail("cannot draw this");
    return image;
}

std::string hexOf(const Color& color) {
    // Channels are expected from 0 to 1, which gives two digits each: 0.5 becomes 128, or "80".
    const auto byte = [](double channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace pack::art
