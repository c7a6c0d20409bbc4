/*
 * Plays music and effects through the engine only while the matching switch is on; calls by
 * `Sound` go through the file versions, so each switch is tested in one place.
 */
#include "data/game/UserData.h"
#include "engine/audio/Audio.h"
#include "util/Chance.h"
#include "util/GlobalUtils.h"

void GlobalUtils::playMusic(Sound music, bool loop) {
    playMusic(soundPath(music), loop);
}

void GlobalUtils::playMusic(std::string_view file, bool loop) {
    if (m_canPlayBackgroundMusic) engine::audio::playMusic(file, loop);
}

void GlobalUtils::playEffect(Sound sound, bool loop) {
    playEffect(soundPath(sound), loop);
}

void GlobalUtils::playEffect(std::string_view file, bool loop) {
    if (m_canPlayEffect) engine::audio::playEffect(file, loop);
}

void GlobalUtils::playMainTheme() {
    playMusic(randomFraction() > 0.5 ? Sound::MusicMain1 : Sound::MusicMain2, true);
}

void GlobalUtils::setBackgroundMusicPlayState(bool on) {
    m_canPlayBackgroundMusic = on;
    // Stops what already plays, as the switch itself is tested only when music starts.
    if (!on) engine::audio::stopMusic();
    UserData::shareInstance()->writeSettingInfo();
}

void GlobalUtils::setEffectPlayState(bool on) {
    m_canPlayEffect = on;
    if (!on) engine::audio::stopAllEffects();
    UserData::shareInstance()->writeSettingInfo();
}
