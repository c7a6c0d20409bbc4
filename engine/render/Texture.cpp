#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/StringMap.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

/// Small enough that a screen's few small pictures waste little of a page, large enough that they draw in one batch.
constexpr int kPageSide = 1024;
constexpr int kBorder = 1;
constexpr int kHeightStep = 8;
/// About what a phone lets a game hold in pictures: a base or a battle with its screens fits, a whole session's
/// pictures do not.
constexpr size_t kDefaultBudget = size_t{48} << 20;

bool isSmall(int width, int height) {
    constexpr int kLargestSharedArea = 256 * 256;
    return width * height <= kLargestSharedArea && width <= kPageSide / 2 && height <= kPageSide / 4;
}

size_t bytesOf(int width, int height) {
    return size_t{4} * width * height;
}

/// A piece's place on a shared page, with its border.
struct Place {
    std::shared_ptr<Surface> page;
    int x, y, width, height;
};

/// Hands out room on shared pages in shelves of pieces of about one height, and takes it back. A page whose last
/// piece has gone is freed; a shelf that empties is joined to the free room beside it, so another height can use it.
class Shelves {
public:
    Place reserve(int width, int height) {
        const int outerWidth = width + 2 * kBorder;
        const int shelfHeight = (height + 2 * kBorder + kHeightStep - 1) / kHeightStep * kHeightStep;
        auto [page, shelf] = shelfFor(outerWidth, shelfHeight);
        auto span = std::ranges::find_if(shelf->free, [&](const Span& free) { return free.width >= outerWidth; });
        const Place place{page->surface, span->x, shelf->top, outerWidth, shelf->height};
        span->x += outerWidth;
        span->width -= outerWidth;
        if (span->width == 0) shelf->free.erase(span);
        ++shelf->pieces;
        ++page->pieces;
        piecesArea_ += bytesOf(outerWidth, shelf->height);
        return place;
    }

