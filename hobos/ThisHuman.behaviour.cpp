/*
 * Drives a hobo's body and on-screen marks each frame, and carries out his selection and
 * departure. OnFrame settles the level-up button, lets SetAnimation write the animator parameters
 * that SetMoveSpeed then reads, and last has DoTeleportStuffIn snap an arrived hobo onto his
 * place. The work flag joins these steps: it turns on at arrival, when the agent goes off, and
 * lets SetAnimation play the place's animation from the next frame; DoTeleportStuffOut reverses
 * it. Selection shows the health bar or the pill and informs listeners through hooks.
 */
#include <cmath>
#include <stdexcept>

#include "framework/audio/ManagerSounds.h"
#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ExpManager.h"
#include "hobos/ThisAngle.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/Rooms.h"
#include "shelter/ThisPosition.h"
#include "shelter/ThisPositionParty.h"
#include "shelter/ThisRoom.h"

namespace {

using Widget = ThisHumanUI::Widget;

bool IsSchool(const platform::GameObject* room) {
    const ThisRoom* r = room ? room->GetComponent<ThisRoom>() : nullptr;
    return r && Rooms::GetRoomPurpose(r->roomId) == Rooms::Purpose::school;
}

bool IsProduction(const ThisRoom& room) { return Rooms::GetRoomPurpose(room.roomId) == Rooms::Purpose::production; }

bool Arrived(const platform::NavMeshAgent& agent) {
    return agent.RemainingDistance() <= agent.stoppingDistance && !agent.PathPending();
}

}  // namespace

void ThisHuman::OnFrame() {
    TryDisplayLevelUpButton();
    // A fight moves and animates the hobo itself.
    if (IsAttacked) return;
    SetAnimation();
    SetMoveSpeed();
    DoTeleportStuffIn();
}

void ThisHuman::TryDisplayLevelUpButton() {
    if (!ui) return;
    const ExpManager* exp = Static_Managers::ExpManager();
    // Standing means working at a place, or waiting in the back queue with the walk finished, so
    // the button does not appear over a hobo still walking up.
    const bool standing = work || (inQueueBack() && agent && Arrived(*agent));
    const bool show =
        exp && CurrentExp >= exp->ExpRequired(Level) && !IsAttacked && isAlive && !m_wannaQuit && standing;
    ui->Show(Widget::levelUp, show);
}

bool ThisHuman::IsLevelUpButtonShown() const { return ui && ui->Shown(Widget::levelUp); }

// The party place wins only while the party room has power and his destination carries a
// ThisPositionParty; otherwise his ordinary place counts. With neither, the Spot is empty, so
// callers must check warpTo.
ThisHuman::Spot ThisHuman::CurrentSpot() const {
    const ThisRoom* party = roomParty ? roomParty->GetComponent<ThisRoom>() : nullptr;
    if (party && party->electricity() && workDestination)
        if (const auto* place = workDestination->GetComponent<ThisPositionParty>())
            return {place->warpTo.Get(), place->freePosition, place->animationId, true};
    if (const ThisPosition* place = workDestinationThisPos.Get())
        return {place->warpTo.Get(), place->freePosition, place->animationId};
    return {};
}

