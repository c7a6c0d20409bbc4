#include "hosts/desktop/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <map>
#include <string>

namespace desktop {
namespace {

constexpr int kChannels = 24;
constexpr int kEndlessly = -1;
constexpr int kAnyChannel = -1;

class MixerDevice : public engine::audio::Device {
public:
    MixerDevice() { Mix_AllocateChannels(kChannels); }
    ~MixerDevice() override {
        MixerDevice::unload();
        Mix_CloseAudio();
    }

    bool playMusic(const std::filesystem::path& file, bool loop) override {
        music_.reset(Mix_LoadMUS(file.c_str()));
        return music_ && Mix_PlayMusic(music_.get(), loop ? kEndlessly : 0) == 0;
    }
    void stopMusic() override { Mix_HaltMusic(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    bool playEffect(int id, const std::filesystem::path& file, bool loop) override {
        const auto [entry, isNew] = effects_.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) return false;
        // With every channel busy the sound is dropped; in that din nobody misses it.
        const int channel = Mix_PlayChannel(kAnyChannel, entry->second.get(), loop ? kEndlessly : 0);
        if (channel >= 0) effectOnChannel_[channel] = id;
        return true;
    }
    void stopEffect(int id) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (effectOnChannel_[channel] == id) Mix_HaltChannel(channel);
        }
    }
    void stopAllEffects() override { Mix_HaltChannel(kAnyChannel); }

    void unload() override {
        music_.reset();
        effects_.clear();
    }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
    std::array<int, kChannels> effectOnChannel_{};
};

/// Keeps standard error shut for as long as it lives. The sound libraries under the mixer print a page of their
/// own complaints while they look for a device that is not there; the one line that matters is ours.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

/// Empty when the device is open, else why not.
std::string openAudio() {
    constexpr int kSampleRate = 44100;
    constexpr int kStereo = 2;
    constexpr int kBufferSamples = 1024;
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) return {};
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why.empty() ? "unknown" : why;
}

}  // namespace

std::unique_ptr<engine::audio::Device> openMixerDevice() {
    const std::string why = openAudio();
    if (why.empty()) return std::make_unique<MixerDevice>();
    fmt::print(stderr, "stellowarde: no sound device ({}); playing on without sound\n", why);
    return nullptr;
}

}  // namespace desktop
