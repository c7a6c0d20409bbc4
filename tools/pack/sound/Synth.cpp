/*
 * Renders a Score into samples at kSampleRate. play sizes the mix from the score's beats and hands
 * it to playVoice for each voice, which synthesises each distinct key once with playNote and adds
 * it at its strikes through mixIn. Whether beats is above zero picks the mode: a loop has its full
 * length from the start and wraps what runs over its end, while an effect starts empty and grows.
 * Echo and normalising are separate passes over samples that are already mixed.
 */
#include "pack/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace pack {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Quicker swells click.
constexpr double kShortestAttack = 0.002;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Seven keys make an octave: key 9 is octave 1 and kSemitones[2] = 4, so 16.3516 * 2^(1 + 4/12),
// about 41.2 Hz. A chord shift can take a key below 0, which counts as 0 to keep the index in
// range.
double hertzOf(int whiteKey) {
    constexpr std::array kSemitones = {0, 2, 4, 5, 7, 9, 11};
    constexpr double kC0 = 16.3516;
    const int key = std::max(whiteKey, 0);
    return kC0 * std::exp2(key / 7 + kSemitones[key % 7] / 12.0);
}

double saw(double phase) {
    return 2 * (phase - std::floor(phase)) - 1;
}

/// `phase` counts cycles, and `level` is the note's loudness now, which a bell's overtones follow.
double oscillate(Wave wave, double phase, double level, std::minstd_rand& random) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 2 * std::abs(saw(phase)) - 1;
        case Wave::Saw: return saw(phase);
        case Wave::Square: return saw(phase) < 0 ? -0.7 : 0.7;
        case Wave::Bell: return std::sin(kTurn * phase + 1.4 * level * std::sin(kTurn * phase * 3.01));
        // Three slightly detuned saws drift against each other. Dividing by 2 and not 3 lets the
        // sum peak at 1.5.
        case Wave::Pad: return (saw(phase) + saw(phase * 1.005 + 0.3) + saw(phase * 0.994 + 0.7)) / 2;
        case Wave::Noise: return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    }
    return 0;
}

Samples playNote(const Voice& voice, int whiteKey, double seconds) {
    Samples note(samplesIn(seconds));
    const bool isNoise = voice.wave == Wave::Noise;
    const double pitch = hertzOf(whiteKey);
    // The voice's attack is a share of the note but the minimum is in seconds, hence the division:
    // a note of 0.1 s swells for at least 0.02 of its length.
    const double attack = std::max(voice.attack, kShortestAttack / seconds);
    // A seed taken from the key gives the same noise on each run.
    std::minstd_rand random(whiteKey + 1);
    double phase = 0, smoothed = 0, filtered = 0;

    for (size_t i = 0; i < note.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double progress = time / seconds;
        const double wobble = voice.vibrato + voice.tremolo > 0 ? std::sin(kTurn * voice.rate * time) : 0;
        const double hertz = pitch * std::exp2((voice.bend * progress + voice.vibrato * wobble) / 12);
        const double level =
            progress < attack ? progress / attack : std::pow((1 - progress) / (1 - attack), voice.decay);
        // The phase is summed step by step because bend and vibrato change the pitch within the
        // note; time * hertz would make the wave jump.
        phase += hertz / kSampleRate;

        // The part of the gap to its input that each of the two filter stages closes per sample.
        // At 440 Hz and tone 8 it is 0.69; above 1 the filter would overshoot.
        const double share = std::min(1.0, kTurn * hertz * (isNoise ? 1 : voice.tone) / kSampleRate);
        smoothed += share * (oscillate(voice.wave, phase, level, random) - smoothed);
        filtered += share * (smoothed - filtered);
        // The filter takes most of a low rumble's power, which is given back here.
        const double makeUp = isNoise ? 1.5 / std::sqrt(share) : 1;
        note[i] = static_cast<float>(filtered * makeUp * level * voice.gain * (1 - voice.tremolo * (1 + wobble) / 2));
    }
    return note;
}

// A loop must already have its length, since positions past the end are taken modulo the mix. An
// effect is lengthened first, so it does not wrap.
void mixIn(Samples& mix, const Samples& part, size_t start, double gain, bool loops) {
    if (!loops) mix.resize(std::max(mix.size(), start + part.size()));
    size_t position = start;
    for (const float sample : part) {
        if (position >= mix.size()) position %= mix.size();
        mix[position++] += static_cast<float>(sample * gain);
    }
}

void playVoice(Samples& mix, const Voice& voice, const Score& score) {
    const bool loops = score.beats > 0;
    // Music without a repeat count is filled to its end: 16 beats from beat 1 in steps of 2 give
    // 7.5, so strikes 0 to 7 run and the last falls on beat 15.
    const double strikes = voice.repeat > 0 || !loops
                               ? std::max(voice.repeat, 1.0) * static_cast<double>(voice.row.size())
                               : (score.beats - voice.at) / voice.step;
    std::map<int, Samples> notes;
    for (int strike = 0; strike < strikes; ++strike) {
        const double beat = voice.at + strike * voice.step;
        // With chordBeats 4 and three chords, beat 18 lies in stretch 4, which uses chord 1.
        const size_t stretch = static_cast<size_t>(beat / score.chordBeats) % score.chords.size();
        for (const int written : voice.row[strike % voice.row.size()]) {
            const int key = written + (voice.fixed ? 0 : score.chords[stretch]);
            if (!notes.contains(key)) notes[key] = playNote(voice, key, voice.length * score.beatSeconds);
            mixIn(mix, notes[key], samplesIn(beat * score.beatSeconds), 1, loops);
        }
    }
}

}  // namespace

Samples play(const Score& score) {
    Samples mix(samplesIn(score.beats * score.beatSeconds));
    for (const Voice& voice : score.voices) playVoice(mix, voice, score);
    return mix;
}

Samples withEcho(const Samples& dry, double delaySeconds, double feedback, bool loops) {
    constexpr int kRepeats = 3;
    Samples wet = dry;
    for (int repeat = 1; repeat <= kRepeats; ++repeat) {
        // Repeats are taken from the dry samples, so echoes are not echoed again. Feedback 0.5
        // gives gains of 0.5, 0.25 and 0.125.
        mixIn(wet, dry, samplesIn(delaySeconds * repeat), std::pow(feedback, repeat), loops);
    }
    return wet;
}

void normalise(Samples& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, since scaling it would divide by zero.
    if (loudest == 0) return;
    for (float& sample : samples) sample *= static_cast<float>(peak) / loudest;
}

}  // namespace pack
