#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class TileMap;

/// One layer of an isometric map. Tile (0, 0) is the top corner. A hidden layer still answers.
class TileLayer : public Node {
public:
    TileLayer(const TileMap& map, std::vector<int> ids);

    /// In tiles.
    Size getLayerSize() const { return {columns_, rows_}; }
    /// 0 for an empty tile, and outside the layer.
    int getTileId(int x, int y) const;
    /// The lower left corner of the tile's bounding box.
    Vec2 getPositionAt(int x, int y) const;
    /// The tile as a child sprite of its own, anchored at (0, 0); null for an empty tile.
    Sprite* getTileSprite(int x, int y);

protected:
    void draw(Canvas& canvas) override;

private:
    int columns_;
    int rows_;
    Size tileSize_;
    std::vector<int> ids_;
    std::map<int, SpriteFrame> pictures_;
    std::map<int, Weak<Sprite>> sprites_;
};

/// An object's fields and custom properties. "y" is flipped: map height x tile height - y - object height.
struct MapObject {
    std::map<std::string, std::string, std::less<>> values;

    /// Empty and 0 when the key is absent.
    std::string text(std::string_view key) const;
    float number(std::string_view key) const;
};

/// An isometric TMX map, with its layers as children.
class TileMap : public Node {
public:
    /// Null, and reported, when the file is missing or corrupt.
    static TileMap* create(std::string_view file) { return make<TileMap>(file); }
    explicit TileMap(std::string_view file) : file_(file) {}
    bool init() override;

    /// In tiles.
    Size getMapSize() const { return mapSize_; }
    Size getTileSize() const { return tileSize_; }
    /// Null when there is none of that name.
    TileLayer* getLayer(std::string_view name) const;
    const std::vector<MapObject>* getObjectGroup(std::string_view name) const;
    /// Empty when no tile set has a picture for the id.
    SpriteFrame getTilePicture(int id) const;

private:
    struct TileSet {
        int firstId;
        Size tileSize;
        SpriteFrame picture;
    };

    std::string file_;
    Size mapSize_;
    Size tileSize_;
    std::vector<TileSet> tileSets_;
    std::map<std::string, std::vector<MapObject>, std::less<>> objectGroups_;
};

}  // namespace engine
