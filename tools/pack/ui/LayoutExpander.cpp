/*
 * Rewrites a layout from the root down. widget() gathers a source's keys, lays the overrides over
 * them and then either finishes a plain widget or enters a piece, which calls widget() again on
 * its definition with a new scope and the leftover keys as overrides. Texts, colours and pictures
 * are resolved in plainWidget(), where every chain of pieces ends. Children come after that,
 * because their scope is built from the finished parent's size and anchor.
 */
#include "pack/ui/LayoutExpander.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <utility>

namespace pack {

namespace {

using Names = std::set<std::string, std::less<>>;

Names namesIn(const std::string& text) {
    const std::vector<std::string> list = words(text);
    return {list.begin(), list.end()};
}

const Names kTypes =
    namesIn("panel image label button atlas textField bar scroll list pages slider node sprite armature");
// Unless an anchor is stated, children of these types count from the corner, where L and B are 0;
// children of other types count from the middle.
const Names kAnchoredAtCorner = namesIn("panel scroll list pages node");
// A key that is not listed here causes a warning in plainWidget() but is still passed on.
const Names kPackedKeys = namesIn(
    "type name tag at size anchor scale rotation z color opacity visible touchable enabled fill image slice clip flow "
    "gap flipX flipY align valign maxWidth pressed disabled bright cell first text placeholder maxLength password "
    "percent direction inner bounce progress thumb font fontSize textColor outline outlineWidth file armature "
    "movement overlaps");
/// Keys that steer the expansion and are no part of the widget.
const Names kControlKeys = namesIn("children each step columns if style path");

constexpr const char* kCommonPictures = "wbk/ui/common/";
// Counts pieces within pieces, not levels of children: only piece() raises the depth. Depth 12
// still works, 13 fails.
constexpr int kDeepestPiece = 12;
constexpr Size kDesignSize = {960, 640};

void overlay(Json& keys, const Json& others) {
    for (const auto& [key, value] : others.members()) keys.set(key, value);
}

/// [x, y] from a pair or from one value for both; a string among them is arithmetic.
Json pairOf(const Json& value, const Scope& scope) {
    // With W at 960, ["W/2", 5] becomes [480, 5], and a single 10 becomes [10, 10].
    const auto number = [&](const Json& item) { return item.isString() ? evaluate(item.string(), scope, item) : item; };
    const bool isPair = value.isArray();
    return Json::array({number(isPair ? value[0] : value), number(isPair ? value[1] : value)}).placedAt(value);
}

void resolvePairs(Json& keys, const Scope& scope) {
    for (const char* key : {"at", "size", "inner"}) {
        // A null is left alone, because plainWidget() reads it as an order to remove the key.
        if (const Json* value = keys.find(key); value && !value->isNull()) keys.set(key, pairOf(*value, scope));
    }
}

bool isWanted(const Json& source, const Scope& scope) {
    if (!source.has("if")) return true;
    static const Names kFalse = {"null", "false", "0", "\"\""};
    // The condition is compared as dumped text after substitution: null, false, 0 and an empty
    // string drop the widget, and anything else keeps it, even an empty array.
    return !kFalse.contains(substitute(source["if"], scope).dump());
}

/// Moves a repeated widget to its place in the row or grid.
void applyStep(Json& widget, const Json& source, const Scope& round) {
    const Json step = pairOf(substitute(source["step"], round), round);
    const Json at = widget.has("at") ? widget["at"] : Json::array({0, 0});
    const int index = round.at("index").integer();
    const int columns = source.has("columns") ? substitute(source["columns"], round).integer() : 0;
    // With three columns, index 7 lands in column 1 of row 2, so a step of [100, -50] moves it by
    // [100, -100]. Without columns the index counts for both axes, and a plain row needs a step
    // with 0 as its second number.
    const int column = columns > 0 ? index % columns : index;
    const int row = columns > 0 ? index / columns : index;
    widget.set("at",
               Json::array({at[0].number() + column * step[0].number(), at[1].number() + row * step[1].number()}));
}

// The edges are measured from the anchor point. A box of 200 by 100 anchored at its middle gives L
// -100, R 100, B -50, T 50 and a centre of 0, 0; anchored at 0, 0 it gives L 0, R 200 and CX 100.
void setEdges(Scope& scope, double width, double height, double anchorX, double anchorY) {
    scope["W"] = width;
    scope["H"] = height;
    scope["L"] = -anchorX * width;
    scope["R"] = (1 - anchorX) * width;
    scope["B"] = -anchorY * height;
    scope["T"] = (1 - anchorY) * height;
    scope["CX"] = (0.5 - anchorX) * width;
    scope["CY"] = (0.5 - anchorY) * height;
}

}  // namespace

Json LayoutExpander::expand(const Json& root) {
    Scope scope;
    // piece() reads all eight edges from its outer scope, so they have to exist from the root on.
    setEdges(scope, kDesignSize.width, kDesignSize.height, 0, 0);
    return widget(root, scope, Json::object(), 0);
}

Json LayoutExpander::widget(const Json& source, const Scope& scope, const Json& overrides, int depth) {
    if (depth > kDeepestPiece) source.fail("the piece uses itself");
    Json keys = ownKeys(source, scope);
    // Overrides go on last, so keys given where a piece is used beat the keys and styles of the
    // piece's root widget.
    overlay(keys, overrides);

    const std::string type = keys["type"].string();
    // A built-in type goes first; a piece of the same name would not be looked up.
    const Json* definition = kTypes.contains(type) ? nullptr : theme_.pieces.find(type);
    if (!definition && !kTypes.contains(type)) source.fail("there is no widget type or piece \"" + type + "\"");
    Json result = definition ? piece(*definition, keys, scope, depth + 1) : plainWidget(keys, scope);
    // Children written where a piece is used follow the piece's own children, and they see the
    // variables of this scope, not those inside the piece.
    if (source.has("children")) addChildren(result, source["children"], scope, depth);
    return result;
}

/// The widget's keys over those of its styles, with {"label": "Title"} spelt out as a type and a name.
Json LayoutExpander::ownKeys(const Json& source, const Scope& scope) const {
    Json keys = Json::object().placedAt(source);
    // Styles are laid down first so that the widget's own keys can replace theirs.
    if (source.has("style")) applyStyles(keys, substitute(source["style"], scope));
    bool hasType = source.has("type");
    for (const auto& [key, value] : source.members()) {
        if (kControlKeys.contains(key)) continue;
        // Without a "type", the first key that is no control key names the type and its value the
        // name; exchange() then makes all later keys ordinary ones. {"label": "Title", "size": 20}
        // thus yields type "label", name "Title" and a size.
        if (std::exchange(hasType, true)) {
            keys.set(key == "src" ? "image" : key, substitute(value, scope));
        } else {
            keys.set("type", key);
            keys.set("name", interpolate(value.string(), scope, value));
        }
    }
    return keys;
}

void LayoutExpander::applyStyles(Json& keys, const Json& names) const {
    // Of several styles that set the same key, the last one named wins.
    for (const std::string& name : words(names.string())) {
        const Json* style = theme_.styles.find(name);
        if (!style) names.fail("there is no style \"" + name + "\"");
        overlay(keys, *style);
    }
}

Json LayoutExpander::piece(const Json& definition, Json keys, const Scope& outer, int depth) {
    // Left in place, the type would return as an override, replace the definition's own type and
    // lead back to this same piece.
    keys.erase("type");
    // The caller's arithmetic must be worked out with the caller's variables, before the keys
    // enter the piece's scope.
    resolvePairs(keys, outer);
    // The piece starts with the outer edges and its name alone; other variables of the caller do
    // not reach it.
    Scope scope;
    for (const char* edge : {"W", "H", "L", "R", "B", "T", "CX", "CY"}) scope[edge] = outer.at(edge);
    scope["name"] = keys.string("name", "");

    for (const auto& [parameter, preset] : definition["params"].members()) {
        // "src" has been read as the packed form's key.
        const std::string key = parameter == "src" ? "image" : parameter;
        // A preset is filled in from the scope built so far, so it may refer to parameters handled
        // before it.
        scope[parameter] = keys.has(key) ? keys[key] : substitute(preset, scope);
        // A key taken as a parameter no longer overrides the root widget; it has effect only where
        // the definition uses it.
        keys.erase(key);
    }
    // Only a piece that declares "size" as a parameter gets w and h.
    if (const auto size = scope.find("size"); size != scope.end()) {
        size->second = pairOf(size->second, scope);
        scope["w"] = size->second[0];
        scope["h"] = size->second[1];
    }
    return widget(definition["widget"], scope, keys, depth);
}

Json LayoutExpander::plainWidget(const Json& keys, const Scope& scope) {
    Json result = Json::object().placedAt(keys);
    result.set("type", keys["type"]);
    if (const Json* defaults = theme_.styles.find(keys["type"].string())) overlay(result, *defaults);
    // The default size belongs to the default picture.
    if (const Json* image = keys.find("image"); image && image->isString()) {
        // This drops just the default; a size among the widget's own keys is set again by the loop
        // below.
        if (isPictureFile(image->string()) || statedSize(image->string())) result.erase("size");
    }

    for (const auto& [key, value] : keys.members()) {
        if (!kPackedKeys.contains(key)) plan_.warn(fmt::format("{}: unknown key \"{}\"", value.where(), key));
        // A null takes away what the type's default style has set.
        value.isNull() ? result.erase(key) : result.set(key, value);
    }
    // Pairs go first, because a recipe without a size of its own takes the widget's size as
    // numbers.
    resolvePairs(result, scope);
    resolvePictures(result);
    resolveTextAndColors(result);
    return result;
}

void LayoutExpander::resolvePictures(Json& widget) {
    const auto isRecipe = [](const std::string& text) { return !text.empty() && !isPictureFile(text); };
    // The variants are derived before the loop below so that it resolves them like any other
    // recipe. A state that has its own picture keeps it.
    if (widget["type"].string() == "button" && isRecipe(widget.string("image", ""))) {
        const Json face = widget["image"];
        if (!widget.has("pressed")) widget.set("pressed", Json(face.string() + " | bright").placedAt(face));
        if (!widget.has("disabled")) widget.set("disabled", Json(face.string() + " | grey").placedAt(face));
    }

    for (const char* key : {"image", "pressed", "disabled", "progress", "thumb"}) {
        std::string picture = widget.string(key, "");
        if (isRecipe(picture)) {
            // For a widget of [120, 40.4] the recipe gets "120x40 " put in front; a size stated in
            // the recipe itself takes precedence.
            if (!statedSize(picture)) {
                if (!widget.has("size")) widget[key].fail("the recipe or its widget needs a size");
                const Json& size = widget["size"];
                picture =
                    fmt::format("{}x{} {}", std::lround(size[0].number()), std::lround(size[1].number()), picture);
            }
            widget.set(key, pictures_.pathOf(Json(picture).placedAt(widget[key])));
        } else if (!picture.empty() && picture.find('/') == std::string::npos) {
            // A file name without a slash belongs to the common folder; one with a slash is
            // already a path.
            widget.set(key, kCommonPictures + picture);
        }
    }
}

void LayoutExpander::resolveTextAndColors(Json& widget) const {
    for (const char* key : {"text", "placeholder"}) {
        if (const Json* text = widget.find(key)) {
            // A number is shown as it is, without a look into the texts.
            widget.set(key, text->isNumber() ? text->dump() : theme_.text(text->string(), *text));
        }
    }
    for (const char* key : {"color", "textColor", "outline", "fill"}) {
        if (const Json* name = widget.find(key)) {
            const std::optional<Color> color = theme_.color(name->string());
            if (!color) name->fail("there is no colour " + name->dump());
            widget.set(key, hex(*color));
        }
    }
    // A line without a box has nothing to be aligned in, so it is aligned on its position.
    const std::string align = widget.string("align", "center");
    if (widget["type"].string() == "label" && align != "center" && !widget.has("size") && !widget.has("anchor")) {
        // Left alignment puts the anchor at [0, 0.5], so the line begins at its position;
        // otherwise it is [1, 0.5] and the line ends there.
        widget.set("anchor", Json::array({align == "left" ? 0 : 1, 0.5}));
    }
}

// The scope is a copy, because the parent's edges replace those in which the parent itself was
// placed.
void LayoutExpander::addChildren(Json& parent, const Json& sources, Scope scope, int depth) {
    describeParent(parent, scope);
    Json children = parent.has("children") ? parent["children"] : Json::array();
    for (const Json& source : sources.items()) {
        const bool repeats = source.has("each");
        for (const Scope& round : repeats ? rounds(source["each"], scope) : std::vector{scope}) {
            // The condition is checked in each round and may use its variables. The index is
            // already fixed by then, so a skipped round leaves a gap in the row.
            if (!isWanted(source, round)) continue;
            Json child = widget(source, round, Json::object(), depth);
            // The step is added after expansion, when "at" has become a pair of numbers.
            if (repeats && source.has("step")) applyStep(child, source, round);
            children.push(std::move(child));
        }
    }
    parent.set("children", std::move(children));
}

/// Gives the children their parent's size and edges, in the coordinates that they count in.
void LayoutExpander::describeParent(const Json& parent, Scope& scope) const {
    // "inner" goes before "size" as the area that children are laid out in. With neither, the
    // picture's own size counts, and without a known picture the size is 0.
    const Json* stated = parent.has("inner") ? parent.find("inner") : parent.find("size");
    const Size natural = pictures_.sizeOf(parent.string("image", "")).value_or(Size{});
    const Json size = stated ? *stated : Json::array({natural.width, natural.height});
    const double centre = kAnchoredAtCorner.contains(parent["type"].string()) ? 0 : 0.5;
    const Json anchor = parent.has("anchor") ? parent["anchor"] : Json::array({centre, centre});
    setEdges(scope, size[0].number(), size[1].number(), anchor[0].number(), anchor[1].number());
}

}  // namespace pack
