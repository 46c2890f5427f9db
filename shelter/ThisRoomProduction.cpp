/*
 * Turns a room's row into a batch size and a batch time, then moves a progress fraction from 0 to
 * 1. OnCreate must run first, because the calculations read the values it copies from the row. The
 * two update steps add the elapsed seconds divided by GetProductionTime and pass the sum to
 * completePrecent, which latches complete at 1. MaterialCollected releases that latch, and
 * TakeOver sends a replaced room's progress through the same setter.
 */
#include "shelter/ThisRoomProduction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/hud/ManagerUI.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"
#include "shelter/ThisRoomMaterial.h"

namespace {
constexpr const char* rowKeys[] = {"baseProduction", "baseProductionTime", "lvlMultipler", "sizeMultipler"};

const ContentRow& CansRatioRow(const ContentDataTable* settings) {
    const ContentRow* row = settings ? settings->GetRow("cansRatio") : nullptr;
    if (!row) throw std::runtime_error("The production settings have no row \"cansRatio\".");
    return *row;
}
}  // namespace

void ThisRoomProduction::ValidateRoomData(const ContentRow& row) {
    for (const char* key : rowKeys) {
        const float value = row[key].ToFloat();
        // The negated comparison also rejects NaN. Zero must not pass, since OnCreate divides by
        // baseProductionTime.
        if (!(value > 0)) throw std::runtime_error(std::string("A production room's \"") + key + "\" must be above 0.");
    }
}

void ThisRoomProduction::ValidateSettings(const ContentDataTable& table) {
    if (CansRatioRow(&table)["value"].ToFloat() < 0) throw std::runtime_error("\"cansRatio\" must not be negative.");
}

void ThisRoomProduction::OnCreate() {
    if (!roomData) throw std::runtime_error("The production room '" + gameObject().name + "' has no room row.");
    ValidateRoomData(*roomData);
    baseProduction = (*roomData)["baseProduction"].ToFloat();
    baseProductionTime = (*roomData)["baseProductionTime"].ToFloat();
    lvlMultipler = (*roomData)["lvlMultipler"].ToFloat();
    sizeMultipler = (*roomData)["sizeMultipler"].ToFloat();
    cansRatio = CansRatioRow(settings)["value"].ToFloat();
    baseProductionPerM = baseProduction / baseProductionTime;
    thisRoom = gameObject().GetComponent<ThisRoom>();
    CalculateAll();
}

void ThisRoomProduction::completePrecent(float value) {
    if (complete) return;
    _completePrecent = value;
    if (value < 1) return;
    // The latch is set before the panel refresh, so a progress write made during it returns at the
    // top.
    complete = true;
    _completePrecent = 1;
    const ManagerCamera* camera = Static_Managers::ManagerCamera();
    if (!(camera && camera->Assigning()) && thisRoom) thisRoom->RoomFrontPanelSet();
    adsVatched = 0;
}

void ThisRoomProduction::CalculateAll() {
    CalculateProduction();
    // A time of 0 marks an idle room: UpdateProgress tests for it and stands still instead of
    // dividing by it.
    if (thisRoom && Rooms::WorkingPeopleCount(*thisRoom) > 0)
        CalculateProductionTime();
    else
        productionTimeM = 0;
}

void ThisRoomProduction::CalculateProduction() {
    const int lvl = thisRoom ? thisRoom->lvl() : 1;
    const int size = thisRoom ? thisRoom->size() : 1;
    // Level 1 has the exponent 0 and so the factor 1. With a lvlMultipler of 1.5, level 3 gives f
    // = 2.25, while g is one power ahead for the next level.
    const auto f = static_cast<float>(std::pow(static_cast<double>(lvlMultipler), lvl - 1));
    const auto g = static_cast<float>(std::pow(static_cast<double>(lvlMultipler), lvl));
    // Size 1 bypasses sizeMultipler; with 1.5, size 2 gives a factor of 3.
    const float sizeFactor = size > 1 ? sizeMultipler * static_cast<float>(size) : 1.0f;
    // The rate times the minutes is baseProduction again, so a base of 10 at level factor 2.25 and
    // size factor 3 is 67.5 before rounding.
    production = platform::Mathf::RoundToInt(baseProductionPerM * baseProductionTime * f * sizeFactor);
    nextLvlProduction = platform::Mathf::RoundToInt(baseProductionPerM * baseProductionTime * g * sizeFactor);
    // A batch that waits shows what it will pay.
    if (complete && panelMaterial && panelMaterial->isOpen()) panelMaterial->ShowAmount(production);
}

