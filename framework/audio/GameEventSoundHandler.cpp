/*
 * Plays sounds in answer to game events. Register subscribes three private handlers on the bus
 * that Static_Managers gives at that moment, and Unregister takes the same three off the
 * remembered bus. The mood and attack handlers filter by a property of the event; a new hobo is
 * heard without a check.
 */
#include "framework/audio/GameEventSoundHandler.h"

#include <string>
#include <variant>

#include "framework/audio/ManagerSounds.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/GameEventExtensions.h"
#include "framework/registries/Static_Managers.h"

namespace {
// False when the property holds another type than a string, since get_if then gives null. The
// match is exact and case-sensitive.
bool PropertyIs(const GameEvent& e, const char* property, const char* expected) {
    const GameEventValue value = GameEventExtensions::GetPropertyValue(e, property);
    const auto* text = std::get_if<std::string>(&value);
    return text && *text == expected;
}
}  // namespace

// Leaving the old bus first keeps a second call from subscribing the handlers twice, and lets the
// handler move to a new bus.
void GameEventSoundHandler::Register() {
    Unregister();
    bus = Static_Managers::GameEventBus();
    if (!bus) return;
    bus->Register(GameEventType::NEW_HOBO, GameEventCallback::Bind(this, &GameEventSoundHandler::OnNewHobo));
    bus->Register(GameEventType::ATTACK, GameEventCallback::Bind(this, &GameEventSoundHandler::OnAttack));
    bus->Register(GameEventType::HOBO_MOOD_CHANGE, GameEventCallback::Bind(this, &GameEventSoundHandler::OnMoodChange));
}

// Each event subscribed in Register needs its counterpart here with the same object and method.
void GameEventSoundHandler::Unregister() {
    if (GameEventBus* b = bus.Get()) {
        b->Unregister(GameEventType::NEW_HOBO, GameEventCallback::Bind(this, &GameEventSoundHandler::OnNewHobo));
        b->Unregister(GameEventType::ATTACK, GameEventCallback::Bind(this, &GameEventSoundHandler::OnAttack));
        b->Unregister(GameEventType::HOBO_MOOD_CHANGE,
                      GameEventCallback::Bind(this, &GameEventSoundHandler::OnMoodChange));
    }
    bus.Reset();
}

void GameEventSoundHandler::OnNewHobo(GameEvent&) { sounds.PlaySound(ManagerSounds::Sound::NEW_HOBO); }

void GameEventSoundHandler::OnAttack(GameEvent& e) {
    if (PropertyIs(e, "type", "police")) sounds.PlaySound(ManagerSounds::Sound::POLICE);
}

void GameEventSoundHandler::OnMoodChange(GameEvent& e) {
    if (PropertyIs(e, "mood", "worst")) sounds.PlaySound(ManagerSounds::Sound::BAD_MOOD);
}