void ThisHuman::SetAnimation() {
    const platform::Vector3 position = transform().GetPosition();
    currentSpeed = (position - lastPosition).Magnitude();
    if (animator) {
        platform::Animator& anim = *animator;
        const int previous = anim.GetInteger("workId");
        if (IsMoving()) {
            anim.SetBool("move", true);
            anim.SetBool("work", false);
            anim.SetInteger("workId", 0);
            anim.SetBool("drunk", IsOnTheParty());
        } else if (!work) {
            anim.SetBool("move", false);
            anim.SetBool("work", false);
            anim.SetInteger("workId", 0);
        } else {
            const float time = anim.GetNormalizedTime();
            const Spot spot = CurrentSpot();
            const platform::GameObject* myRoom = _where.room.Get();
            const ThisRoom* kind = myRoom ? myRoom->GetComponent<ThisRoom>() : nullptr;
            auto workHere = [&] {
                // While the same id is still playing nothing is written, so the rotation is taken
                // from the warp point only when the pose starts. The idle and moving branches
                // write 0, which makes a nonzero id start afresh afterwards.
                if (spot.animationId == previous) return;
                anim.SetBool("move", false);
                anim.SetBool("work", true);
                anim.SetInteger("workId", spot.animationId);
                if (spot.warpTo) transform().SetRotation(spot.warpTo->transform().GetRotation());
            };
            // Without power a production worker stays at his place with the work flag still set
            // and only idles.
            if (kind && IsProduction(*kind) && !kind->electricity()) {
                anim.SetBool("move", false);
                anim.SetBool("work", false);
                anim.SetInteger("workId", 0);
            } else if (IsSchool(myRoom)) {
                const People::Stats stat = Rooms::GetRoomStat(kind->roomId);
                // He stops studying while the learn icon shows, or once his own points in the
                // room's stat are 10; worn items do not count here.
                if ((ui && ui->Shown(Widget::learn)) || StatOf(_stats, stat) == 10) {
                    anim.SetBool("move", false);
                    anim.SetBool("work", false);
                    anim.SetInteger("workId", 0);
                    transform().SetRotation(0);  // he faces the screen
                } else {
                    workHere();
                }
            } else {
                workHere();
            }
            // His place's prop works while he does, in step with him.
            if (!spot.atParty && workDestinationThisPos)
                workDestinationThisPos->SetPositionObjectWorking(
                    anim.GetBool("work") && isAlive && !m_wannaQuit && !IsOnTheParty(), time);
        }
    }
    lastPosition = position;
}

void ThisHuman::SetMoveSpeed() {
    if (!agent || !animator) return;
    if (animator->GetInteger("workId") == WORK_ID_RUN)
        agent->speed = MOVE_SPEED_RUN;
    else if (animator->GetBool("drunk"))
        agent->speed = MOVE_SPEED_DRUNK;
    else
        agent->speed = MOVE_SPEED_NORMAL;
}

// Acts once per arrival, since work blocks it until DoTeleportStuffOut clears the flag. The agent
// goes off before the move, or it would hold him to the walkable ground. Without freePosition only
// x and z are taken: a hobo at height 2 stays at 2 though the warp point is at 3.
void ThisHuman::DoTeleportStuffIn() {
    if (!isAlive || m_wannaQuit || !workDestination || work || !agent) return;
    if (!Arrived(*agent)) return;
    work = true;
    agent->SetEnabled(false);
    if (!workDestinationThisPos) return;
    const Spot spot = CurrentSpot();
    if (!spot.warpTo) return;
    const platform::Transform& to = spot.warpTo->transform();
    const platform::Vector3 at = to.GetPosition();
    transform().SetPosition({at.x, spot.freePosition ? at.y : transform().GetPosition().y, at.z});
    transform().SetRotation(to.GetRotation());
}

// Undoes the snap: he returns to the destination's x and z at his present height before the agent
// comes back on, because an agent has to start on walkable ground.
void ThisHuman::DoTeleportStuffOut() {
    if (work && workDestination) {
        const platform::Vector3 at = workDestination->transform().GetPosition();
        transform().SetPosition({at.x, transform().GetPosition().y, at.z});
    }
    if (work && agent) agent->SetEnabled(true);
    work = false;
}

void ThisHuman::SetRunSpeed() {
    if (agent) agent->speed = MOVE_SPEED_RUN;
}

void ThisHuman::SetWalkSpeed() {
    if (agent) agent->speed = MOVE_SPEED_NORMAL;
}

