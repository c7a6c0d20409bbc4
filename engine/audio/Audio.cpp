/*
 * Passes music and effects on to the one installed device, and keeps the music's path and the
 * effect ids itself. Without a device the files are still looked up, so a missing one is reported
 * in a silent run too.
 */
#include "engine/audio/Audio.h"

#include "engine/io/Files.h"

namespace engine::audio {
namespace {

std::unique_ptr<Device> device;
std::string music;
int lastEffectId = 0;

}  // namespace

void setDevice(std::unique_ptr<Device> newDevice) {
    device = std::move(newDevice);
}

void playMusic(std::string_view path, bool loop) {
    const auto file = files::findPackaged(path);
    if (!file || (device && !device->playMusic(*file, loop))) return files::reportMissingFile("sound", path);
    music = path;
}

void stopMusic() {
    music.clear();
    if (device) device->stopMusic();
}

void pauseMusic() {
    if (device) device->setMusicPaused(true);
}

void resumeMusic() {
    if (device) device->setMusicPaused(false);
}

const std::string& currentMusic() {
    return music;
}

int playEffect(std::string_view path, bool loop) {
    const auto file = files::findPackaged(path);
    // Counts up before use, so ids start at 1 and 0 is left to mean failure.
    const int id = ++lastEffectId;
    if (file && (!device || device->playEffect(id, *file, loop))) return id;
    files::reportMissingFile("sound", path);
    return 0;
}

void stopEffect(int id) {
    if (device) device->stopEffect(id);
}

void stopAllEffects() {
    if (device) device->stopAllEffects();
}

// Playback stops first, so that `unload` does not free sounds still in use.
void end() {
    stopMusic();
    stopAllEffects();
    if (device) device->unload();
}

}  // namespace engine::audio
