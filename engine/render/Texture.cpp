#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/StringMap.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Surface.h"

namespace engine {

/// A packaged picture file, decoded whenever pictures of it are made.
class PackagedPicture {
public:
    PackagedPicture(std::filesystem::path file, std::string name, const PictureHeader& header)
        : file_(std::move(file)), name_(std::move(name)), header_(header) {}

    /// Null, and reported, when the file is missing or unreadable.
    static std::shared_ptr<PackagedPicture> find(std::string_view path) {
        const auto file = files::findPackaged(path);
        const auto header = file ? readPictureHeader(*file) : std::nullopt;
        if (!header) {
            files::reportMissingFile("picture", path);
            return nullptr;
        }
        return std::make_shared<PackagedPicture>(*file, std::string(path), *header);
    }

    const std::string& getName() const { return name_; }
    Size getSize() const { return {header_.width, header_.height}; }
    /// See `PictureHeader::tileHeight`.
    int getTileHeight() const { return header_.tileHeight; }
    /// On any thread.
    bool read(const PixelBox& box, uint8_t* out, size_t stride) const {
        return readPictureBox(file_, box, out, stride);
    }

private:
    std::filesystem::path file_;
    std::string name_;
    PictureHeader header_;
};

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
    /// In a shelf of the page `beside` that suits it, if any: pictures drawn one after the other on one page draw in
    /// one call.
    Place reserve(int width, int height, const Surface* beside) {
        const int outerWidth = width + 2 * kBorder;
        const int shelfHeight = (height + 2 * kBorder + kHeightStep - 1) / kHeightStep * kHeightStep;
        auto [page, shelf] = shelfFor(outerWidth, shelfHeight, beside);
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

    /// Else on the earliest page with room, so that the later pages empty first.
    std::pair<Page*, Shelf*> shelfFor(int width, int height, const Surface* beside) {
        const auto preferred = std::ranges::find(pages_, beside, [](const Page& page) { return page.surface.get(); });
        if (preferred != pages_.end()) {
            if (Shelf* shelf = snugShelf(*preferred, width, height)) return {&*preferred, shelf};
        }
        for (Page& page : pages_) {
            if (Shelf* shelf = snugShelf(page, width, height)) return {&page, shelf};
        }
        for (Page& page : pages_) {
            if (Shelf* shelf = newShelf(page, height)) return {&page, shelf};
        }
        pages_.push_back({std::make_shared<Surface>(kPageSide, kPageSide, true), {}, 0});
        return {&pages_.back(), newShelf(pages_.back(), height)};
    }

    /// A shelf in use of about the height, with room.
    static Shelf* snugShelf(Page& page, int width, int height) {
        for (Shelf& shelf : page.shelves) {
            const bool snug = shelf.pieces > 0 && shelf.height >= height && shelf.height <= height * 3 / 2;
            const bool fits = std::ranges::any_of(shelf.free, [&](const Span& span) { return span.width >= width; });
            if (snug && fits) return &shelf;
        }
        return nullptr;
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
    /// The shared page of the picture that the recording drew last, where the next new one goes if it can.
    const Surface* lastPage = nullptr;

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

/// In whole pixels, inside a picture of `size`.
Rect pixelsInside(const Rect& rect, Size size) {
    const float left = std::clamp(std::round(rect.minX()), 0.0f, size.width);
    const float top = std::clamp(std::round(rect.minY()), 0.0f, size.height);
    const float right = std::clamp(std::round(rect.maxX()), left, size.width);
    const float bottom = std::clamp(std::round(rect.maxY()), top, size.height);
    return {left, top, right - left, bottom - top};
}

/// The pixels of small pictures come and go among the game's long-lived objects in the heap, whose freed room the
/// allocator keeps unless asked.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// As many as a phone has cores for it, which a large screen's first decoding keeps busy.
size_t decodingThreads() {
    constexpr unsigned kMost = 4;
    return std::clamp(std::thread::hardware_concurrency(), 1u, kMost);
}

/// Rows of a packaged picture that one thread decodes.
struct Band {
    size_t picture;
    /// In the file.
    PixelBox box;
    /// In the picture.
    int firstRow;
};

/// A packaged picture in the making.
struct Making {
    Making(const PackagedPicture* file, const PixelBox& box) : file(file), box(box) {}

    const PackagedPicture* file;
    PixelBox box;
    int bandsLeft = 0;
    /// Handed on a band at a time.
    bool inRows = false;
    bool started = false;
    bool failed = false;
    Bitmap pixels;

    size_t bytes() const { return bytesOf(box.width, box.height); }
    void start() {
        started = true;
        pixels = {box.width, box.height, std::vector<uint8_t>(bytes())};
    }
    void decode(const Band& band) {
        failed = !file->read(band.box, &pixels.pixels[size_t{4} * box.width * band.firstRow], size_t{4} * box.width) ||
                 failed;
    }
};

/// Cuts each picture into bands that start and end on its file's tiles, so that the threads share a large picture
/// and decode no tile twice.
std::vector<Band> cutIntoBands(std::vector<Making>& pictures) {
    constexpr size_t kBandBytes = size_t{256} << 10;
    std::vector<Band> bands;
    for (size_t i = 0; i < pictures.size(); ++i) {
        Making& picture = pictures[i];
        const PixelBox& box = picture.box;
        const int tile = picture.file->getTileHeight();
        int rows = box.height;
        if (tile > 0) rows = std::max(tile, static_cast<int>(kBandBytes / bytesOf(box.width, tile)) * tile);
        for (int top = box.y; top < box.y + box.height;) {
            const int bottom = std::min(box.y + box.height, (top / rows + 1) * rows);
            bands.push_back({i, {box.x, top, box.width, bottom - top}, top - box.y});
            ++picture.bandsLeft;
            top = bottom;
        }
    }
    return bands;
}

/// Decodes the bands on this thread and, when there is much to decode, a few others, and hands on each picture on this
/// thread once it is whole, and each band of those in rows once it is made; `meanwhile` runs on this thread while the
/// others start. A picture's pixels are made when its first band starts, and no more pictures are started while too
/// much waits, so that the peak stays low.
class Decoding {
public:
    Decoding(std::vector<Making>& pictures, const std::vector<Band>& bands) : pictures_(pictures), bands_(bands) {}

    void run(const std::function<void()>& meanwhile, const std::function<void(Making&)>& use,
             const std::function<void(Making&, const Band&)>& useRows) {
        // Starting a thread takes longer than decoding a few small pictures, on a busy device most of all.
        constexpr size_t kWorthAThread = size_t{512} << 10;
        size_t bytes = 0;
        for (const Making& picture : pictures_) bytes += picture.bytes();
        std::vector<std::jthread> helpers;
        const size_t threads = std::min(bytes / kWorthAThread, decodingThreads() - 1);
        for (size_t i = 0; i < threads; ++i) {
            helpers.emplace_back([this] {
                std::unique_lock lock(mutex_);
                while (next_ < bands_.size()) {
                    if (!decodeNext(lock)) changed_.wait(lock);
                }
            });
        }
        meanwhile();
        std::unique_lock lock(mutex_);
        for (size_t used = 0; used < pictures_.size();) {
            if (!madeRows_.empty()) {
                const Band& band = bands_[madeRows_.front()];
                madeRows_.erase(madeRows_.begin());
                lock.unlock();
                useRows(pictures_[band.picture], band);
                lock.lock();
                continue;
            }
            if (whole_.empty()) {
                if (!decodeNext(lock)) changed_.wait(lock);
                continue;
            }
            Making& picture = pictures_[whole_.front()];
            whole_.erase(whole_.begin());
            lock.unlock();
            use(picture);
            lock.lock();
            held_ -= picture.bytes();
            ++used;
            changed_.notify_all();
        }
    }

private:
    /// Decodes the next band, with `lock` let go meanwhile, unless it would start a picture while too much waits.
    bool decodeNext(std::unique_lock<std::mutex>& lock) {
        constexpr size_t kMostHeld = size_t{8} << 20;
        if (next_ >= bands_.size()) return false;
        const Band& band = bands_[next_];
        Making& picture = pictures_[band.picture];
        if (!picture.started) {
            if (held_ > 0 && held_ + picture.bytes() > kMostHeld) return false;
            picture.start();
            held_ += picture.bytes();
        }
        const size_t index = next_++;
        lock.unlock();
        picture.decode(band);
        lock.lock();
        // Its rows before the whole.
        if (picture.inRows) madeRows_.push_back(index);
        if (--picture.bandsLeft == 0) whole_.push_back(band.picture);
        changed_.notify_all();
        return true;
    }

    std::vector<Making>& pictures_;
    const std::vector<Band>& bands_;
    std::mutex mutex_;
    std::condition_variable changed_;
    /// The pictures that wait to be used, and the bands.
    std::vector<size_t> whole_;
    std::vector<size_t> madeRows_;
    size_t next_ = 0;
    size_t held_ = 0;
};

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view path) {
    if (const auto cached = caches().textures.find(path); cached != caches().textures.end()) return cached->second;

    auto file = PackagedPicture::find(path);
    if (!file) return nullptr;
    return caches().textures[std::string(path)] = std::make_shared<Texture>(std::move(file), Rect());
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

std::vector<Texture::Held> Texture::held() {
    std::map<std::string, Held> byFile;
    for (const Texture* texture : residents().textures) {
        const std::string file = texture->file_ ? texture->file_->getName() : "(texts and drawn pictures)";
        Held& held = byFile.try_emplace(file, Held{file, 0, 0, false}).first->second;
        ++held.pictures;
        held.bytes += bytesOf(texture->width_, texture->height_);
        held.drawn = held.drawn || texture->lastDrawn_ == residents().recording;
    }
    std::vector<Held> held;
    for (auto& [file, one] : byFile) held.push_back(std::move(one));
    std::ranges::sort(held, std::greater{}, &Held::bytes);
    return held;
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
    held.lastPage = nullptr;
    // What only the cache holds is drawn again only once something loads it again: its screen has closed.
    for (const auto& [file, texture] : caches().textures) {
        if (texture.use_count() == 1 && texture->surface_ && texture->lastDrawn_ < previous) texture->releaseSurface();
    }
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

void Texture::makePixels(std::span<const Texture* const> textures,
                         const std::function<void(size_t index, std::optional<Bitmap>& pixels)>& use,
                         const std::function<bool(size_t index)>& inRows,
                         const std::function<void(size_t index, const Rows& rows)>& useRows) {
    if (textures.empty()) return;
    // The largest first: they take longest.
    std::vector<size_t> files;
    std::vector<size_t> drawn;
    for (size_t i = 0; i < textures.size(); ++i) (textures[i]->file_ ? files : drawn).push_back(i);
    std::ranges::stable_sort(files, std::greater{},
                             [&](size_t i) { return textures[i]->width_ * textures[i]->height_; });
    std::vector<Making> pictures;
    for (const size_t i : files) pictures.emplace_back(textures[i]->file_.get(), textures[i]->boxInFile());
    const std::vector<Band> bands = cutIntoBands(pictures);
    for (size_t i = 0; i < pictures.size(); ++i)
        pictures[i].inRows = pictures[i].bandsLeft > 1 && inRows && inRows(files[i]);

    // Texts stay on this thread: FreeType, which makes them, is not shared between threads.
    const auto makeDrawn = [&] {
        for (const size_t i : drawn) {
            std::optional<Bitmap> pixels = textures[i]->makePixels();
            use(i, pixels);
        }
    };
    const auto useFile = [&](Making& picture) {
        const size_t index = files[static_cast<size_t>(&picture - pictures.data())];
        std::optional<Bitmap> pixels;
        if (picture.failed) {
            reportMissing("picture", picture.file->getName());
        } else {
            pixels = std::move(picture.pixels);
        }
        picture.pixels = {};
        use(index, pixels);
    };
    const auto useBand = [&](Making& picture, const Band& band) {
        const size_t index = files[static_cast<size_t>(&picture - pictures.data())];
        const size_t rowBytes = bytesOf(picture.box.width, 1);
        useRows(index, {band.firstRow, band.box.height, &picture.pixels.pixels[rowBytes * band.firstRow]});
    };
    Decoding(pictures, bands).run(makeDrawn, useFile, useBand);
    giveBackFreedMemory();
}

Texture::Texture(int width, int height, Source source) : width_(width), height_(height), source_(std::move(source)) {}

Texture::Texture(std::shared_ptr<PackagedPicture> file, const Rect& cut)
    : width_(static_cast<int>(cut.size.empty() ? file->getSize().width : cut.size.width)),
      height_(static_cast<int>(cut.size.empty() ? file->getSize().height : cut.size.height)),
      file_(std::move(file)),
      cut_(cut) {}

std::optional<Bitmap> Texture::makePixels() const {
    if (!file_) return source_ ? source_() : std::nullopt;
    Bitmap pixels{width_, height_, std::vector<uint8_t>(bytesOf(width_, height_))};
    if (file_->read(boxInFile(), pixels.pixels.data(), bytesOf(width_, 1))) return pixels;
    reportMissing("picture", file_->getName());
    return std::nullopt;
}

PixelBox Texture::boxInFile() const {
    return {static_cast<int>(cut_.minX()), static_cast<int>(cut_.minY()), width_, height_};
}

Texture::~Texture() {
    releaseSurface();
}

const std::shared_ptr<Surface>& Texture::getSurface() const {
    Residents& held = residents();
    lastDrawn_ = held.recording;
    if (surface_) {
        if (surface_->shared) held.lastPage = surface_.get();
        return surface_;
    }
    if (isSmall(width_, height_)) {
        // A text is made again whenever it changes, long after the pictures around it took their places in the order
        // of their first drawing; it goes beside what was drawn just before it, mostly what it is written on.
        Place place = caches().shelves.reserve(width_, height_, file_ ? nullptr : held.lastPage);
        held.lastPage = place.page.get();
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
    const auto file = PackagedPicture::find(picture.empty() ? named : picture);
    if (!file) return;

    caches().loadedSheets.emplace(plist, true);
    // Frames that name one rectangle share its picture.
    std::map<std::array<float, 4>, std::shared_ptr<Texture>> byRect;
    for (const auto& [name, frame] : list->dictionary("frames").entries()) {
        const Rect rect = pixelsInside(parseRect(frame.text("frame")), file->getSize());
        if (rect.size.empty()) continue;
        // With the sheet's pixels around it, which filtering at its edges reaches.
        const Rect withMargin = pixelsInside(
            {rect.minX() - 1, rect.minY() - 1, rect.size.width + 2, rect.size.height + 2}, file->getSize());
        auto& texture = byRect[{rect.minX(), rect.minY(), rect.size.width, rect.size.height}];
        if (!texture) texture = std::make_shared<Texture>(file, withMargin);
        const Vec2 size = parsePair(frame.text("sourceSize"));
        caches().frames[std::string(name)] = {
            texture, {rect.origin - withMargin.origin, rect.size}, parsePair(frame.text("offset")), {size.x, size.y}};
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
