/*
 * Paints the layers of a recipe in order onto one picture. A drawing or caption is first rendered
 * alone at full picture size, so that its alpha can be blurred into a glow or shadow to lie
 * beneath it. A filter instead rewrites everything painted so far and does not touch later layers.
 * Pixels are 32-bit words with alpha in the top byte and premultiplied colours, which halo(), the
 * filters and pixelOf() rely on.
 */
#include "pack/ui/Painter.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pack/ui/Caption.h"

namespace pack {

namespace {

constexpr Color kShadow = {0, 0.02, 0.05, 0.6};

void drawSvg(cairo_t* cr, const Layer& layer) {
    const auto* bytes = reinterpret_cast<const guint8*>(layer.content.data());
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(bytes, layer.content.size(), nullptr), g_object_unref);
    const RsvgRectangle viewport{0, 0, layer.width, layer.height};
    // The handle is null if the text could not be parsed, so it is tested before rendering.
    if (!handle || !rsvg_handle_render_document(handle.get(), cr, &viewport, nullptr)) {
        throw std::runtime_error("the drawing is no valid SVG");
    }
}

/// The layer alone, in its place on a picture of `size`.
Image drawAlone(const Layer& layer, Size size) {
    Image image(size.width, size.height);
    const Canvas canvas = image.canvas();
    cairo_t* cr = canvas.get();
    // Cairo applies these steps to the drawing in reverse: it is centred on the origin, mirrored,
    // turned and only then moved, so mirroring and turning happen about its own middle. Layer
    // coordinates start at the picture's centre with y upwards, hence the minus.
    cairo_translate(cr, size.width / 2.0 + layer.x, size.height / 2.0 - layer.y);
    cairo_rotate(cr, layer.rotation * std::numbers::pi / 180);
    cairo_scale(cr, layer.flipped ? -1 : 1, 1);
    cairo_translate(cr, -layer.width / 2, -layer.height / 2);
    layer.kind == Layer::Kind::Caption ? drawCaption(cr, layer) : drawSvg(cr, layer);
    return image;
}

/// Blurs the rows of a grid and transposes it, so that two calls blur both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& grid, int width, int height, int radius) {
    std::vector<float> result(grid.size());
    for (int y = 0; y < height; ++y) {
        const auto at = [&](int x) { return x < 0 || x >= width ? 0.0f : grid[y * width + x]; };
        float sum = 0;
        // The sum slides along the row, gaining one cell and losing one at each step. It starts
        // before the row so that the window is filled by x = 0. With radius 1, the first result is
        // the cells 0 and 1 divided by 3, as cells outside count as 0.
        for (int x = -radius; x < width; ++x) {
            sum += at(x + radius) - at(x - radius - 1);
            // Row and column change places here, so the result is `height` wide.
            if (x >= 0) result[x * height + y] = sum / static_cast<float>(2 * radius + 1);
        }
    }
    return result;
}

