#pragma once

#include <vector>

#include "pack/core/Json.h"

namespace pack {

enum class Wave { Sine, Triangle, Saw, Square, Bell, Pad, Noise };

/// One instrument playing a row of notes: "bell C5,E5,.,G5+C6 .3 step=.08". Times are in beats.
struct Voice {
    /// Notes struck together, in white keys from C0; a rest has none.
    using Chord = std::vector<int>;

    Wave wave = Wave::Sine;
    std::vector<Chord> row;
    double length = 0;

    double at = 0;
    double step = 0;    ///< From one note to the next; the notes' length unless stated.
    double repeat = 0;  ///< Passes through the row; unless stated, one in an effect and endless in music.
    double gain = 1;
    double attack = 0.02;  ///< The share of a note that it takes to swell.
    double decay = 2;      ///< How steeply it then fades.
    double bend = 0;       ///< Semitones that a note slides by.
    double tone = 8;       ///< The low-pass corner, as a multiple of the pitch. For noise the pitch is the corner.
    double vibrato = 0;    ///< Semitones.
    double tremolo = 0;    ///< Depth, from 0 to 1.
    double rate = 6;       ///< Of vibrato and tremolo, in hertz.
    bool fixed = false;    ///< Does not follow the music's chords.
};

/// Reads `text`, and reports its faults at `place`.
Voice parseVoice(const std::string& text, const Json& place);

}  // namespace pack
