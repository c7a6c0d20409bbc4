/*
 * Swaps the engine's audio device for a silent one that notes each effect's file name in a list
 * held by the outer object, so a test can read what was played without any sound.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

/// Keeps the file names of the sound effects that the game plays, from its creation until it goes out of scope.
class HeardSounds {
public:
    HeardSounds() { engine::audio::setDevice(std::make_unique<Device>(heard_)); }
    // The device writes through a reference into heard_, so it is replaced here, while that list
    // still exists.
    ~HeardSounds() { engine::audio::setDevice(nullptr); }
    HeardSounds(const HeardSounds&) = delete;
    HeardSounds& operator=(const HeardSounds&) = delete;

    const std::vector<std::string>& get() const { return heard_; }
    void clear() { heard_.clear(); }

private:
    class Device : public engine::audio::Device {
    public:
        explicit Device(std::vector<std::string>& heard) : heard_(heard) {}
        bool playMusic(const std::filesystem::path&, bool) override { return true; }
        void stopMusic() override {}
        void setMusicPaused(bool) override {}
        // Only the last part of the path is kept: "sound/shot.mp3" is noted as "shot.mp3". Repeats
        // are kept too, in playing order.
        bool playEffect(int, const std::filesystem::path& file, bool) override {
            heard_.push_back(file.filename().string());
            return true;
        }
        void stopEffect(int) override {}
        void stopAllEffects() override {}
        void unload() override {}

    private:
        std::vector<std::string>& heard_;
    };

    std::vector<std::string> heard_;
};
