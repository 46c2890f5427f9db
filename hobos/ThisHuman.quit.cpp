#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "platform/anim/Animator.h"

void ThisHuman::HumanTakeOfefenseFromMood() {
    PanicStop();
    HumanFireWaterStop();
    HumanDieCLoseHeadFogs();
    HumanDieUnselect();
}

void ThisHuman::PerformQuitting() {
    m_wannaQuit = true;
    if (ui) ui->ShowWannaQuit(true);
    if (animator) animator->SetBool("wannaQuit", true);
}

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

void ThisHuman::EndQuitting() {
    m_wannaQuit = false;
    if (ui) ui->ShowWannaQuit(false);
    if (animator) animator->SetBool("wannaQuit", false);
}

void ThisHuman::HumanStopWannaQuit() {
    EndQuitting();
    transform().SetPosition(lastPosition);
}

void ThisHuman::HumanQuitForever() {
    LeaveTheShelter();
    EndQuitting();
    GoAway();
}