// Time grows with size and falls with skill: a base of 6 minutes, size 2 and skill 4 make 3
// minutes. Infinity still passes the test in UpdateProgress, but a step divided by it adds 0.
void ThisRoomProduction::CalculateProductionTime() {
    const int skill = thisRoom ? Rooms::WorkingPeopleSkill(*thisRoom) : 0;
    const auto size = static_cast<float>(thisRoom ? thisRoom->size() : 1);
    // Working hobos without skill make nothing: the batch never ends.
    productionTimeM = skill > 0 ? baseProductionTime * size / static_cast<float>(skill)
                                : std::numeric_limits<float>::infinity();
}

float ThisRoomProduction::GetProductionTime() const {
    const float t = productionTimeM * 60;
    const ManagerIncome* income = Static_Managers::ManagerIncome();
    if (!income || !thisRoom) return t;
    // The boost is a percentage taken off the time: 180 seconds at a boost of 25 become 135, and a
    // negative boost adds time.
    switch (thisRoom->roomId) {
        case Rooms::Room::production_0: return t * (1 - income->boostScrap / 100);
        case Rooms::Room::production_1: return t * (1 - income->boostAlcohol / 100);
        case Rooms::Room::production_2: return t * (1 - income->boosTabaco / 100);
        default: return t;
    }
}

void ThisRoomProduction::UpdateProgress(float deltaTime) {
    if (!thisRoom || !thisRoom->electricity() || !(productionTimeM > 0)) return;
    completePrecent(_completePrecent + deltaTime / GetProductionTime());
}

void ThisRoomProduction::UpdateProgressInstant(float deltaTime) {
    if (!thisRoom || !thisRoom->electricity()) return;
    const int skill = Rooms::WorkingPeopleSkill(*thisRoom);
    // Without skill the cached productionTimeM stays as it was, and the division below never meets
    // a zero.
    if (skill <= 0) return;
    productionTimeM = (*roomData)["baseProductionTime"].ToFloat() * static_cast<float>(thisRoom->size()) /
                      static_cast<float>(skill);
    completePrecent(_completePrecent + deltaTime / GetProductionTime());
}

void ThisRoomProduction::ShowProductedMaterial() {
    if (panelMaterial) panelMaterial->PanelOpen(production);
    ManagerUI* ui = Static_Managers::ManagerUI();
    // The collect panel opens for an unselected room too; the hook and the camera change are for
    // the selected one.
    if (!ui || ui->selectedRoom.Get() != &gameObject()) return;
    SelectedRoomBatchReady.Invoke(*this);
    if (ManagerCamera* camera = Static_Managers::ManagerCamera()) {
        camera->SwallowTouch();
        camera->ChangeToMainCM();
    }
}

void ThisRoomProduction::MaterialCollected() {
    // The fields are written directly because completePrecent ignores writes while complete is
    // set. The front panel is refreshed last, when the new batch's state is in place.
    complete = false;
    _completePrecent = 0;
    ++_batchSerial;
    if (thisRoom) thisRoom->RoomFrontPanelSet();
}

void ThisRoomProduction::TakeOver(const ThisRoomProduction& old) {
    // This comes before the progress, because a completion in the next step resets adsVatched to
    // 0.
    adsVatched = std::max(adsVatched, old.adsVatched);
    // A waiting batch stays waiting: the new room completes at once and pays its own batch size.
    completePrecent(std::max(_completePrecent, old.complete ? 1.0f : old._completePrecent));
}
