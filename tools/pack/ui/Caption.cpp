/*
 * Draws a layer's text with Cairo. trace turns the text into the context's current path, and
 * drawCaption then strokes and fills that one path, from the outermost ink to the letters' colour.
 * Strokes therefore preserve the path, and the closing fill consumes it. Opening fonts and tracing
 * share one lock.
 */
#include "pack/ui/Caption.h"

#include <cairo-ft.h>

#include <algorithm>
#include <mutex>

namespace pack {

namespace {

/// The height of capitals and digits, as a share of the font size.
constexpr double kCapHeight = 0.66;

/// Faces stay open until the packer ends, since Cairo's caches keep using them. Call with the font lock held.
cairo_font_face_t* fontFace(const std::string& file) {
    static FT_Library library = nullptr;
    static auto& faces = *new std::map<std::string, cairo_font_face_t*>;
    if (!faces.contains(file)) {
        FT_Face face = nullptr;
        // The library is set up on first use, and again on a later call if that failed. Only the
        // first face of the file is used.
        if ((!library && FT_Init_FreeType(&library) != 0) || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            throw std::runtime_error("cannot open the font " + file);
        }
        faces[file] = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    }
    return faces[file];
}

void traceCentred(cairo_t* cr, const std::string& text, double fontSize, double left, double width, double height) {
    cairo_text_extents_t extents;
    cairo_set_font_size(cr, fontSize);
    cairo_text_extents(cr, text.c_str(), &extents);
    // Leaves 15 % of the font size free. At size 20 in a width of 100 the room is 97, so text 120
    // wide shrinks to size 16.2.
    const double room = width - fontSize * 0.15;
    if (extents.width > room) {
        fontSize *= room / extents.width;
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    // Centres the ink, hence the bearing is taken off. The baseline puts the capitals midway: at
    // height 40 and size 20 they are 13.2 high and reach from 13.4 to 26.6.
    cairo_move_to(cr, left + (width - extents.width) / 2 - extents.x_bearing, (height + fontSize * kCapHeight) / 2);
    cairo_text_path(cr, text.c_str());
}

void trace(cairo_t* cr, const Layer& layer) {
    static std::mutex fonts;
    const std::lock_guard lock(fonts);
    cairo_set_font_face(cr, fontFace(layer.fontFile));
    if (!layer.inCells) return traceCentred(cr, layer.content, layer.fontSize, 0, layer.width, layer.height);

    // Each byte of the content gets a cell of equal width, so this suits digits and other
    // single-byte characters.
    const double cell = layer.width / static_cast<double>(layer.content.size());
    for (size_t i = 0; i < layer.content.size(); ++i) {
        traceCentred(cr, layer.content.substr(i, 1), layer.fontSize, static_cast<double>(i) * cell, cell, layer.height);
    }
}

}  // namespace

void drawCaption(cairo_t* cr, const Layer& layer) {
    trace(cr, layer);
    if (layer.outlined) {
        // A button's title carries a one-pixel outline of ink at 70 %: the stroke is centred on the letters' edge.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgba(cr, 6 / 255.0, 11 / 255.0, 19 / 255.0, 0.7);
        cairo_stroke_preserve(cr);
    }
    if (layer.plain) {
        cairo_set_source_rgba(cr, layer.color.r, layer.color.g, layer.color.b, layer.color.a);
        cairo_fill(cr);
        return;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Size 28 gives a line of 4, while size 14 is raised to 2.5 and size 70 held at 7.
    cairo_set_line_width(cr, std::clamp(layer.fontSize / 7, 2.5, 7.0));
    cairo_set_source_rgba(cr, 0.02, 0.05, 0.09, 0.9);
    cairo_stroke_preserve(cr);

    // The shading runs from the top of the capitals to the baseline at the layer's own font size.
    // Text that was shrunk to fit shows just the middle of it.
    const double half = layer.fontSize * kCapHeight / 2;
    cairo_pattern_t* shading = cairo_pattern_create_linear(0, layer.height / 2 - half, 0, layer.height / 2 + half);
    for (const auto& [offset, light] : {std::pair{0.0, 0.7}, {0.55, 0.1}, {1.0, -0.12}}) {
        const Color color = lighter(layer.color, light);
        cairo_pattern_add_color_stop_rgba(shading, offset, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cr, shading);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(shading);
}

}  // namespace pack
