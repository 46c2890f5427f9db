/*
 * Holds the settings in memory between the preferences and the sound manager. Values come in
 * through LoadPrefs or SetSettings, which both pass the volumes through Volume, and go out through
 * SavePrefs and SetValuesOnSoundsManager. An edit that should outlast the session needs
 * SetSettings followed by SavePrefs.
 */
#include "framework/settings/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/ManagerSounds.h"
#include "framework/helpers/Helpers.h"
#include "framework/registries/Static_Managers.h"
#include "platform/storage/Preferences.h"

using platform::Preferences;

namespace {
constexpr bool defaultEnabled = true;
constexpr float defaultVolume = 0.5f;
constexpr bool defaultNotification = true;

// NaN is tested first because its comparisons are all false, so a clamp cannot be relied on to
// bring it into range. NaN becomes 0.5, 1.7 becomes 1 and -0.2 becomes 0.
float Volume(float v) { return std::isnan(v) ? defaultVolume : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void SettingsManager::OnCreate() {
    Static_Managers::Publish(*this);
    LoadPrefs();
}

void SettingsManager::OnFirstFrame() { SetValuesOnSoundsManager(); }

void SettingsManager::SetSettings(bool soundsEnabled, float soundsVolume, bool musicEnabled, float musicVolume,
                                  bool notification) {
    m_soundsEnabled = soundsEnabled;
    m_soundsVolume = Volume(soundsVolume);
    m_musicEnabled = musicEnabled;
    m_musicVolume = Volume(musicVolume);
    m_notification = notification;
    SetValuesOnSoundsManager();
}

void SettingsManager::LoadPrefs() {
    m_soundsEnabled = Helpers::ToBool(Preferences::GetInt(SOUNDS_ENABLED_KEY, Helpers::ToInt(defaultEnabled)));
    m_soundsVolume = Volume(Preferences::GetFloat(SOUNDS_VOLUME_KEY, defaultVolume));
    m_musicEnabled = Helpers::ToBool(Preferences::GetInt(MUSIC_ENABLED_KEY, Helpers::ToInt(defaultEnabled)));
    m_musicVolume = Volume(Preferences::GetFloat(MUSIC_VOLUME_KEY, defaultVolume));
    m_notification = Helpers::ToBool(Preferences::GetInt(NOTIFICATION_KEY, Helpers::ToInt(defaultNotification)));
}

void SettingsManager::SavePrefs() {
    Preferences::SetInt(SOUNDS_ENABLED_KEY, Helpers::ToInt(m_soundsEnabled));
    // Stores the raw volume, not the one played: a sound switched off at 0.8 is saved as 0.8 and
    // returns at that level when switched on.
    Preferences::SetFloat(SOUNDS_VOLUME_KEY, m_soundsVolume);
    Preferences::SetInt(MUSIC_ENABLED_KEY, Helpers::ToInt(m_musicEnabled));
    Preferences::SetFloat(MUSIC_VOLUME_KEY, m_musicVolume);
    Preferences::SetInt(NOTIFICATION_KEY, Helpers::ToInt(m_notification));
}

void SettingsManager::SetValuesOnSoundsManager() {
    ManagerSounds* sounds = Static_Managers::ManagerSounds();
    // With no sound manager the values just stay in the fields; they are not applied until a later
    // SetSettings finds one.
    if (!sounds) return;
    sounds->SetSoundVolume(SoundsVolume());
    sounds->SetMusicVolume(MusicVolume());
}
