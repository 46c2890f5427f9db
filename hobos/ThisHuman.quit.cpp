#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "platform/anim/Animator.h"

void ThisHuman::HumanTakeOfefenseFromMood() {
    PanicStop();
    HumanFireWaterStop();
    HumanDieCLoseHeadFogs();
    HumanDieUnselect();
}

void ThisHuman::PerformQuitting() { SetQuitting(true); }

platform::Routine ThisHuman::DeferQuitting() {
    // A weak handle: he may be given up or leave while he walks.
    const platform::Ref<ThisHuman> self(this);
    while (self && !self->work && !self->inQueue()) co_await platform::NextFrame();
    if (self) self->PerformQuitting();
}

void ThisHuman::RebuildHumansWannaQuit(bool wannaQuit) {
    m_wannaQuit = wannaQuit;
    if (!wannaQuit) return;
    HumanTakeOfefenseFromMood();
    PerformQuitting();
}

// The wish, its bubble and his pose change together.
void ThisHuman::SetQuitting(bool wannaQuit) {
    m_wannaQuit = wannaQuit;
    if (ui) ui->ShowWannaQuit(wannaQuit);
    if (animator) animator->SetBool("wannaQuit", wannaQuit);
}

void ThisHuman::HumanStopWannaQuit() {
    SetQuitting(false);
    transform().SetPosition(lastPosition);
}

void ThisHuman::HumanQuitForever() {
    LeaveTheShelter();
    SetQuitting(false);
    GoAway();
}
