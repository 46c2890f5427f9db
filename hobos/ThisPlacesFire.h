#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ThisFire;
class ThisHuman;
class ThisRoom;

// The fire places of one room. A fire first smoulders (smoke only) for its waiting time, then
// every place burns for its life; the fire is over when no place has life left.
class ThisPlacesFire : public platform::Component {
public:
    std::vector<platform::Ref<ThisFire>> fireInRoom;  // editor-set
    float waitForFireTimeSec = 0;                      // smouldering time left; 0 once ignited
    bool isFire = false;                               // ignited and burning
    platform::Ref<platform::GameObject> smoke;         // shown from the moment the fire is set
    bool fought = false;                               // a hobo or water has been on this fire

    // Smoke, the waiting time, every place at full life (its flame hidden until ignition).
    void InitFire(float waitForFireTimeSec, float fireLifeTime);
    // One step of dt seconds; false when the room no longer burns. A fought place burns down
    // multiplier times faster.
    bool TickFireTime(float deltaTimeSec, float fightMultiplier);
    // Ignited and burning.
    bool Burns() const { return isFire && waitForFireTimeSec <= 0; }
    // A burning place nobody fights, picked at random; nullptr when there is none.
    ThisFire* FireGetChokedNot() const;
    // The first place this hobo fights; nullptr when he fights none.
    ThisFire* FireGetChoked(const platform::GameObject& human) const;
    ThisRoom* Room() const;
    // The hobos this fire reaches: a bedroom's partiers, any other room's occupants not at a party.
    std::vector<ThisHuman*> PeopleInFire() const;
    // Ignition: flames on, the room panics.
    void Ignite();
};
