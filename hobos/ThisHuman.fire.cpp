/*
 * Moves a hobo through a burning room: he runs between its outermost places until he is given a
 * fire to fight, then walks to it and sprays. Taking the hose, by tap or from a save, stops the
 * panic first, so the two never steer the agent at once from there. A fight is recorded on both
 * sides, in m_fightsFire and as the fire's human, and letting go clears both. The extinguisher
 * icon is worked out again whenever the panic starts or stops.
 */
#include <vector>

#include "hobos/ThisFire.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPlacesFire.h"
#include "platform/anim/Animator.h"
#include "platform/math/Random.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomPlace.h"

namespace {

// How far beside a fire place a hobo stands with his hose.
constexpr float HOSE_DISTANCE = 0.9f;

// The slack widens the stopping distance: at 0.4 a slack of 2.5 accepts 1.0 left to go. A pending
// path never counts, as its distance does not describe the new target yet.
bool Arrived(const platform::NavMeshAgent& agent, float slack) {
    return agent.RemainingDistance() <= slack * agent.stoppingDistance && !agent.PathPending();
}

// The two ends of a room's floor a panicking hobo runs between: its outermost places.
bool PanicSpot(const platform::GameObject& room, bool right, platform::Vector3& spot) {
    const auto* places = room.GetComponent<ThisRoomPlace>();
    if (!places || places->roomPlaces.empty()) return false;
    const auto& end = right ? places->roomPlaces.back() : places->roomPlaces.front();
    if (!end.place) return false;
    spot = end.place->transform().GetPosition();
    return true;
}

}  // namespace

ThisPlacesFire* ThisHuman::FireHolder() const {
    const platform::GameObject* where = roomParty ? roomParty.Get() : room().Get();
    const ThisRoom* r = where ? where->GetComponent<ThisRoom>() : nullptr;
    return r ? r->roomFire.Get() : nullptr;
}

void ThisHuman::PanicStart() {
    if (!isAlive) return;
    HumanDieUnselect();
    if (animator) animator->SetBool("fire", true);
    // A second start replaces the run, so that two routines never send the same agent to opposite
    // ends.
    if (panic.IsRunning()) StopRoutine(panic);
    panic = StartRoutine(PanicHuman());
    HeadFogExtinguisherSet();
}

void ThisHuman::PanicStop() {
    if (animator) animator->SetBool("fire", false);
    if (panic.IsRunning()) StopRoutine(panic);
    // Cleared before the icon is set, which reads this handle.
    panic = {};
    HeadFogExtinguisherSet();
}

platform::Routine ThisHuman::PanicHuman() {
    bool right = platform::Random::Shared().Range(0, 2) == 1;
    const platform::GameObject* where = roomParty ? roomParty.Get() : room().Get();
    if (!where) co_return;
    const platform::Ref<platform::GameObject> runIn(const_cast<platform::GameObject*>(where));
    while (agent && agent->IsEnabled() && runIn) {
        platform::Vector3 spot;
        if (!PanicSpot(*runIn, right, spot)) co_return;
        // He keeps his own depth, so the run goes sideways only.
        spot.z = transform().GetPosition().z;
        agent->SetDestination(spot);
        // Flipped before the wait, so the next pass aims at the other end.
        right = !right;
        while (agent && agent->IsEnabled() && !Arrived(*agent, 1)) co_await platform::WaitEndOfFrame();
        // Gives up at least one frame per lap; with both ends already within reach the loop would
        // otherwise spin without yielding.
        co_await platform::NextFrame();
    }
}

void ThisHuman::HeadFogExtinguisherSet() {
    if (!ui) return;
    const ThisPlacesFire* holder = FireHolder();
    const bool show = isAlive && panic.IsRunning() && holder && holder->FireGetChokedNot();
    ui->Show(ThisHumanUI::Widget::extinguisher, show);
}

platform::Vector3 ThisHuman::FirePositionGet(const ThisFire& fire) const {
    const platform::Vector3 at = fire.transform().GetPosition();
    // A fire at x 4 puts him at 4.9 or 3.1. The side is drawn anew on each call, so keep the
    // result instead of asking twice.
    const float side = platform::Random::Shared().Range(0, 2) == 0 ? HOSE_DISTANCE : -HOSE_DISTANCE;
    return {at.x + side, at.y, at.z - 0.5f};
}

bool ThisHuman::HumanFireWaterStart() {
    ThisPlacesFire* holder = FireHolder();
    ThisFire* fire = holder ? holder->FireGetChokedNot() : nullptr;
    // Nothing has changed up to here, so a failed tap leaves him panicking.
    if (!fire) return false;
    PanicStop();
    m_fightsFire = true;
    // Claimed before he walks, not on arrival, so the place is taken while he is on his way.
    fire->human(&gameObject());
    if (agent) {
        agent->SetEnabled(true);
        agent->SetDestination(FirePositionGet(*fire));
    }
    fireWater = StartRoutine(HumanChockFire(fire));
    HeadFogExtinguisherSet();
    return true;
}

platform::Routine ThisHuman::HumanChockFire(platform::Ref<ThisFire> fire) {
    while (fire && agent && agent->IsEnabled() && !Arrived(*agent, 2.5f)) co_await platform::WaitEndOfFrame();
    if (animator) animator->SetBool("fireWater", true);
}

void ThisHuman::HumanFireWaterStop() {
    if (!m_fightsFire) return;
    ThisPlacesFire* holder = FireHolder();
    // The holder is looked up through his current room, so this must run while he still belongs to
    // the burning one.
    ThisFire* fire = holder ? holder->FireGetChoked(gameObject()) : nullptr;
    if (fireWater.IsRunning()) StopRoutine(fireWater);
    fireWater = {};
    m_fightsFire = false;
    // Set after the routine is stopped, which could otherwise turn the pose on again.
    if (animator) animator->SetBool("fireWater", false);
    if (fire) fire->human(nullptr);
}

// Needs no walk and no fireWater routine: he is warped beside the given fire and the pose starts
// at once.
bool ThisHuman::HumanFireWaterBack(ThisFire& fire) {
    PanicStop();
    m_fightsFire = true;
    fire.human(&gameObject());
    if (agent) {
        agent->SetEnabled(true);
        agent->Warp(FirePositionGet(fire));
    }
    if (animator) animator->SetBool("fireWater", true);
    return true;
}
