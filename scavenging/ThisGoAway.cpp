/*
 * Destroys the object of a collider that enters the trigger, skipping one already being destroyed;
 * without a trigger the zone does nothing.
 */
#include "scavenging/ThisGoAway.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/TriggerVolume.h"

void ThisGoAway::OnCreate() {
    if (!trigger) return;
    entered = trigger->entered.Subscribe([](platform::BoxCollider& other) {
        platform::GameObject& object = other.gameObject();
        if (!object.IsDestroying()) object.GetWorld().Destroy(&object);
    });
}