void ThisHuman::SetRandomAnimationProgress() {
    if (!animator) return;
    const platform::AnimationClip& clip = animator->GetCurrentClip();
    animator->Play(clip.name, clip.length * platform::Random::Shared().Value());
}

// He leaves the shelter's records before the walk is set up, so with no agent or no street end he
// has still left and merely stays standing.
void ThisHuman::GoAway() {
    HumanDieUnselect();
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) camera->ChangeToMainCM();
    Whereabouts::Leave(*this, true, Static_Managers::ManagerObjectHumans());
    // Out of the hobo parent, so that he is not saved.
    transform().SetParent(Static_Objects::s_trash ? &Static_Objects::s_trash->transform() : nullptr);
    if (!agent) return;
    agent->SetEnabled(true);
    const ManagerObjectRooms* rooms = Static_Managers::ManagerObjectRooms();
    const platform::GameObject* street = rooms ? rooms->street.Get() : nullptr;
    const platform::Transform* right = street ? street->transform().Find("placeR") : nullptr;
    if (!right) {
        platform::Log::Error("The street has no right end \"placeR\": '" + humanName + "' cannot walk out.");
        return;
    }
    agent->SetDestination(right->GetPosition());
}

void ThisHuman::SetUpGoAwayPanel() { GoAwayAsked.Invoke(*this); }

void ThisHuman::SelectHuman(bool select) {
    if (ui) ui->Show(Widget::selectedMark, select);
}

void ThisHuman::HumanSelect() {
    SelectHuman(true);
    ShowWaterOrPill(true);
}

void ThisHuman::HumanUnselect() {
    SelectHuman(false);
    ShowWaterOrPill(false);
}

bool ThisHuman::SkipHumanClick() const { return angle && angle->angleGoes; }

void ThisHuman::HumanClickAction() {
    Picked.Invoke(*this, true);
    if (!IsLevelUpButtonShown())
        if (ManagerSounds* sounds = Static_Managers::ManagerSounds())
            sounds->PlaySound(gender == People::Gender::female ? ManagerSounds::Sound::FEMALE_HEY
                                                               : ManagerSounds::Sound::MALE_HEY);
    HumanSelect();
}

void ThisHuman::ShowCardSelected() {
    Picked.Invoke(*this, true);
    SelectHuman(true);
}

void ThisHuman::HumanDieSelect() {
    ShowCardSelected();
    DieSelected.Invoke(*this);
}

void ThisHuman::HumanWannaQuitSelect() {
    ShowCardSelected();
    WannaQuitSelected.Invoke(*this);
}

// At a party the pill takes the bar's place, unless he panics or fights a fire; then he gets the
// bar as elsewhere. With show false, pill, bar and heal button are all hidden, but the level is
// still asked for.
void ThisHuman::ShowWaterOrPill(bool show) {
    const bool pill = show && IsOnTheParty() && !IsPanicking() && !m_fightsFire;
    if (ui) ui->ShowPill(pill);
    if (pill)
        ShowBarHP(false, false, true);
    else
        ShowBarHP(show, show, true);
}

// In the queue nothing changes. The heal button also needs missing health: at 80 of 80 it stays
// hidden even when asked for.
void ThisHuman::ShowBarHP(bool showSlider, bool showHeal, bool showLevel) {
    if (!inQueue() && ui) ui->ShowBar(showSlider, showHeal && _hpMax != _hpCurrent, showLevel);
}

void ThisHuman::SetUpBarValueHP() {
    // 30 of 120 fills a quarter; a maximum of 0 gives an empty bar instead of a division by zero.
    if (ui) ui->SetBarValue(_hpMax > 0 ? platform::Mathf::Clamp(_hpCurrent / _hpMax, 0.0f, 1.0f) : 0.0f);
}

void ThisHuman::DoHumanAssignedHeadFogActions() {
    if (!ui) return;
    if (ui->Shown(Widget::learn))
        LearnStatMove();
    else
        ui->Show(Widget::zzz, false);
}
