#pragma once

#include <list>
#include <pugixml.hpp>

#include "pack/ui/Template.h"
#include "pack/ui/Theme.h"

namespace pack {

/// The icons and faces of all features: the groups with an id at the top of each icons/*.svg.
///
/// In a file with a viewBox they are icons, fitted into their place; in one without they are faces, drawn in pixels
/// from {w} and {h}. Beyond plain SVG, attributes may hold {expressions}; a fill or stroke may be a theme colour, the
/// drawing's own colours `c` and `d` (which a `color` attribute presets), or a gradient such as shade(c); `repeat`
/// draws an element that many times, counting `i`; and <use> reaches drawings of any file.
class Drawings {
public:
    Drawings(Plan& plan, const Theme& theme);

    /// Whether the drawing is an icon, not a face. Fails at `place` if there is no such drawing.
    bool isIcon(const std::string& name, const Json& place) const;

    /// A plain SVG document of the drawing. `scope` holds w, h and the recipe's own variables.
    std::string svg(const std::string& name, const std::vector<Color>& colors, const Scope& scope,
                    const Json& place) const;

private:
    class Writer;

    void load(const std::filesystem::path& file, Plan& plan);
    pugi::xml_node find(const std::string& name, const Json& place) const;

    const Theme& theme_;
    std::list<pugi::xml_document> files_;
    std::map<std::string, pugi::xml_node> drawings_;
};

}  // namespace pack
