/*
 * Gathers the named styles and texts of all features, and resolves colour descriptions and text
 * ids against them. The constructor fills the catalogues, and the lookups only read them
 * afterwards. Colour changes are applied one by one from the left, so their order matters.
 */
#include "pack/ui/Theme.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace pack {

Theme::Theme(Plan& plan) : plan_(plan) {
    // The section names that styles.json may use. A new catalogue is filled only if it is entered
    // here.
    const std::map<std::string, Catalogue*> sections = {
        {"colors", &colors}, {"styles", &styles}, {"pieces", &pieces}, {"lists", &lists}, {"fonts", &fonts}};
    for (const auto& file : plan.sources("*/styles.json")) {
        plan.attempt([&] {
            const Json source = Json::load(file);
            for (const auto& [name, entries] : source.members()) {
                if (!sections.contains(name)) entries.fail("unknown section \"" + name + "\"");
                sections.at(name)->merge(entries, plan);
            }
        });
    }
    for (const auto& file : plan.sources("*/texts.json")) {
        plan.attempt([&] { texts.merge(Json::load(file), plan); });
    }
}

std::optional<Color> Theme::color(std::string_view description) const {
    // A name ends at the first of these signs, so none of them can be part of it.
    const std::string_view base = description.substr(0, description.find_first_of("+-/"));
    const Json* named = colors.find(base);
    std::optional<Color> result = Color::parse(named ? named->string() : base);

    const char* end = description.data() + description.size();
    // base is a view into description, so the pointer goes on through the same characters.
    // "green-20/50" is made 20% darker and then has its opacity halved.
    for (const char* next = base.data() + base.size(); result && next != end;) {
        const char operation = *next;
        int percent = 0;
        const auto parsed = std::from_chars(next + 1, end, percent);
        // A sign without a number, as in "green+", makes the whole description invalid.
        if (parsed.ec != std::errc()) return std::nullopt;
        next = parsed.ptr;
        if (operation == '/') {
            // Multiplies the opacity that the colour already has, instead of replacing it.
            result->a *= percent / 100.0;
        } else {
            result = lighter(*result, (operation == '+' ? percent : -percent) / 100.0);
        }
    }
    return result;
}

std::string Theme::text(const std::string& textOrId, const Json& place) const {
    if (!textOrId.starts_with("STR_")) return textOrId;
    if (const Json* known = texts.find(textOrId)) return known->string();
    place.fail(fmt::format("no texts.json has \"{}\", so the id itself would show", textOrId));
}

std::string hex(const Color& color) {
    // Channels run from 0 to 1. 0.5 gives 127.5, which rounds to 128 and prints as 80.
    const auto byte = [](double channel) { return std::lround(channel * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
    return color.a < 1 ? fmt::format("{}{:02x}", opaque, byte(color.a)) : opaque;
}

Color lighter(const Color& color, double share) {
    const double target = share > 0 ? 1 : 0;
    // The target carries the colour's own alpha, so that mixing leaves the opacity alone.
    return color.mixed({target, target, target, color.a}, std::abs(share));
}

}  // namespace pack
