#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "util/Sound.h"

namespace engine {
class Node;
enum class TouchEvent;
}  // namespace engine
struct CharacterRank;

/// What the whole game shares: sound, celebrations, press feedback, and small text, geometry and random functions.
class GlobalUtils {
public:
    using Callback = std::function<void()>;

    // Sound. These are the only way to play anything, because they respect the player's two switches.
    static void playMusic(Sound music, bool loop);
    static void playMusic(std::string_view file, bool loop);
    static void playEffect(Sound sound, bool loop = false);
    static void playEffect(std::string_view file, bool loop = false);
    /// Loops one of the home base's two themes, chosen at random.
    static void playMainTheme();

    static bool getBackgroundMusicPlayState() { return m_canPlayBackgroundMusic; }
    static bool getEffectPlayState() { return m_canPlayEffect; }
    /// Switching off stops what plays; switching on starts nothing. Both write the settings file.
    static void setBackgroundMusicPlayState(bool on);
    static void setEffectPlayState(bool on);

    /// The switches themselves, for the reader of the settings file.
    static inline bool m_canPlayBackgroundMusic = true;
    static inline bool m_canPlayEffect = true;

    // Celebrations. Each plays once at the window's centre and then calls `done`, in which a screen captures a `Weak`
    // of itself. Without the top effect layer nothing happens, and `done` is not called.
    /// Type 1 is the player's new level; 2 and 3 are the other two banners of that animation.
    static void AddUpgradeEffect(int type, Callback done = {});
    static void AddUnlockAchievementEffect(Callback done = {});
    static void AddUnlockLadderEffect(Callback done = {});
    static void playUnlockWantedEffect(Callback done = {});
    static void AddUnlockDailyTaskEffect(Callback done = {});
    /// Shows the unit given to `setSoldierInfo`.
    static void AddUnlockSoldierEffect(Callback done = {});
    static void setSoldierInfo(std::string icon, std::string name);
    /// Shows the rank given to `setCharacterRank`.
    static void AddMilitaryRankImproveEffect(Callback done = {});
    static void setCharacterRank(const CharacterRank& rank);

    /// What the next unit-unlock and rank-up celebrations show.
    static CharacterRank m_characterRank;
    static inline std::string m_soldierIcon;
    static inline std::string m_soldierName;

    /// Press feedback: the node shrinks with a click and springs back. Null is ignored.
    static void AddButtonScaleAction(engine::Node* node, engine::TouchEvent event);
    /// A number that flies up from `position` and fades. The handler gets the label; without one it removes itself.
    static void AddFlyingString(engine::Node* parent, std::string_view text, engine::Vec2 position,
                                std::function<void(engine::Node* label)> handler, std::string_view atlas, float scale);
    /// Toasts "cannot build here" at the window's centre; the toast removes itself and calls `done`.
    static void AddTipString(engine::Node* parent, Callback done = {});

    /// The number of UTF-8 characters, or with `asWidth` a display width in which all but ASCII count 2.
    static int calcCharCount(std::string_view text, bool asWidth = false);
    /// Up to `count` characters from character `start` on; the whole text when it has no such character.
    static std::string GetAppointLengthUtf8String(std::string_view text, int start, int count);
    /// One string a character, up to the first byte that cannot begin one.
    static std::vector<std::string> GetUtf8Vector(std::string_view text);
    /// Form encoding, with "+" for a blank.
    static std::string urlencode(std::string_view text);
    static std::string urldecode(std::string_view text);

    /// 0 for a point on the line through (x1, y1) and (x2, y2); the sign tells the side otherwise.
    static float EvaluatePointToLine(float x, float y, float x1, float y1, float x2, float y2);
    /// Whether a point hits a building of `tilesX` by `tilesY` tiles that stands at `origin`.
    static bool pointIsInDiamond(engine::Vec2 point, engine::Vec2 origin, int tilesX, int tilesY, int halfTileWidth,
                                 int halfTileHeight);

    // Two separate generators, which give the same sequences in every run.
    static int getRandom();
    /// From `low` to `high` inclusive.
    static int getRangeRandom(int low, int high);
    /// Uniform in [0, 1), from the first generator.
    static float getRandom01();
    /// Starts both sequences again from their beginnings, as a new run finds them.
    static void restartRandom();
};
