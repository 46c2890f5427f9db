/*
 * Holds an effect until its placement has been paid for, with a token or with the reward of a
 * video, and then runs it. PayFor and WatchFor first store the effect under the placement name and
 * then start the payment, which finds it again by that name. A token applies the effect before the
 * call returns. A video puts a copy in the placement's queue, and ApplyRevard takes it from there
 * when the reward event arrives. OnFirstFrame must have run before that, because it subscribes to
 * the rewards and reads the interval that the speed-ups use.
 */
#include "shelter/ManagerTokens.h"

#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ThisHuman.h"
#include "platform/core/GameObject.h"
#include "scavenging/ThisStreet.h"
#include "services/ads/ManagerIronSource.h"
#include "services/analytics/Analytics.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoomProduction.h"

void ManagerTokens::OnCreate() { Static_Managers::Publish(*this); }

// The interval is read before the subscription is made, so a missing settings row throws and
// leaves the rewards unsubscribed. Without an ad manager nothing is subscribed, and payment with
// tokens still works.
void ManagerTokens::OnFirstFrame() {
    const ContentRow* row = settings ? settings->GetRow("finalSpeedUpInterval") : nullptr;
    if (!row) throw std::runtime_error("The economy settings have no row \"finalSpeedUpInterval\".");
    finalSpeedUpInterval = (*row)["value"].ToLong();
    if (ManagerIronSource* ads = Static_Managers::ManagerIronSource())
        rewards = ads->RewardGranted.Subscribe([this](const std::string& name) { ApplyRevard(name); });
}

ManagerIncome& ManagerTokens::Income() const {
    ManagerIncome* income = managerIncome.Get();
    if (!income) throw std::runtime_error("ManagerTokens has no ManagerIncome.");
    return *income;
}

void ManagerTokens::Remember(const std::string& placement, platform::GameObject* target, Effect effect) {
    // A second request for the same placement overwrites the first, while copies already queued in
    // awaitingReward keep their own effect and target.
    Remembered& r = remembered[placement];
    r.effect = std::move(effect);
    r.target = platform::Ref<platform::GameObject>(target);
    // Tells an action that never had a target from one whose target is gone; the reference alone
    // is null in both cases.
    r.targeted = target != nullptr;
}

void ManagerTokens::PayFor(const std::string& placement, platform::GameObject* target, Effect effect, bool forceAd) {
    Remember(placement, target, std::move(effect));
    if (forceAd) WatchAdd(placement);
    else TokenOrWatchAd(placement);
}

void ManagerTokens::WatchFor(const std::string& placement, platform::GameObject* target, Effect effect) {
    Remember(placement, target, std::move(effect));
    WatchAdd(placement);
}

void ManagerTokens::TokenOrWatchAd(const std::string& placementName) {
    ManagerIncome& income = Income();
    if (income.currentTokens() <= 0) {
        WatchAdd(placementName);
        return;
    }
    income.currentTokens(income.currentTokens() - 1);
    // The balance is read again after the write, so the event carries the change of -1 together
    // with what is left: 0 when the last token was spent.
    ResourceGameEvent e("token", -1, static_cast<float>(income.currentTokens()));
    if (GameEventBus* bus = Static_Managers::GameEventBus()) bus->Dispatch(e);
    Analytics::Analytics::CreateEvent("currency_token_spend", 2)
        .AddParam("value", 1)
        .AddParam("place", placementName)
        .Send();
    const auto it = remembered.find(placementName);
    if (it != remembered.end()) Apply(it->second);
}

void ManagerTokens::WatchAdd(const std::string& placementName) {
    ManagerIronSource* ads = Static_Managers::ManagerIronSource();
    if (ads && ads->IsRewardedVideoAvailable() && ads->ShowRewardedVideo(placementName)) {
        const auto it = remembered.find(placementName);
        // The entry is copied, so a later request for this placement cannot change what the video
        // now showing will pay for.
        if (it != remembered.end()) awaitingReward[placementName].push_back(it->second);
    }
    Analytics::Analytics::CreateEvent("ad_watch_" + placementName, 0).Send();
}

void ManagerTokens::ApplyRevard(const std::string& placementName) {
    // Only a video that was shown pays: a reward granted twice, or for nothing we showed, does not.
    const auto it = awaitingReward.find(placementName);
    if (it == awaitingReward.end() || it->second.empty()) return;
    // The entry leaves the queue before its effect runs, so an effect that asks for the same
    // placement again finds the queue without it.
    const Remembered r = std::move(it->second.front());
    it->second.pop_front();
    Apply(r);
}

void ManagerTokens::Apply(const Remembered& r) {
    // A target destroyed while its video played takes no effect.
    if (r.targeted && !r.target) return;
    if (r.effect) r.effect();
}

float ManagerTokens::SpeedUpProgress(float progress, float secondsTotal) const {
    // With an interval of 300 s, a job at 0.2 of 1000 s has 800 s left and moves to 0.6; at 0.7 of
    // 1000 s about 300 s are left, which is the limit where it finishes at once.
    const float remaining = (1 - progress) * secondsTotal;
    if (static_cast<float>(finalSpeedUpInterval) >= remaining) return 1;
    return progress + (1 - progress) * 0.5f;
}

// The room is captured here and put into selectedRoomProduction when the effect runs, so a request
// for another room in between cannot redirect the speed-up.
void ManagerTokens::SpeedUpRoomProductionTime(ThisRoomProduction& room) {
    platform::Ref<ThisRoomProduction> target = &room;
    PayFor("SpeedUpRoom", &room.gameObject(), [this, target] {
        selectedRoomProduction = target;
        SpeedUpRoomProductionTimeApply();
    });
}

void ManagerTokens::SpeedUpScavengersTime(ThisHuman& human) {
    platform::Ref<ThisHuman> target = &human;
    PayFor("SpeedUpScavenger", &human.gameObject(), [this, target] {
        // The street is looked up when the effect runs, not when it is requested; without a street
        // or the hobo nothing happens.
        if (ThisStreet* street = Static_Objects::s_street.Get(); street && target) street->SpeedUp(*target, finalSpeedUpInterval);
    });
}

void ManagerTokens::SpeedUpRoomProductionTimeApply() {
    ThisRoomProduction* room = selectedRoomProduction.Get();
    // A batch that finished while the video played waits for collection as it is.
    if (!room || room->complete) return;
    room->completePrecent(SpeedUpProgress(room->completePrecent(), room->GetProductionTime()));
    // Raised after the new progress is stored, so a panel that sets itself up again reads the
    // advanced value.
    roomProductionSpedUp.Invoke();
}
