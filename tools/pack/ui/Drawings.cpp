/*
 * Indexes the top groups of SVG files by id and, on request, writes one of them out as a
 * self-contained SVG text. The constructor parses the files once, and the index then holds node
 * handles into those documents, so both live as long as the object. A request creates a fresh
 * Writer, which walks the group recursively, evaluates expressions in attributes, and turns paints
 * into hex colours or references to gradients. The gradient definitions pile up during that walk
 * and are put in front of the body at the end.
 */
#include "pack/ui/Drawings.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/core/Files.h"

namespace pack {

namespace {

// `light` is a shift handed to lighter(), not a colour, so one list of stops serves whatever base
// colour the paint names.
struct Stop {
    double offset;
    double light;
    double opacity = 1;
};

struct Gradient {
    const char* element;
    const char* geometry;
    std::vector<Stop> stops;
};

constexpr const char* kLinear = "linearGradient";
constexpr const char* kRadial = "radialGradient";
constexpr const char* kDownwards = R"(x2="0" y2="1")";

const std::map<std::string, Gradient> kGradients = {
    {"shade", {kLinear, R"(x2=".25" y2="1")", {{0, .45}, {.45, 0}, {1, -.42}}}},
    {"soft", {kLinear, kDownwards, {{0, .07}, {1, -.35}}}},
    {"gloss", {kLinear, kDownwards, {{0, .3}, {.48, -.05}, {.52, -.2}, {1, -.3}}}},
    {"tube", {kLinear, "", {{0, -.2}, {.3, .45}, {.6, 0}, {1, -.5}}}},
    {"orb", {kRadial, R"(cx=".38" cy=".32" r=".75")", {{0, .8}, {.4, 0}, {1, -.6}}}},
    {"glow", {kRadial, "", {{0, .3}, {.45, 0, .5}, {1, 0, 0}}}},
    {"fade", {kLinear, "", {{0, 0, 0}, {.3, 0}, {.7, 0}, {1, 0, 0}}}},
    {"trail", {kLinear, "", {{0, 0}, {1, 0, 0}}}},
    {"rise", {kLinear, kDownwards, {{0, 0, 0}, {1, 0}}}},
    {"fall", {kLinear, kDownwards, {{0, 0}, {1, 0, 0}}}},
};

// Counts nested groups, the outermost included: the ninth level fails. Without the limit a drawing
// that reaches itself through <use> would recurse without end.
constexpr int kDeepestUse = 8;

}  // namespace

/// Turns one drawing into plain SVG.
class Drawings::Writer {
public:
    Writer(const Drawings& drawings, const Json& place) : drawings_(drawings), place_(place) {}

    std::string document(pugi::xml_node drawing, const std::vector<Color>& colors, const Scope& scope) {
        const std::string size = interpolate(R"(width="{w}" height="{h}")", scope, place_);
        // The attributes of the svg element above the group, such as its viewBox, are carried
        // over. No own colours exist at that level, so `c` and `d` are not replaced there.
        const std::string rootAttributes = attributes(drawing.parent(), {}, scope);
        // This has to run before the text is put together, because writing the body is what fills
        // gradients_.
        const std::string body = group(drawing, colors, scope);
        return fmt::format("<svg {}{}><defs>{}</defs>{}</svg>", size, rootAttributes, gradients_, body);
    }

private:
    using Colors = std::vector<Color>;

    /// The colours of the element's `color` attribute, which may build on `outer`.
    Colors colorsOf(pugi::xml_node node, const Colors& outer) const {
        Colors colors;
        for (const std::string& word : words(node.attribute("color").value())) colors.push_back(color(word, outer));
        return colors;
    }

    Color color(std::string description, const Colors& own) const {
        const std::string base = description.substr(0, description.find_first_of("+-/"));
        // A name other than `c` or `d` gets a slot past the end, and so does `d` when there is
        // only one colour; the description then goes to the theme unchanged. With two colours,
        // "d-2" has the base "d" and slot 1: its first character becomes the second colour's hex
        // form, and "-2" stays for the theme to read.
        const size_t slot = base == "c" ? 0 : base == "d" ? 1 : own.size();
        if (slot < own.size()) description.replace(0, 1, hex(own[slot]));
        const std::optional<Color> result = drawings_.theme_.color(description);
        if (!result) place_.fail("the drawing uses the unknown colour \"" + description + "\"");
        return *result;
    }

    std::string paint(const std::string& value, const Colors& own) {
        if (value == "none" || value.starts_with("url(")) return value;
        const size_t bracket = value.find('(');
        if (bracket == std::string::npos) return hex(color(value, own));

        const auto gradient = kGradients.find(value.substr(0, bracket));
        if (gradient == kGradients.end()) place_.fail("the drawing uses the unknown paint \"" + value + "\"");
        // The last character is taken to be the closing bracket. In "shade(c)" the bracket is at 5
        // and the size is 8, so one character from position 6 is read, "c".
        const Color base = color(value.substr(bracket + 1, value.size() - bracket - 2), own);
        const auto& [element, geometry, stops] = gradient->second;
        // Every gradient paint gets a definition and number of its own, even if an equal one
        // exists, so ids cannot clash within the document.
        gradients_ += fmt::format(R"(<{} id="paint{}" {}>)", element, ++gradientCount_, geometry);
        for (const Stop& stop : stops) {
            gradients_ += fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", stop.offset,
                                      hex(lighter(base, stop.light)), stop.opacity);
        }
        gradients_ += fmt::format("</{}>", element);
        return fmt::format("url(#paint{})", gradientCount_);
    }

