#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/StringMap.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;

bool isSmall(int width, int height) {
    constexpr int kLargestSharedArea = 256 * 256;
    return width * height <= kLargestSharedArea && width <= kPageSide / 2 && height <= kPageSide / 4;
}

/// Hands out room on shared surfaces, in shelves of pieces of about one height. Room is never given back.
class Shelves {
public:
    std::pair<std::shared_ptr<Surface>, Vec2> reserve(int width, int height) {
        constexpr int kBorder = 1;
        constexpr int kHeightStep = 8;
        const int outerWidth = width + 2 * kBorder;
        const int shelfHeight = (height + 2 * kBorder + kHeightStep - 1) / kHeightStep * kHeightStep;
        Shelf& shelf = shelfFor(outerWidth, shelfHeight);
        const Vec2 place(shelf.used + kBorder, shelf.top + kBorder);
        shelf.used += outerWidth;
        return {page_, place};
    }

private:
    struct Shelf {
        int top, height, used;
    };

    Shelf& shelfFor(int width, int height) {
        for (Shelf& shelf : shelves_) {
            const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
            if (snug && shelf.used + width <= kPageSide) return shelf;
        }
        int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (!page_ || top + height > kPageSide) {
            page_ = std::make_shared<Surface>(kPageSide, kPageSide, true);
            shelves_.clear();
            top = 0;
        }
        return shelves_.emplace_back(Shelf{top, height, 0});
    }

    std::shared_ptr<Surface> page_;
    std::vector<Shelf> shelves_;
};

struct Caches {
    Shelves shelves;
    StringMap<std::shared_ptr<Texture>> textures;
    StringMap<SpriteFrame> frames;
    StringMap<bool> loadedSheets;
};

Caches& caches() {
    static auto* instance = new Caches();
    return *instance;
}

Vec2 parsePair(std::string_view text) {
    Vec2 pair;
    std::sscanf(std::string(text).c_str(), "{%f,%f}", &pair.x, &pair.y);
    return pair;
}

Rect parseRect(std::string_view text) {
    Rect rect;
    std::sscanf(std::string(text).c_str(), "{{%f,%f},{%f,%f}}", &rect.origin.x, &rect.origin.y, &rect.size.width,
                &rect.size.height);
    return rect;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view path) {
    if (const auto cached = caches().textures.find(path); cached != caches().textures.end()) return cached->second;

    const auto file = files::findPackaged(path);
    const auto header = file ? readPicture(*file, Decode::SizeOnly) : std::nullopt;
    if (!header) {
        files::reportMissingFile("picture", path);
        return nullptr;
    }
    const auto decode = [file = *file, name = std::string(path)] {
        auto bitmap = readPicture(file, Decode::Pixels);
        if (!bitmap) reportMissing("picture", name);
        return bitmap;
    };
    return caches().textures[std::string(path)] = std::make_shared<Texture>(header->width, header->height, decode);
}

void Texture::purgeUnused() {
    // A small picture stays, or it would take new room on a shared surface each time it came back.
    std::erase_if(caches().textures, [](const auto& entry) {
        const auto& texture = entry.second;
        return texture.use_count() == 1 && !isSmall(texture->width_, texture->height_);
    });
}

const Texture& Texture::white() {
    static const auto* texture = new Texture(1, 1, [] { return Bitmap{1, 1, {255, 255, 255, 255}}; });
    return *texture;
}

Texture::Texture(int width, int height, Source source) : width_(width), height_(height), source_(std::move(source)) {}

const std::shared_ptr<Surface>& Texture::getSurface() const {
    if (surface_) return surface_;
    if (isSmall(width_, height_)) {
        std::tie(surface_, place_) = caches().shelves.reserve(width_, height_);
    } else {
        surface_ = std::make_shared<Surface>(width_, height_, false);
    }
    surface_->pieces.push_back({static_cast<int>(place_.x), static_cast<int>(place_.y), source_});
    return surface_;
}

Rect Texture::toSurface(const Rect& pixels) const {
    const Vec2 texel(1.0f / getSurface()->width, 1.0f / surface_->height);
    return {(place_.x + pixels.origin.x) * texel.x, (place_.y + pixels.origin.y) * texel.y, pixels.size.width * texel.x,
            pixels.size.height * texel.y};
}

SpriteFrame SpriteFrame::fromFile(std::string_view path) {
    auto texture = Texture::load(path);
    if (!texture) return {};
    const Size size = texture->getSize();
    return {std::move(texture), {{}, size}, {}, size};
}

namespace sheets {

void add(std::string_view plist, std::string_view picture) {
    if (caches().loadedSheets.contains(plist)) return;
    const auto list = PropertyList::load(plist);
    if (!list) return;
    const std::string named = files::beside(plist, list->dictionary("metadata").text("textureFileName"));
    const auto texture = Texture::load(picture.empty() ? named : picture);
    if (!texture) return;

    caches().loadedSheets.emplace(plist, true);
    for (const auto& [name, frame] : list->dictionary("frames").entries()) {
        const Vec2 size = parsePair(frame.text("sourceSize"));
        caches().frames[std::string(name)] = {
            texture, parseRect(frame.text("frame")), parsePair(frame.text("offset")), {size.x, size.y}};
    }
}

SpriteFrame find(std::string_view name) {
    if (const auto found = caches().frames.find(name); found != caches().frames.end()) return found->second;
    reportMissing("frame", name);
    return {};
}

bool contains(std::string_view name) {
    return caches().frames.contains(name);
}

void purge() {
    caches().frames.clear();
    caches().loadedSheets.clear();
}

}  // namespace sheets
}  // namespace engine
