#pragma once

#include "platform/core/Component.h"

// The player's five settings, kept in the preferences: loaded when created, applied
// to the sound manager on the first frame and whenever they are set, saved on request.
class SettingsManager : public platform::Component {
public:
    static constexpr const char* SOUNDS_ENABLED_KEY = "soundsEnabled";
    static constexpr const char* SOUNDS_VOLUME_KEY = "soundsVolume";
    static constexpr const char* MUSIC_ENABLED_KEY = "musicEnabled";
    static constexpr const char* MUSIC_VOLUME_KEY = "musicVolume";
    static constexpr const char* NOTIFICATION_KEY = "notification";

    bool SoundsEnabled() const { return m_soundsEnabled; }
    float SoundsVolumeRaw() const { return m_soundsVolume; }
    bool MusicEnabled() const { return m_musicEnabled; }
    float MusicVolumeRaw() const { return m_musicVolume; }
    bool Notification() const { return m_notification; }
    // The volumes to play at: the stored one while enabled, else 0.
    float SoundsVolume() const { return m_soundsEnabled ? m_soundsVolume : 0; }
    float MusicVolume() const { return m_musicEnabled ? m_musicVolume : 0; }

    // Sets all five (volumes clamped to 0..1) and applies the volumes; saves nothing.
    void SetSettings(bool soundsEnabled, float soundsVolume, bool musicEnabled, float musicVolume, bool notification);
    void SavePrefs();
    // An absent key, or one stored as another kind, keeps its default; volumes are clamped to 0..1.
    void LoadPrefs();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SetValuesOnSoundsManager();

    bool m_soundsEnabled = true;
    float m_soundsVolume = 0.5f;
    bool m_musicEnabled = true;
    float m_musicVolume = 0.5f;
    bool m_notification = true;
};
