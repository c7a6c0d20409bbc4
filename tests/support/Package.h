/*
 * Builds a throwaway content folder on disk and points the engine's file lookup at it for as long
 * as the object lives. Tests fill it with text files, single-colour pictures or a ready-made
 * animated figure, then let the engine load them by name. The destructor points the lookup back at
 * the real folder before it deletes the temporary one.
 */
#pragma once

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Files.h"
#include "engine/render/PictureFile.h"

/// A temporary packaged folder that stands in for the game's while it lives. It holds the game's fonts.
class Package {
public:
    Package() {
        // mkdtemp replaces the six X's in place with a unique ending, so it needs a writable
        // string, not a literal.
        std::string pattern = std::filesystem::temp_directory_path() / "package-XXXXXX";
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directory(folder());
        // The fonts are linked, not copied. The cleanup's remove_all does not follow symbolic
        // links, so it deletes the link and leaves the real fonts alone.
        std::filesystem::create_directory_symlink(engine::files::packagedFolderBesideProgram() / "fonts",
                                                  folder() / "fonts");
        engine::files::setPackagedFolder(folder());
    }
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;
    ~Package() {
        engine::files::setPackagedFolder(engine::files::packagedFolderBesideProgram());
        std::filesystem::remove_all(root_);
    }

    std::filesystem::path folder() const { return root_ / "content"; }
    // The temporary stream closes at the end of the statement, so the content is on file when this
    // returns. Writing the same name again replaces the old content.
    void write(const std::string& name, const std::string& content) { std::ofstream(folder() / name) << content; }

    void picture(const std::string& name, int width, int height, engine::Color color) {
        // The bitmap starts without pixels and grows by four bytes a pixel: 32 by 32 gives 1024
        // rounds and 4096 bytes.
        engine::Bitmap bitmap{width, height, {}};
        for (int i = 0; i < width * height; ++i)
            bitmap.pixels.insert(bitmap.pixels.end(), {color.r, color.g, color.b, color.a});
        engine::writePng(folder() / name, bitmap);
    }

    /// "walker.json", with the armature "Walker": a looping "walk" and a "shoot" of one second with two events.
    void walker() {
        picture("walker.png", 32, 32, engine::colors::green);
        write("walker.plist", R"(<plist><dict><key>frames</key><dict><key>body.png</key><dict>
            <key>frame</key><string>{{0,0},{20,30}}</string><key>offset</key><string>{0,0}</string>
            <key>sourceSize</key><string>{20,30}</string></dict></dict>
            <key>metadata</key><dict><key>textureFileName</key><string>walker.png</string></dict></dict></plist>)");
        // Event places are frame numbers: at 10 frames a second, "step" falls at 0.5 s, "aim" at
        // 0.2 s and "fire" at 0.4 s.
        write("walker.json", R"({"sheets": ["walker.plist"], "armatures": [{"name": "Walker",
            "bones": [{"name": "shadow", "frame": "body.png", "scaleY": 0.2}, {"name": "body", "frame": "body.png", "y": 15},
                      {"name": "FirePoint", "x": 12, "y": 20}],
            "movements": [
              {"name": "walk", "frames": 10, "fps": 10, "loop": true, "events": [{"at": 5, "name": "step"}],
               "tracks": {"body": [{"at": 0, "tween": true}, {"at": 10, "x": 100}]}},
              {"name": "shoot", "frames": 10, "fps": 10, "events": [{"at": 2, "name": "aim"}, {"at": 4, "name": "fire"}]}]}]})");
    }

private:
    std::filesystem::path root_;
};