uint32_t pixelOf(double r, double g, double b, double a) {
    // A premultiplied channel may not exceed its alpha, so it is cut to it: 0.8 at alpha 0.5 is
    // stored as 128. Alpha itself must already lie between 0 and 1, or it would spill out of its
    // byte.
    const auto byte = [a](double channel) { return static_cast<uint32_t>(std::clamp(channel, 0.0, a) * 255 + 0.5); };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

/// The blurred outline of `image`, in one colour.
Image halo(const Image& image, const Color& color, int radius) {
    const int width = image.width(), height = image.height();
    std::vector<float> cover;
    for (int y = 0; y < height; ++y) {
        std::transform(image.row(y), image.row(y) + width, std::back_inserter(cover),
                       [](uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
    }
    for (int pass = 0; pass < 2; ++pass) {
        // The inner call returns a transposed grid, so the outer one takes height and width
        // swapped and turns it upright again. The second pass makes the falloff smoother than a
        // single box blur.
        cover = blurAndTranspose(blurAndTranspose(cover, width, height, radius), height, width, radius);
    }

    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        std::transform(&cover[y * width], &cover[y * width] + width, result.row(y), [&](float share) {
            // The gain makes up for cover lost in the blur: a share of 0.5 becomes 0.65 before the
            // colour's own alpha is applied.
            const double a = std::clamp(share * 1.3, 0.0, 1.0) * color.a;
            return pixelOf(color.r * a, color.g * a, color.b * a, a);
        });
    }
    return result;
}

/// One premultiplied channel of a pixel after a filter; `tint` is the filter's colour in that channel.
double filtered(Layer::Kind filter, double channel, double luma, double alpha, double tint) {
    switch (filter) {
        case Layer::Kind::Grey: return luma * 0.8;
        // The added light is scaled by alpha, so empty pixels stay empty. A full 0.8 rises to 1.1,
        // which pixelOf() cuts to 1.
        case Layer::Kind::Bright: return channel * 1.25 + alpha * 0.1;
        case Layer::Kind::Dim: return channel * 0.55;
        default: return luma * tint * 1.5;
    }
}

/// Fills in whatever is half covered or more, so that nothing shows through a face; fainter edges grow stronger in
/// step, and stay soft.
void makeOpaque(Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        std::transform(image.row(y), image.row(y) + image.width(), image.row(y), [](uint32_t pixel) {
            const auto channel = [pixel](int shift) { return (pixel >> shift & 0xff) / 255.0; };
            const double a = channel(24);
            if (a <= 0) return pixel;
            // Alpha 0.8 gets a gain of 1.25 and becomes 1, while 0.2 is doubled to 0.4. The
            // colours take the same gain, so their ratio to alpha is kept.
            const double gain = std::min(1 / a, 2.0);
            return pixelOf(channel(16) * gain, channel(8) * gain, channel(0) * gain, a * gain);
        });
    }
}

void applyFilter(Image& image, const Layer& filter) {
    // This is the one filter that changes alpha; the others below pass it through.
    if (filter.kind == Layer::Kind::Opaque) return makeOpaque(image);
    for (int y = 0; y < image.height(); ++y) {
        std::transform(image.row(y), image.row(y) + image.width(), image.row(y), [&](uint32_t pixel) {
            const auto channel = [pixel](int shift) { return (pixel >> shift & 0xff) / 255.0; };
            const double a = channel(24), r = channel(16), g = channel(8), b = channel(0);
            const double luma = 0.3 * r + 0.59 * g + 0.11 * b;
            return pixelOf(filtered(filter.kind, r, luma, a, filter.color.r),
                           filtered(filter.kind, g, luma, a, filter.color.g),
                           filtered(filter.kind, b, luma, a, filter.color.b), a);
        });
    }
}

void drawLayer(Image& picture, const Layer& layer, Size size) {
    const Image drawn = drawAlone(layer, size);
    const double extent = std::min(layer.width, layer.height);
    // The blur grows with the shorter side: 80 gives 2, anything under 80 gives 1, and from 160 on
    // it stays at 4.
    const int radius = std::clamp(static_cast<int>(extent / 40), 1, 4);
    // A glow takes the place of the shadow. Without one, only icons get a shadow, shifted by the
    // blur radius.
    if (layer.glow) {
        picture.draw(halo(drawn, *layer.glow, radius + 1), 0, 0, layer.opacity);
    } else if (layer.kind == Layer::Kind::Icon) {
        picture.draw(halo(drawn, kShadow, radius), 0, radius, layer.opacity);
    }
    // The drawing goes on last so that it covers its own halo.
    picture.draw(drawn, 0, 0, layer.opacity);
}

}  // namespace

Image paint(const Recipe& recipe) {
    Image picture(recipe.size.width, recipe.size.height);
    for (const Layer& layer : recipe.layers) {
        if (layer.isFilter()) {
            applyFilter(picture, layer);
        } else {
            drawLayer(picture, layer, recipe.size);
        }
    }
    return picture;
}

}  // namespace pack
