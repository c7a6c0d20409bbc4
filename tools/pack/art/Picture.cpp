/*
 * Composes pictures from layers and writes them out. A declaration is expanded twice, first over
 * the numbers of its "each" option and then over its models, and each result gets a fresh painter.
 * The painter paints the layers while it is constructed, in the order of the lines, so that later
 * ones cover earlier ones; the model shown comes last, on top. Layers share the picture's scope,
 * and also the map and the ground once these are set.
 */
#include "pack/art/Picture.h"

#include "pack/art/Drawing.h"
#include "pack/art/Renderer.h"
#include "pack/art/Terrain.h"

namespace pack::art {

namespace {

void makeGrey(Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            uint32_t& pixel = image.row(y)[x];
            // The weights add up to 4 but the sum is divided by 5, so the grey is also darker:
            // white, 255, becomes 204. The result stays below the alpha, as a colour multiplied by
            // its alpha must.
            const uint32_t grey = ((pixel >> 16 & 0xff) + 2 * (pixel >> 8 & 0xff) + (pixel & 0xff)) / 5;
            pixel = (pixel & 0xff000000) | grey * 0x010101;
        }
    }
}

/// Paints one picture. Positions are pixels from its centre, y up.
class Painter {
public:
    Painter(const Library& library, const Line& declaration, Scope scope)
        : library_(library), scope_(library.applied(declaration, std::move(scope))) {
        // The size is read without variables, so it has to be plain numbers; a single one gives a
        // square.
        const std::vector<double> size = declaration.values(declaration.word(1), {}, 2);
        image_ = Image(static_cast<int>(size[0]), static_cast<int>(size[1]));
        scope_.variables["w"] = size[0];
        scope_.variables["h"] = size[1];
        // Must follow the image and its size, from which tile positions are computed, and precede
        // the layers, which may use the variables it sets.
        if (const std::string* name = declaration.find("map")) useMap(library.get("map", *name, declaration));
        for (const Line& layer : declaration.children) addLayer(layer);
    }

    /// Without `zoom`, the model fills `fit` times the picture; one that is too tall for it keeps its top in view.
    void show(const std::string& model, const Line& line) {
        const Scope scope = library_.applied(line, scope_);
        const Variables& variables = scope.variables;
        Mesh mesh;
        addModel(mesh, library_, model, line, scope,
                 Transform{}.yawed(
                     line.number("yaw", variables, library_.get("model", model, line).number("facing", {}, 0))));
        // On a map or with a given zoom, the scale is fixed, so models keep their sizes relative
        // to each other. A shadow is then drawn unless "shadow=0" is set; a fitted model has one
        // only on request.
        if (line.find("zoom") || map_) {
            const double zoom = line.number("zoom", variables, kBackgroundZoom);
            return stamp(figureOf(mesh, zoom, line.number("shadow", variables, 1) != 0), positionOf(line));
        }
        // Measured at zoom 1, so the size can be divided into that of the picture.
        const Extent extent = extentOf(mesh, Solids::All, 1);
        const Vec2 size = extent.high - extent.low;
        const double zoom =
            line.number("fit", variables, 0.9) * std::min(image_.width() / size.x, image_.height() / size.y);
        // Only a fit above 0.92 can give an excess. In a picture 100 high, a model that comes out
        // 120 high has 28 too much; it is lowered by 14, so its top lies 46 above the middle, just
        // inside, and its foot is cut off.
        const double excess = std::max(size.y * zoom - image_.height() * 0.92, 0.0);
        const Vec2 centre = (extent.low + extent.high) * (zoom / 2) + Vec2{0, excess / 2};
        stamp(figureOf(mesh, zoom, line.number("shadow", variables, 0) != 0), positionOf(line) - centre);
    }

    // Moves the image out, so the painter is used up afterwards.
    Image finish() && { return std::move(image_); }

private:
    using Figure = std::vector<Render>;

    /// Lets drawings paint on the map's tiles.
    void useMap(const Line& line) {
        map_.emplace(line);
        const Vec2 corner = positionOfTile(map_->building.x, map_->building.y);
        scope_.variables["cornerX"] = corner.x;
        // Turned round because positions here count y upwards, but SVG counts it downwards.
        scope_.variables["cornerY"] = -corner.y;
        scope_.variables["columns"] = map_->building.width;
        scope_.variables["rows"] = map_->building.height;
        scope_.variables["landing"] = map_->landing.width;
    }

    // Subtracting the middle turns a distance from the lower left corner into one from the centre.
    // Fractions of a tile are allowed.
    Vec2 positionOfTile(double column, double row) const {
        return (map_->origin + onScreen({column, row, 0})) * kBackgroundZoom - middle();
    }

    Vec2 middle() const { return {image_.width() / 2.0, image_.height() / 2.0}; }

    Vec2 positionOf(const Line& line) const {
        // Uses the picture's variables, not those that the line's own options change.
        const std::vector<double> at = line.values(line.option("at", "0"), scope_.variables, 2);
        // On a map, "at" means column and row. A line without it stays at the picture's centre,
        // map or not.
        return map_ && line.find("at") ? positionOfTile(at[0], at[1]) : Vec2{at[0], at[1]};
    }