    void release(const Place& place) {
        const auto page =
            std::ranges::find(pages_, place.page.get(), [](const Page& page) { return page.surface.get(); });
        if (page == pages_.end()) return;
        piecesArea_ -= bytesOf(place.width, place.height);
        if (--page->pieces == 0) {
            pages_.erase(page);
            return;
        }
        auto shelf = std::ranges::find(page->shelves, place.y, &Shelf::top);
        giveBack(*shelf, {place.x, place.width});
        if (--shelf->pieces == 0) joinEmptyShelves(*page);
    }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    size_t piecesBytes() const { return piecesArea_; }

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int top, height;
        /// Free room, left to right.
        std::vector<Span> free;
        int pieces = 0;
    };
    struct Page {
        std::shared_ptr<Surface> surface;
        /// Top to bottom, covering the page from its top down to the room never used yet.
        std::vector<Shelf> shelves;
        int pieces = 0;
    };

    static Shelf emptyShelf(int top, int height) { return {top, height, {{0, kPageSide}}, 0}; }

    /// The earliest page with room, so that the later pages empty first.
    std::pair<Page*, Shelf*> shelfFor(int width, int height) {
        for (Page& page : pages_) {
            for (Shelf& shelf : page.shelves) {
                const bool snug = shelf.pieces > 0 && shelf.height >= height && shelf.height <= height * 3 / 2;
                const bool fits =
                    std::ranges::any_of(shelf.free, [&](const Span& span) { return span.width >= width; });
                if (snug && fits) return {&page, &shelf};
            }
        }
        for (Page& page : pages_) {
            if (Shelf* shelf = newShelf(page, height)) return {&page, shelf};
        }
        pages_.push_back({std::make_shared<Surface>(kPageSide, kPageSide, true), {}, 0});
        return {&pages_.back(), newShelf(pages_.back(), height)};
    }

    /// In an empty shelf that is tall enough, cut to size, or below the last shelf.
    static Shelf* newShelf(Page& page, int height) {
        auto& shelves = page.shelves;
        for (size_t i = 0; i < shelves.size(); ++i) {
            if (shelves[i].pieces > 0 || shelves[i].height < height) continue;
            if (shelves[i].height > height) {
                const Shelf rest = emptyShelf(shelves[i].top + height, shelves[i].height - height);
                shelves.insert(shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
            }
            shelves[i] = emptyShelf(shelves[i].top, height);
            return &shelves[i];
        }
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > kPageSide) return nullptr;
        return &shelves.emplace_back(emptyShelf(top, height));
    }

    static void giveBack(Shelf& shelf, Span span) {
        auto& free = shelf.free;
        auto next = std::ranges::find_if(free, [&](const Span& other) { return other.x > span.x; });
        if (next != free.end() && span.x + span.width == next->x) {
            span.width += next->width;
            next = free.erase(next);
        }
        if (next != free.begin() && std::prev(next)->x + std::prev(next)->width == span.x) {
            std::prev(next)->width += span.width;
        } else {
            free.insert(next, span);
        }
    }

    static void joinEmptyShelves(Page& page) {
        auto& shelves = page.shelves;
        for (size_t i = 0; i + 1 < shelves.size();) {
            if (shelves[i].pieces == 0 && shelves[i + 1].pieces == 0) {
                shelves[i] = emptyShelf(shelves[i].top, shelves[i].height + shelves[i + 1].height);
                shelves.erase(shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            } else {
                ++i;
            }
        }
        if (!shelves.empty() && shelves.back().pieces == 0) shelves.pop_back();
    }

    std::vector<Page> pages_;
    size_t piecesArea_ = 0;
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

/// The textures that hold a surface, and what the recordings have drawn.
struct Residents {
    std::unordered_set<const Texture*> textures;
    size_t ownBytes = 0;
    int ownSurfaces = 0;
    size_t budget = kDefaultBudget;
    uint64_t recording = 1;
    /// Since the budget was last enforced.
    bool grown = false;

    size_t total() const { return ownBytes + bytesOf(kPageSide, kPageSide) * caches().shelves.pageCount(); }
};

Residents& residents() {
    static auto* instance = new Residents();
    return *instance;
}

/// The shared places of the textures, apart from the textures so that their header stays small.
std::unordered_map<const Texture*, Place>& places() {
    static auto* instance = new std::unordered_map<const Texture*, Place>();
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
    // The room of a small picture is taken back, so it can go as well as a large one.
    std::erase_if(caches().textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

const Texture& Texture::white() {
    static const auto* texture = new Texture(1, 1, [] { return Bitmap{1, 1, {255, 255, 255, 255}}; });
    return *texture;
}

Texture::Usage Texture::usage() {
    const Residents& held = residents();
    return {caches().shelves.pageCount(),
            bytesOf(kPageSide, kPageSide) * caches().shelves.pageCount(),
            caches().shelves.piecesBytes(),
            held.ownSurfaces,
            held.ownBytes,
            static_cast<int>(caches().textures.size())};
}

size_t Texture::getBudget() {
    return residents().budget;
}

void Texture::setBudget(size_t bytes) {
    residents().budget = bytes;
    residents().grown = true;
}

void Texture::startRecording() {
    Residents& held = residents();
    const uint64_t previous = held.recording++;
    if (!std::exchange(held.grown, false) || held.total() <= held.budget) return;

    std::vector<const Texture*> undrawn;
    for (const Texture* texture : held.textures) {
        if (texture->lastDrawn_ < previous) undrawn.push_back(texture);
    }
    std::ranges::sort(undrawn, {}, &Texture::lastDrawn_);
    for (const Texture* texture : undrawn) {
        if (held.total() <= held.budget) break;
        texture->releaseSurface();
    }
}

void Texture::releaseUndrawn() {
    const uint64_t last = residents().recording;
    const std::vector<const Texture*> holders(residents().textures.begin(), residents().textures.end());
    for (const Texture* texture : holders) {
        if (texture->lastDrawn_ < last) texture->releaseSurface();
    }
}

Texture::Texture(int width, int height, Source source) : width_(width), height_(height), source_(std::move(source)) {}

Texture::~Texture() {
    releaseSurface();
}

const std::shared_ptr<Surface>& Texture::getSurface() const {
    Residents& held = residents();
    lastDrawn_ = held.recording;
    if (surface_) return surface_;
    if (isSmall(width_, height_)) {
        Place place = caches().shelves.reserve(width_, height_);
        surface_ = place.page;
        place_ = Vec2(static_cast<float>(place.x + kBorder), static_cast<float>(place.y + kBorder));
        places().emplace(this, std::move(place));
    } else {
        surface_ = std::make_shared<Surface>(width_, height_, false);
        place_ = {};
        held.ownBytes += bytesOf(width_, height_);
        ++held.ownSurfaces;
    }
    surface_->pieces.push_back({static_cast<int>(place_.x), static_cast<int>(place_.y), this});
    surface_->pending = true;
    held.textures.insert(this);
    held.grown = true;
    return surface_;
}

void Texture::releaseSurface() const {
    if (!surface_) return;
    Residents& held = residents();
    held.textures.erase(this);
    auto& pieces = surface_->pieces;
    std::erase_if(pieces, [this](const Surface::Piece& piece) { return piece.texture == this; });
    // The page goes with its last piece, once no batch holds it any longer.
    const std::shared_ptr<Surface> surface = std::exchange(surface_, nullptr);
    if (const auto place = places().find(this); place != places().end()) {
        caches().shelves.release(place->second);
        places().erase(place);
    } else {
        held.ownBytes -= bytesOf(width_, height_);
        --held.ownSurfaces;
    }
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