    std::string attributes(pugi::xml_node node, const Colors& own, const Scope& scope) {
        std::string text;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            // These three steer the Writer and are read elsewhere; they must not reach the plain
            // SVG.
            if (name == "color" || name == "repeat" || name == "href") continue;
            // Expressions are filled in before paint() looks at the value, so an expression may
            // also choose the colour.
            const std::string value = interpolate(attribute.value(), scope, place_);
            text += fmt::format(R"( {}="{}")", name, name == "fill" || name == "stroke" ? paint(value, own) : value);
        }
        return text;
    }

    /// A whole drawing; `colors` replace its preset colours, as far as they go.
    std::string group(pugi::xml_node drawing, Colors colors, const Scope& scope) {
        if (++depth_ > kDeepestUse) place_.fail("the drawing uses itself");
        // Presets are read against the given colours, not against each other, so a preset may
        // derive its second colour from a given first one.
        const Colors preset = colorsOf(drawing, colors);
        // Given colours win slot by slot: with one given and two preset, slot 0 keeps the given
        // colour and slot 1 takes the preset.
        for (size_t slot = colors.size(); slot < preset.size(); ++slot) colors.push_back(preset[slot]);
        std::string text = element(drawing, colors, scope);
        --depth_;
        return text;
    }

    std::string element(pugi::xml_node node, const Colors& own, const Scope& scope) {
        const std::string head = attributes(node, own, scope);
        // A <use> is replaced by the drawing itself, since the target may lie in another file and
        // takes its colours from here. The attributes of the <use> move to a <g> around it, so a
        // transform there still applies.
        if (std::string_view(node.name()) == "use") {
            const std::string target = node.attribute("href").value();
            const pugi::xml_node drawing = drawings_.find(target.substr(target.starts_with('#')), place_);
            return fmt::format("<g{}>{}</g>", head, group(drawing, colorsOf(node, own), scope));
        }
        std::string body;
        for (const pugi::xml_node child : node.children()) body += repeated(child, own, scope);
        return fmt::format("<{0}{1}>{2}</{0}>", node.name(), head, body);
    }

    std::string repeated(pugi::xml_node node, const Colors& own, const Scope& scope) {
        // Text and comments inside a drawing are dropped here; only elements are written.
        if (node.type() != pugi::node_element) return "";
        const pugi::xml_attribute repeat = node.attribute("repeat");
        if (!repeat) return element(node, own, scope);

        std::string text;
        // The counter goes into a copy, so `i` is not left behind for later siblings, and a repeat
        // nested inside sets its own. The count is evaluated once, in the outer scope; zero or
        // less draws nothing.
        Scope round = scope;
        for (int i = 0, count = evaluate(repeat.value(), scope, place_).integer(); i < count; ++i) {
            round["i"] = i;
            text += element(node, own, round);
        }
        return text;
    }

    const Drawings& drawings_;
    const Json& place_;
    std::string gradients_;
    int gradientCount_ = 0;
    int depth_ = 0;
};

Drawings::Drawings(Plan& plan, const Theme& theme) : theme_(theme) {
    for (const auto& file : plan.sources("*/icons/*.svg")) plan.attempt([&] { load(file, plan); });
}

void Drawings::load(const std::filesystem::path& file, Plan& plan) {
    const std::string text = readFile(file);
    const auto where = [&](ptrdiff_t offset) {
        return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), text.begin() + offset, '\n'));
    };

    // The document is parsed where it will stay: the nodes kept in drawings_ point into it, and a
    // list does not move its elements as it grows.
    pugi::xml_document& document = files_.emplace_back();
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result) throw SourceError(where(result.offset) + ": " + result.description());
    for (const pugi::xml_node drawing : document.child("svg").children("g")) {
        const std::string name = drawing.attribute("id").value();
        if (!drawings_.try_emplace(name, drawing).second) {
            plan.warn(fmt::format("{}: there is already a drawing \"{}\"", where(drawing.offset_debug()), name));
        }
    }
}

pugi::xml_node Drawings::find(const std::string& name, const Json& place) const {
    const auto drawing = drawings_.find(name);
    if (drawing == drawings_.end()) place.fail("there is no drawing \"" + name + "\"");
    return drawing->second;
}

bool Drawings::isIcon(const std::string& name, const Json& place) const {
    // The viewBox belongs to the svg element above the drawing, so all drawings of one file get
    // the same answer. empty() is true only if the attribute is absent, not if its value is blank.
    return !find(name, place).parent().attribute("viewBox").empty();
}

std::string Drawings::svg(const std::string& name, const std::vector<Color>& colors, const Scope& scope,
                          const Json& place) const {
    return Writer(*this, place).document(find(name, place), colors, scope);
}

}  // namespace pack
