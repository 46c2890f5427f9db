/*
 * Recounts the build cards the player could use now and shows the number on a badge. Changes in
 * cans, hobo count and the end of loading arrive over the event bus, and each handler calls
 * Recalculate, which gets the number from GetPossibleRooms. The badge pulses when the number has
 * risen and the handler allows it.
 */
#include "shelter/ButtonBuild.h"

#include "framework/events/GameEventBus.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerBuilding.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisCardBuild.h"

void ButtonBuild::OnFirstFrame() {
    GameEventBus* bus = Static_Managers::GameEventBus();
    if (!bus) return;
    bus->Register(GameEventType::RESOURCE, GameEventCallback::Bind(this, &ButtonBuild::OnCurrencyChanged));
    bus->Register(GameEventType::HOBO_COUNT_CHANGE, GameEventCallback::Bind(this, &ButtonBuild::OnHumanCountChanged));
    bus->Register(GameEventType::LOAD_DONE, GameEventCallback::Bind(this, &ButtonBuild::OnLoadDone));
}

void ButtonBuild::OnCurrencyChanged(GameEvent& e) {
    const auto* resource = dynamic_cast<const ResourceGameEvent*>(&e);
    // Spending cans passes false, so it never pulses the badge. The balance comes from the event,
    // not from ManagerIncome.
    if (resource && resource->resource == "can") Recalculate(resource->current, resource->change > 0);
}

void ButtonBuild::OnHumanCountChanged(GameEvent& e) {
    const auto* count = dynamic_cast<const HoboCountGameEvent*>(&e);
    // A repeated count is dropped, so the cards are not gone through again for nothing.
    if (!count || count->count == lastCalculatedHumans) return;
    lastCalculatedHumans = count->count;
    Recalculate(static_cast<float>(Income() ? Income()->currentCans : 0), true);
}

void ButtonBuild::OnLoadDone(GameEvent&) {
    // Taking the loaded count here makes a later event with the same count do nothing, and the
    // first number appears without a pulse.
    lastCalculatedHumans = Income() ? Income()->currentHumansCount : 0;
    Recalculate(static_cast<float>(Income() ? Income()->currentCans : 0), false);
}

const ManagerIncome* ButtonBuild::Income() const { return managerIncome.Get(); }

int ButtonBuild::GetPossibleRooms(float currentCans) const {
    if (!managerBuilding) return 0;
    const int hobos = Income() ? Income()->currentHumansCount : 0;
    int count = 0;
    for (const ThisCardBuild* card : managerBuilding->BuildCards()) {
        const auto* locked = card->gameObject().GetComponent<ThisCardBuildLocked>();
        // A card without a lock component counts as unlocked. One that needs 10 hobos and costs 50
        // cans counts with 10 hobos and exactly 50 cans.
        if ((!locked || hobos >= locked->humansRequired) && currentCans >= static_cast<float>(card->roomPirceCurrent))
            ++count;
    }
    return count;
}

void ButtonBuild::Recalculate(float currentCans, bool animateOnIncrease) {
    const int n = GetPossibleRooms(currentCans);
    if (notification) notification->SetActive(n > 0);
    if (amountText) amountText->SetText(std::to_string(n));
    // roomsToBuild still holds the number shown before: going from 2 to 3 pulses, staying at 3
    // does not.
    if (animateOnIncrease && n > roomsToBuild && notification) {
        platform::Transform& badge = notification->transform();
        // The earlier pulse is ended first, so that two sequences do not scale the same badge.
        pulse.Kill(true);
        pulse = platform::Tweens::NewSequence();
        pulse.Append(platform::TransformTweens::Scale(badge, 1.5f, 0.2f))
            .Append(platform::TransformTweens::Scale(badge, 0.75f, 0.1f))
            .Append(platform::TransformTweens::Scale(badge, 1.0f, 0.1f));
    }
    roomsToBuild = n;
}
