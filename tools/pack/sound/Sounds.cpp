/*
 * Turns the recipes in the content's sounds.json files into sound files, one job for each entry.
 * Planning only loads the JSON; synthesis and encoding run later on the plan's worker threads. A
 * recipe that is a string becomes a WAV effect, and any other is read as a piece of music and
 * becomes a stereo MP3. Both kinds fill a Score, play it, add echo and set the level last.
 */
#include "pack/sound/Sounds.h"

#include <lame/lame.h>

#include <mutex>
#include <sstream>

#include "pack/sound/Synth.h"

namespace pack {

namespace {

constexpr double kMusicPeak = 0.55;
constexpr double kMusicEcho = 0.3;
constexpr double kRoomDelay = 0.047;
constexpr double kRoomEcho = 0.16;

/// Mono, 16 bits.
std::string wavFile(const Samples& samples) {
    std::string bytes;
    const auto put = [&](uint32_t value, int size) {
        // Lowest byte first, as WAV wants it: put(300, 2) appends 0x2C and then 0x01.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    constexpr int kSampleBytes = 2, kFormatBytes = 16, kHeaderRest = 36, kPcm = 1, kChannels = 1;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * kSampleBytes);

    bytes += "RIFF";
    // The RIFF size leaves out its own field and the four letters before it. 100 samples are 200
    // data bytes, so it is 236 in a file of 244.
    put(kHeaderRest + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(kFormatBytes, 4);
    put(kPcm, 2);
    put(kChannels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    bytes += "data";
    put(dataBytes, 4);
    // Expects samples from -1 to 1, since larger ones would not fit in 16 bits; effectFile()
    // refuses volumes above 1 for this reason.
    for (const float sample : samples) put(static_cast<int16_t>(sample * INT16_MAX), kSampleBytes);
    return bytes;
}

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Encoder openEncoder() {
    constexpr int kKilobits = 96, kQuickQuality = 7;
    // LAME fills shared tables while it starts.
    static std::mutex starting;
    const std::lock_guard lock(starting);
    Encoder lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobits);
    lame_set_quality(lame.get(), kQuickQuality);
    // With the tag on, LAME would reserve the first frame for a header to be filled in after
    // encoding. Like the other settings, this must come before lame_init_params().
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot start the MP3 encoder");
    return lame;
}

std::string mp3File(const Samples& left, const Samples& right) {
    constexpr int kLastFrameBytes = 7200;
    const Encoder lame = openEncoder();
    const int count = static_cast<int>(left.size());
    // 96 kilobits are 12000 bytes a second, so a byte per sample is ample at sample rates above
    // that. One spare block serves the encoding, the other is kept for the flush. Both sides must
    // be equally long, as only the left one is measured.
    std::vector<unsigned char> bytes(count + 2 * kLastFrameBytes);
    int size = lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), count, bytes.data(),
                                             count + kLastFrameBytes);
    if (size < 0) throw std::runtime_error("cannot encode the music");
    size += lame_encode_flush(lame.get(), bytes.data() + size, kLastFrameBytes);
    return {bytes.begin(), bytes.begin() + size};
}

/// "volume | voice | voice ..."
std::string effectFile(const Json& recipe) {
    std::istringstream in(recipe.string());
    double volume = 0;
    char bar = 0;
    // Reads up to and including the first bar, so the loop below sees only voices: "0.5 | a | b"
    // leaves " a " and " b".
    if (!(in >> volume >> bar) || bar != '|' || volume > 1) recipe.fail("an effect starts with a volume up to 1 and |");

    Score score;
    for (std::string voice; std::getline(in, voice, '|');) score.voices.push_back(parseVoice(voice, recipe));
    Samples samples = withEcho(play(score), kRoomDelay, kRoomEcho, false);
    normalise(samples, volume);
    return wavFile(samples);
}

std::string musicFile(const Json& piece) {
    Score score;
    // Seconds per beat: a tempo of 120 gives 0.5, so the echoes below come after 0.375 s on the
    // left and 0.25 s on the right. The tempo is checked further down, before anything is played.
    score.beatSeconds = 60 / piece["tempo"].number();
    score.beats = piece["beats"].number();
    score.chordBeats = piece.number("chordBeats", score.chordBeats);
    // Drops the chords a Score may start with, so that the check below really tests the recipe's
    // own.
    score.chords.clear();
    for (const Json& shift : piece["chords"].items()) score.chords.push_back(shift.integer());
    if (piece["tempo"].number() < 1 || score.beats < 1 || score.chordBeats < 1 || score.chords.empty()) {
        piece.fail("music needs a tempo, beats and chords");
    }
    for (const Json& voice : piece["voices"].items()) score.voices.push_back(parseVoice(voice.string(), voice));

    // The two sides echo on different beats, which widens the sound.
    const Samples dry = play(score);
    Samples left = withEcho(dry, score.beatSeconds * 0.75, kMusicEcho, true);
    Samples right = withEcho(dry, score.beatSeconds * 0.5, kMusicEcho, true);
    normalise(left, kMusicPeak);
    normalise(right, kMusicPeak);
    return mp3File(left, right);
}

void planSound(Plan& plan, const std::string& path, const Json& recipe) {
    plan.add(recipe.where(), path + recipe.dump(),
             [=](Output& out) { out.write(path, recipe.isString() ? effectFile(recipe) : musicFile(recipe)); });
}

}  // namespace

void planSounds(Plan& plan) {
    for (const auto& file : plan.sources("*/sounds.json")) {
        // One attempt per file, so a broken sounds.json becomes one error and the other files are
        // still planned.
        plan.attempt([&] {
            const Json source = Json::load(file);
            for (const auto& [name, recipe] : source.members()) planSound(plan, "sound/" + name, recipe);
        });
    }
}

}  // namespace pack