    void addLayer(const Line& line) {
        if (line.kind == "ground") {
            // The ground is kept for scatter(), so its line has to come before any "scatter" line.
            // A second ground replaces the first.
            terrain_.emplace(library_, line, image_.width(), image_.height(), map_);
            image_.draw(terrain_->paint(), 0, 0);
        } else if (line.kind == "draw") {
            const std::string svg = svgOf(library_, line.word(0), line, library_.applied(line, scope_));
            stamp(Render{renderSvg(svg, line)}, positionOf(line));
        } else if (line.kind == "show") {
            show(line.word(0), line);
        } else if (line.kind == "scatter") {
            scatter(line);
        } else if (line.kind == "use") {
            // The layers of a scenery are added as if they stood in the declaration itself, so the
            // options of the "use" line do not reach them.
            for (const Line& layer : library_.get("scenery", line.word(0), line).children) addLayer(layer);
        } else {
            line.fail("a picture is made of \"ground\", \"draw\", \"show\", \"scatter\" and \"use\" lines");
        }
    }

    /// Strews a few variants of some models over the ground, the far ones first.
    void scatter(const Line& line) {
        constexpr int kVariants = 4;
        if (!terrain_) line.fail("there is no ground to scatter on");
        std::vector<Figure> figures;
        Scope scope = library_.applied(line, scope_);
        for (const std::string& model : line.words) {
            for (int variant = 0; variant < kVariants; ++variant) {
                // Models can vary their shape by this variable. The turn and the size differ as
                // well: the variants are yawed by 0, 80, 160 and 240 degrees and scaled by 0.7,
                // 0.9, 1.1 and 1.3.
                scope.variables["seed"] = variant;
                Mesh mesh;
                addModel(mesh, library_, model, line, scope, Transform{}.yawed(variant * 80));
                // Each variant is rendered once here and then stamped many times, which keeps the
                // number of tries cheap.
                figures.push_back(
                    figureOf(mesh, line.number("zoom", {}, kBackgroundZoom) * (0.7 + 0.2 * variant), true));
            }
        }
        const int tries = static_cast<int>(line.number("tries", {}, 100));
        for (int i = 0; i < tries && !figures.empty(); ++i) {
            // y grows with i, from the top edge downwards, so near figures are stamped over far
            // ones. With 100 tries on a height of 300, the rows are 0, 3, 6 up to 297.
            const int x = static_cast<int>(chance(i, tries) * image_.width()), y = image_.height() * i / tries;
            const std::optional<double> footing = terrain_->footingAt(x, y);
            // A try that finds no footing is dropped, not repeated, so fewer figures than tries
            // may appear.
            if (!footing) continue;
            // The extra argument 1 makes the choice independent of x. As chance() stays below 1,
            // the index stays within the list.
            const Figure& figure =
                figures[static_cast<size_t>(chance(i, tries, 1) * static_cast<double>(figures.size()))];
            stamp(figure, {x - middle().x, middle().y - y + *footing});
        }
    }

    static Figure figureOf(const Mesh& mesh, double zoom, bool withShadow) {
        Figure figure;
        // The shadow goes first, so that the solids cover it.
        if (withShadow) figure.push_back(renderShadow(mesh, zoom));
        figure.push_back(renderSolids(mesh, Solids::All, zoom));
        return figure;
    }

    void stamp(const Figure& figure, const Vec2& origin) {
        for (const Render& render : figure) stamp(render, origin);
    }

    void stamp(const Render& render, const Vec2& origin) {
        const Vec2 centre = origin + render.centre;
        // Converts from the centre with y up to the image's top left corner with y down, in whole
        // pixels. In a picture 200 wide, a render 50 wide at x = 10 starts at 100 + 10 - 25 = 85.
        image_.draw(render.image, std::round(middle().x + centre.x - render.image.width() / 2.0),
                    std::round(middle().y - centre.y - render.image.height() / 2.0));
    }

    const Library& library_;
    Scope scope_;
    Image image_;
    std::optional<TileMap> map_;
    std::optional<Terrain> terrain_;
};

void write(Output& out, const Line& declaration, std::string path, Image image) {
    constexpr int kPhotoQuality = 90;
    if (path.ends_with(".jpg")) {
        out.write(path, image.throughJpeg(kPhotoQuality));
    } else {
        out.write(path, image);
    }
    if (const std::string* suffix = declaration.find("grey")) {
        // Changes the image in place, so the coloured picture has to be written before.
        makeGrey(image);
        // The suffix goes before the extension: "a/b.png" with "_off" becomes "a/b_off.png".
        out.write(path.insert(path.rfind('.'), *suffix), image);
    }
}

void writeEachModel(Output& out, const Library& library, const Line& declaration, const Scope& scope,
                    const std::string& path) {
    // Words 0 and 1 are the path and the size. Without a model after them, the layers alone make
    // one picture.
    if (declaration.words.size() <= 2) write(out, declaration, path, Painter(library, declaration, scope).finish());
    for (size_t i = 2; i < declaration.words.size(); ++i) {
        // "Name:Model" gives a model another name in the path.
        const std::vector<std::string> names = split(declaration.words[i], ':');
        // The layers are painted anew for each model, since finish() takes the image away and
        // show() paints over it.
        Painter painter(library, declaration, scope);
        painter.show(names.back(), declaration);
        write(out, declaration, replaced(path, '*', names.front()), std::move(painter).finish());
    }
}

}  // namespace

void writePictures(Output& out, const Library& library, const Line& declaration) {
    Scope scope = library.rootScope();
    // Without "each" there is a single round with i = 0. The numbers cannot use variables, and in
    // the path '#' stands for the rounded number.
    for (const double number : declaration.values(declaration.option("each", "0"), {})) {
        scope.variables["i"] = number;
        const std::string path = replaced(declaration.word(0), '#', std::to_string(std::lround(number)));
        writeEachModel(out, library, declaration, scope, path);
    }
}

}  // namespace pack::art
