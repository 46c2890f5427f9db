/*
 * Copies the attack's data into the event and offers most of it by name to listeners that don't
 * know the concrete type.
 */
#include "combat/AttackGameEvent.h"

AttackGameEvent::AttackGameEvent(const AttackGameEventData& data)
    : type_(data.NotificationId),
      attackedRoom(data.Room),
      objectsToSpawn(data.ObjectsToSpawn),
      nestObject(data.NestObject),
      spawnPoint(data.SpawnPoint),
      exitPoint(data.ExitPoint),
      isSimulated(data.IsSimulated) {}

// An unknown name returns false and leaves out untouched. The spawn list has no name here and is
// read through ObjectsToSpawn.
bool AttackGameEvent::TryGetProperty(std::string_view name, GameEventValue& out) const {
    if (name == "type") out = type_;
    else if (name == "AttackedRoom") out = attackedRoom.Get();
    else if (name == "NestObject") out = nestObject;
    else if (name == "SpawnPoint") out = spawnPoint.Get();
    else if (name == "ExitPoint") out = exitPoint.Get();
    else if (name == "IsSimulated") out = isSimulated;
    else return false;
    return true;
}
