/*
 * Parses a voice written as words between spaces. parseVoice reads the wave, the notes and the
 * length by position, splits the notes at commas for parseChord, and passes each remaining word to
 * readOption in any order. Faults are reported through the Json place that the caller supplies.
 */
#include "pack/sound/Voice.h"

#include <map>
#include <sstream>

namespace pack {

namespace {

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                                            {"square", Wave::Square}, {"bell", Wave::Bell},         {"pad", Wave::Pad},
                                            {"noise", Wave::Noise}};

// Member pointers let readOption store a number by its name, so a further numeric option needs
// just a field and an entry here.
const std::map<std::string, double Voice::*> kOptions = {
    {"at", &Voice::at},         {"step", &Voice::step},       {"repeat", &Voice::repeat},  {"gain", &Voice::gain},
    {"attack", &Voice::attack}, {"decay", &Voice::decay},     {"bend", &Voice::bend},      {"tone", &Voice::tone},
    {"rate", &Voice::rate},     {"vibrato", &Voice::vibrato}, {"tremolo", &Voice::tremolo}};

// The octave counts seven keys: "C5" is 7 * 5 + 0 = 35, and "E5+G5" gives 37 and 39. A "." is read
// as empty text and yields an empty chord, which still takes up a step.
Voice::Chord parseChord(const std::string& text, const Json& place) {
    constexpr std::string_view kKeys = "CDEFGAB";
    Voice::Chord chord;
    std::istringstream in(text == "." ? "" : text);
    for (std::string note; std::getline(in, note, '+');) {
        if (note.size() != 2 || kKeys.find(note[0]) == kKeys.npos || note[1] < '0' || note[1] > '9') {
            place.fail("\"" + note + "\" is no note");
        }
        chord.push_back(static_cast<int>(kKeys.size() * (note[1] - '0') + kKeys.find(note[0])));
    }
    return chord;
}

void readOption(Voice& voice, const std::string& word, const Json& place) {
    if (word == "fixed") {
        voice.fixed = true;
        return;
    }
    std::istringstream in(word);
    std::string name;
    std::getline(in, name, '=');
    // The name is checked first, because at() throws for an unknown one.
    if (!kOptions.contains(name) || !(in >> voice.*kOptions.at(name))) place.fail("\"" + word + "\" is no option");
}

}  // namespace

Voice parseVoice(const std::string& text, const Json& place) {
    Voice voice;
    std::istringstream in(text);
    std::string wave, notes;
    if (!(in >> wave >> notes >> voice.length) || !kWaves.contains(wave)) {
        place.fail("a voice starts with a wave, notes and their length: \"" + text + "\"");
    }
    voice.wave = kWaves.at(wave);
    // Set before the options are read, so that step= can override it.
    voice.step = voice.length;

    std::istringstream row(notes);
    for (std::string chord; std::getline(row, chord, ',');) voice.row.push_back(parseChord(chord, place));
    for (std::string word; in >> word;) readOption(voice, word, place);
    // Checked last, as options can change step and at. The synthesiser divides by the length and
    // the step.
    if (voice.length <= 0 || voice.step <= 0 || voice.at < 0) place.fail("a voice's times must be positive");
    return voice;
}

}  // namespace pack
