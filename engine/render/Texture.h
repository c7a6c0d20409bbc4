#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// Rows of RGBA bytes, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

struct Surface;
struct PixelBox;
class PackagedPicture;

/// A picture that can be drawn. Its pixels are only made when it is first drawn, and again after the graphics context
/// was lost or after it gave up its surface. Small ones share a surface, so that they draw in one batch.
///
/// The surfaces are the pictures' whole cost: nothing else keeps their pixels. Each recording lets go of the surfaces
/// of the pictures that the previous recording did not draw and that only the cache holds; while the surfaces hold
/// more than the budget, also of the others that it did not draw, least recently drawn first. Such a picture is made
/// again from its source when it is drawn next.
///
/// Each frame of a sheet is a picture of its own, so that only the frames that are drawn take room: a building's or a
/// unit's sheet holds every pose, of which a screen shows a few.
class Texture {
public:
    /// Yields pixels with premultiplied alpha, of the texture's size.
    using Source = std::function<std::optional<Bitmap>()>;

    /// What the pictures hold in the graphics context, in bytes of RGBA.
    struct Usage {
        int sharedPages = 0;
        size_t sharedPageBytes = 0;
        /// Of the shared pages' room, what the pictures on them take.
        size_t sharedPieceBytes = 0;
        int ownSurfaces = 0;
        size_t ownSurfaceBytes = 0;
        /// Pictures known by file name, with a surface or not.
        int cachedFiles = 0;
        size_t total() const { return sharedPageBytes + ownSurfaceBytes; }
    };

    /// What the pictures of one packaged file hold.
    struct Held {
        std::string file;
        /// The whole picture, or so many frames of a sheet.
        int pictures;
        size_t bytes;
        /// By the last recording.
        bool drawn;
    };

    /// The cached picture of a packaged PNG or JPEG file; null, and reported, when it is missing.
    static std::shared_ptr<Texture> load(std::string_view path);
    /// Forgets the pictures that nothing uses.
    static void purgeUnused();
    /// One white pixel, for plain fills.
    static const Texture& white();

    static Usage usage();
    /// By packaged file, the most bytes first.
    static std::vector<Held> held();
    static size_t getBudget();
    static void setBudget(size_t bytes);
    /// Called as a recording starts. The surfaces that it lets go of are in no batch of the previous recording.
    static void startRecording();
    /// Lets go of the surfaces of every picture that the last recording did not draw, whatever the budget.
    static void releaseUndrawn();
    /// Rows of a picture: `count` from `first`, top first.
    struct Rows {
        int first;
        int count;
        const uint8_t* pixels;
    };
    /// The pixels of several pictures, as each is made. The files among them are decoded on several threads, a
    /// large picture in bands, and no more than a few at a time are held. Of a large picture for which `inRows`
    /// holds, `useRows` takes each band as soon as it is made, before `use` takes the whole.
    static void makePixels(std::span<const Texture* const> textures,
                           const std::function<void(size_t index, std::optional<Bitmap>& pixels)>& use,
                           const std::function<bool(size_t index)>& inRows = {},
                           const std::function<void(size_t index, const Rows& rows)>& useRows = {});

    Texture(int width, int height, Source source);
    /// The rectangle `cut` of a packaged picture, or all of it when `cut` is empty.
    Texture(std::shared_ptr<PackagedPicture> file, const Rect& cut);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size getSize() const { return {width_, height_}; }
    /// Makes the pixels again, for checks that look at them; slow.
    std::optional<Bitmap> makePixels() const;
    /// Marks the picture as drawn by the recording under way.
    const std::shared_ptr<Surface>& getSurface() const;
    /// Texture coordinates of a rectangle of pixels (origin top left) on the surface.
    Rect toSurface(const Rect& pixels) const;

private:
    void releaseSurface() const;
    /// Where its pixels lie in its file.
    PixelBox boxInFile() const;

    int width_;
    int height_;
    Source source_;
    std::shared_ptr<PackagedPicture> file_;
    Rect cut_;
    mutable std::shared_ptr<Surface> surface_;
    mutable Vec2 place_;
    /// The recording that last drew it; see `startRecording`.
    mutable uint64_t lastDrawn_ = 0;
};

/// A rectangle of a texture, as one picture of a sheet or a whole file.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    /// In the texture, origin top left.
    Rect rect;
    /// From the centre of the untrimmed picture to the centre of `rect`.
    Vec2 offset;
    /// Untrimmed.
    Size size;

    /// Empty when the file is missing.
    static SpriteFrame fromFile(std::string_view path);
    explicit operator bool() const { return texture != nullptr; }
};

/// The frames of all loaded sheets, by name.
namespace sheets {

/// Loads a property list with the picture that it names, or with `picture`. Loading twice is harmless.
void add(std::string_view plist, std::string_view picture = {});
/// Empty, and reported, when no sheet has the name.
SpriteFrame find(std::string_view name);
bool contains(std::string_view name);
void purge();

}  // namespace sheets
}  // namespace engine
