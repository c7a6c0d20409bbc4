#pragma once

#include <vector>

#include "pack/sound/Voice.h"

namespace pack {

constexpr int kSampleRate = 32000;

using Samples = std::vector<float>;

/// An effect, or with `beats` a piece of music that loops.
struct Score {
    std::vector<Voice> voices;
    double beatSeconds = 1;
    double beats = 0;
    /// For each stretch of `chordBeats` in turn, the white keys by which the voices are shifted.
    std::vector<int> chords = {0};
    double chordBeats = 4;
};

Samples play(const Score& score);

/// Adds fading repeats. Those of a loop wrap round to its start; an effect grows to hold them.
Samples withEcho(const Samples& dry, double delaySeconds, double feedback, bool loops);

/// Scales the samples so that the loudest is `peak`.
void normalise(Samples& samples, double peak);

}  // namespace pack
