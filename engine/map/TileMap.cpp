/*
 * Loads an isometric tile map from XML and draws its layers. The map reads its sizes first, then
 * the tile sets, the layers and the object groups, since later steps use what earlier ones stored.
 * A layer copies the pictures it needs while it is constructed and from then on draws without the
 * map. Tiles are painted directly until one is requested as a sprite, which then takes over its
 * drawing.
 */
#include "engine/map/TileMap.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// Bounds a layer at 1024 x 1024 = 1048576 tiles, so its indices fit an int.
constexpr int kMostTilesASide = 1024;

Size sizeOf(pugi::xml_node element, const char* width, const char* height) {
    return {element.attribute(width).as_int(), element.attribute(height).as_int()};
}

std::vector<int> parseIds(std::string_view csv) {
    std::vector<int> ids;
    for (const char *next = csv.data(), *end = next + csv.size(); next != end;) {
        int id = 0;
        // from_chars stops at commas and line breaks without moving, so the loop then steps on by
        // one character. A number too large for int is consumed and stored as 0, which keeps the
        // later tiles in their places.
        const char* after = std::from_chars(next, end, id).ptr;
        if (after != next) ids.push_back(id);
        next = std::max(after, next + 1);
    }
    return ids;
}

MapObject parseObject(pugi::xml_node element, float mapHeight) {
    MapObject object;
    for (const pugi::xml_attribute field : element.attributes()) object.values[field.name()] = field.value();
    // Runs after the attributes are copied, as it reads them, and before the custom properties,
    // which may replace any value. With a map height of 640, y 100 and height 40 give 500.
    object.values["y"] = fmt::format("{}", mapHeight - object.number("y") - object.number("height"));
    for (const pugi::xml_node property : element.child("properties").children("property")) {
        object.values[property.attribute("name").value()] = property.attribute("value").value();
    }
    return object;
}

}  // namespace

TileLayer::TileLayer(const TileMap& map, std::vector<int> ids)
    : columns_(static_cast<int>(map.getMapSize().width)),
      rows_(static_cast<int>(map.getMapSize().height)),
      tileSize_(map.getTileSize()),
      ids_(std::move(ids)) {
    // Short data is padded with empty tiles and surplus data dropped, so an index inside the layer
    // is valid in ids_.
    ids_.resize(static_cast<size_t>(columns_) * rows_);
    Node::setContentSize(map.getContentSize());
    for (const int id : ids_) {
        if (id != 0 && !pictures_.contains(id)) pictures_[id] = map.getTilePicture(id);
    }
}

int TileLayer::getTileId(int x, int y) const {
    return x >= 0 && x < columns_ && y >= 0 && y < rows_ ? ids_[y * columns_ + x] : 0;
}

Vec2 TileLayer::getPositionAt(int x, int y) const {
    // One step in x moves half a tile right and down, one in y half a tile left and down. In a 4 x
    // 4 map of 64 x 32 tiles, (0, 0) lies at (96, 96) and (3, 3) at (96, 0).
    return {tileSize_.width / 2 * (columns_ + x - y - 1), tileSize_.height / 2 * (rows_ * 2 - x - y - 2)};
}

Sprite* TileLayer::getTileSprite(int x, int y) {
    const int id = getTileId(x, y);
    if (id == 0) return nullptr;
    // The entry made here stops draw() from painting this tile, so it does not appear twice.
    Weak<Sprite>& sprite = sprites_[y * columns_ + x];
    if (!sprite) {
        sprite = Sprite::create();
        sprite->setFrame(pictures_[id]);
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(getPositionAt(x, y));
        addChild(sprite);
    }
    return sprite;
}

void TileLayer::draw(Canvas& canvas) {
    for (int index = 0; index < std::ssize(ids_); ++index) {
        if (ids_[index] == 0 || sprites_.contains(index)) continue;
        const SpriteFrame& picture = pictures_[ids_[index]];
        // Uses the picture's own size, so a picture taller than the grid's tile rises above it
        // from the same lower left corner.
        canvas.drawFrame(picture, {getPositionAt(index % columns_, index / columns_), picture.size}, getColor());
    }
}

std::string MapObject::text(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

float MapObject::number(std::string_view key) const {
    return std::strtof(text(key).c_str(), nullptr);
}

bool TileMap::init() {
    pugi::xml_document document;
    // A failed parse can leave part of a tree behind; resetting it makes the sizes read as 0, so
    // the check below handles missing and corrupt files alike.
    if (const auto file = files::findPackaged(file_); file && !document.load_file(file->c_str())) document.reset();
    const pugi::xml_node root = document.child("map");
    mapSize_ = sizeOf(root, "width", "height");
    tileSize_ = sizeOf(root, "tilewidth", "tileheight");
    if (mapSize_.empty() || tileSize_.empty() || std::max(mapSize_.width, mapSize_.height) > kMostTilesASide) {
        files::reportMissingFile("map", file_);
        return false;
    }
    // Must precede the layers, which copy this size, and the objects, whose y is flipped by its
    // height.
    setContentSize({mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height});

    for (const pugi::xml_node set : root.children("tileset")) {
        const std::string picture = files::beside(file_, set.child("image").attribute("source").value());
        tileSets_.push_back({set.attribute("firstgid").as_int(), sizeOf(set, "tilewidth", "tileheight"),
                             SpriteFrame::fromFile(picture)});
    }
    for (const pugi::xml_node element : root.children("layer")) {
        auto* layer = make<TileLayer>(*this, parseIds(element.child_value("data")));
        layer->setName(element.attribute("name").value());
        layer->setVisible(element.attribute("visible").as_bool(true));
        addChild(layer);
    }
    for (const pugi::xml_node group : root.children("objectgroup")) {
        // Groups that share a name are merged into one list.
        auto& objects = objectGroups_[group.attribute("name").value()];
        for (const pugi::xml_node object : group.children("object")) {
            objects.push_back(parseObject(object, getContentSize().height));
        }
    }
    return true;
}

TileLayer* TileMap::getLayer(std::string_view name) const {
    return dynamic_cast<TileLayer*>(getChildByName(name));
}

const std::vector<MapObject>* TileMap::getObjectGroup(std::string_view name) const {
    const auto found = objectGroups_.find(name);
    return found == objectGroups_.end() ? nullptr : &found->second;
}

SpriteFrame TileMap::getTilePicture(int id) const {
    const auto set =
        std::find_if(tileSets_.rbegin(), tileSets_.rend(), [&](const TileSet& each) { return each.firstId <= id; });
    if (set == tileSets_.rend() || !set->picture || set->tileSize.empty()) return {};
    // At least one column avoids a division by zero when the picture is narrower than a tile. With
    // 4 columns, index 49 is column 1, row 12.
    const int columns = std::max(1, static_cast<int>(set->picture.size.width / set->tileSize.width));
    const int index = id - set->firstId;
    const Vec2 corner(index % columns * set->tileSize.width, index / columns * set->tileSize.height);
    return {set->picture.texture, {corner, set->tileSize}, {}, set->tileSize};
}

}  // namespace engine
