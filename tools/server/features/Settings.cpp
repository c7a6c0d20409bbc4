// The settings panel's figures, the music and sound switches as the server keeps them, and the players' reports.
#include "net/data/Set.pb.h"
#include "server/core/Rules.h"
#include "server/features/Settings.pb.h"

namespace standin {
namespace {

constexpr size_t kLongestLetter = 2000;
constexpr int kLettersKept = 200;
/// So that one player cannot push everybody else's reports out of those kept.
constexpr int kLettersADay = 5;
/// A rename costs nothing here.
constexpr int kRenameCost = 0;

int lettersLeftToday(Player player) {
    const auto& letters = player.world().state<Letters>().letter();
    const auto sent = std::ranges::count_if(letters, [player](const Letter& letter) {
        return letter.from() == player.id() && letter.at() / kDay == player.world().today();
    });
    return std::max(0, kLettersADay - static_cast<int>(sent));
}

void openPanel(Player player, const VQNet::CGOpenSetPanelData& /*request*/) {
    const SoundSwitches& switches = player.state<SoundSwitches>();
    VQNet::GCOpenSetPanelData panel;
    panel.set_musicon(!switches.music_off());
    panel.set_soundon(!switches.sound_off());
    panel.set_alternamecost(kRenameCost);
    panel.set_leftsuggestnum(lettersLeftToday(player));
    player.send(panel);
}

void switchMusic(Player player, const VQNet::CGAlterMusicData& request) {
    player.state<SoundSwitches>().set_music_off(!request.musicon());
    VQNet::GCAlterMusicData reply;
    reply.set_musicon(!player.state<SoundSwitches>().music_off());
    player.send(reply);
}

void switchSound(Player player, const VQNet::CGAlterSoundData& request) {
    player.state<SoundSwitches>().set_sound_off(!request.soundon());
    VQNet::GCAlterSoundData reply;
    reply.set_soundon(!player.state<SoundSwitches>().sound_off());
    player.send(reply);
}

/// Kept for the makers to read, the latest last.
void suggest(Player player, const VQNet::CGAddSuggestData& request) {
    require(lettersLeftToday(player) > 0, "Thank you! That is enough reports for today; send more tomorrow.");
    Letters& letters = player.world().state<Letters>();
    Letter& letter = *letters.add_letter();
    letter.set_from(player.id());
    letter.set_at(player.now());
    letter.set_text(request.content().substr(0, kLongestLetter));
    if (letters.letter_size() > kLettersKept) letters.mutable_letter()->DeleteSubrange(0, 1);
    player.send(VQNet::GCAddSuggestData());
}

}  // namespace

void defineSettings(Rules& rules) {
    rules.on(openPanel);
    rules.on(switchMusic);
    rules.on(switchSound);
    rules.on(suggest);
}

}  // namespace standin
