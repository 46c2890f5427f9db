#include <stdexcept>

#include "framework/clock/ManagerTime.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ExpManager.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisHumanUI.h"
#include "scavenging/ThisStreet.h"
#include "platform/anim/Animator.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomProduction.h"
#include "shelter/ThisRoomSchool.h"

namespace {

constexpr float LEVEL_UP_TURN_TIME = 1.95f;

ExpManager& Exp(const std::string& humanName) {
    ExpManager* exp = Static_Managers::ExpManager();
    if (!exp) throw std::runtime_error("No ExpManager: the experience of the hobo '" + humanName + "' is unknown.");
    return *exp;
}

}  // namespace

void ThisHuman::CalculateIfShoulEarnExp() {
    if (StartedEarningExpAt == 0) StartedEarningExpAt = ManagerTime::Now();
    // Power, the work animation and standing at the place do not matter: belonging there does.
    const platform::GameObject* myRoom = _where.room.Get();
    const ThisRoom* kind = myRoom ? myRoom->GetComponent<ThisRoom>() : nullptr;
    const bool earning =
        myRoom && (myRoom->GetComponent<ThisRoomProduction>() || (kind && kind->roomId == Rooms::Room::warehouse_0));
    // On a trip he learns on the way out only.
    const ThisStreet* street = Static_Objects::s_street.Get();
    const bool outside = street && street->IsOutside(gameObject()) &&
                         StartedEarningExpAt < slotOutside.startTimestamp + slotOutside.oneWayTime;
    m_shouldEarnExp = (earning || outside) && CurrentExp < Exp(humanName).ExpRequired(Level);
}

void ThisHuman::LevelUp() {
    const int old = Level;
    Exp(humanName).LevelUp(old, transform());
    ++Level;
    CurrentExp = 0;
    StartedEarningExpAt = ManagerTime::Now();
    if (ui) ui->PlayLevelUp();
    // The higher cap may let more of his base stats and items count.
    StatsFinalSetUp();
    if (animator) animator->SetTrigger("levelUp");
    StartRoutine(TurnBodyToScreen(LEVEL_UP_TURN_TIME));
    LeveledUp.Invoke();
}

platform::Routine ThisHuman::TurnBodyToScreen(float time) {
    if (!modelHuman) co_return;
    const platform::Ref<platform::GameObject> body = modelHuman;
    const float turned = body->transform().GetRotation();
    body->transform().SetRotation(0);  // facing the screen
    co_await platform::WaitSeconds(time);
    if (body) body->transform().SetRotation(turned);
}

void ThisHuman::LearnStatClick() {
    ThisRoomSchool* school = _where.room ? _where.room->GetComponent<ThisRoomSchool>() : nullptr;
    // Only a school says which stat its lesson trained; elsewhere the finished lesson is the
    // one a move to another room would apply.
    if (!school) {
        LearnStatMove();
        return;
    }
    if (ui) ui->Show(ThisHumanUI::Widget::learn, false);
    school->SetRoomStat();
    const People::Stats stat = school->roomStat;
    IncreaseStat(stat);
    learn[stat] = 0;
}

void ThisHuman::LearnStatMove() {
    if (ui) ui->Show(ThisHumanUI::Widget::learn, false);
    for (const auto& [stat, points] : _stats) {
        const auto progress = learn.find(stat);
        if (progress == learn.end() || progress->second != 1.0f) continue;
        IncreaseStat(stat);
        progress->second = 0;
        return;
    }
}
