#include "shelter/ThisRoomBedroom.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "platform/math/Mathf.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoom.h"

void ThisRoomBedroom::ValidateRoomData(const ContentRow& row) {
    for (const char* key : {"baseCap", "lvlMultipler", "sizeMultipler"})
        if (!(row[key].ToFloat() > 0)) throw std::runtime_error(std::string("A bedroom's \"") + key + "\" must be above 0.");
}

void ThisRoomBedroom::OnCreate() {
    if (!roomData) throw std::runtime_error("The bedroom '" + gameObject().name + "' has no room row.");
    ValidateRoomData(*roomData);
    baseCap = (*roomData)["baseCap"].ToFloat();
    lvlMultipler = (*roomData)["lvlMultipler"].ToFloat();
    sizeMultipler = (*roomData)["sizeMultipler"].ToFloat();
    CalculateCap();
}

void ThisRoomBedroom::OnFirstFrame() {
    CalculateCap();
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->UpdateHumanCap();
}

const ThisRoom* ThisRoomBedroom::Room() const { return gameObject().GetComponent<ThisRoom>(); }

void ThisRoomBedroom::CalculateCap() {
    const ThisRoom* room = Room();
    const int lvl = room ? room->lvl() : 1;
    const int size = room ? room->size() : 1;
    const auto f = static_cast<float>(std::pow(static_cast<double>(lvlMultipler), lvl - 1));
    const auto g = static_cast<float>(std::pow(static_cast<double>(lvlMultipler), lvl));
    const float sizeFactor = size > 1 ? sizeMultipler * static_cast<float>(size) : 1.0f;
    cap = platform::Mathf::RoundToInt(baseCap * f * sizeFactor);
    nextLvlCap = platform::Mathf::RoundToInt(baseCap * g * sizeFactor);
}

bool ThisRoomBedroom::IsFreeSpaceOnPart() const {
    const ThisRoom* room = Room();
    return room && static_cast<int>(peopleOnParty.size()) < room->humansCap;
}
