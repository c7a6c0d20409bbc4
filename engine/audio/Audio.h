#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine::audio {

/// What a host plays sound with. Without one the game runs silently.
class Device {
public:
    virtual ~Device() = default;
    /// False when the file cannot be decoded.
    virtual bool playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    /// False when the file cannot be decoded.
    virtual bool playEffect(int id, const std::filesystem::path& file, bool loop) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    /// Frees the decoded sounds.
    virtual void unload() = 0;
};

void setDevice(std::unique_ptr<Device> device);

void playMusic(std::string_view path, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// The packaged path of the music that was started and not stopped; empty for none.
const std::string& currentMusic();

/// Yields an id for `stopEffect`, or 0 when the sound is missing.
int playEffect(std::string_view path, bool loop = false);
void stopEffect(int id);
void stopAllEffects();

/// Stops everything and frees the decoded sounds. Playing works again afterwards.
void end();

}  // namespace engine::audio
