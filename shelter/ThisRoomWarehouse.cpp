/*
 * Works out a capacity from the row values that OnCreate copies and publishes it through the cap
 * setter. CalculateCap reads level, size and skill from the room at each call, so it has to run
 * again after any of them changes.
 */
#include "shelter/ThisRoomWarehouse.h"

#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "platform/math/Mathf.h"
#include "shelter/ManagerIncome.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoom.h"

namespace {
constexpr const char* rowKeys[] = {"baseCap", "sizeMultipler2", "sizeMultipler3", "lvlMultipler", "skillCapMultipler"};
}

void ThisRoomWarehouse::ValidateRoomData(const ContentRow& row) {
    for (const char* key : rowKeys)
        if (row[key].ToFloat() < 0)
            throw std::runtime_error(std::string("A warehouse's \"") + key + "\" must not be negative.");
}

void ThisRoomWarehouse::OnCreate() {
    if (!roomData) throw std::runtime_error("The warehouse '" + gameObject().name + "' has no room row.");
    ValidateRoomData(*roomData);
    baseCap = (*roomData)["baseCap"].ToFloat();
    sizeMultipler2 = (*roomData)["sizeMultipler2"].ToFloat();
    sizeMultipler3 = (*roomData)["sizeMultipler3"].ToFloat();
    lvlMultipler = (*roomData)["lvlMultipler"].ToFloat();
    skillCapMultipler = (*roomData)["skillCapMultipler"].ToFloat();
    CalculateCap();
}

void ThisRoomWarehouse::OnFirstFrame() { CalculateCap(); }

void ThisRoomWarehouse::cap(int value) {
    _cap = value;
    // The value is stored before the recount is asked for, so a recount that reads cap() gets the
    // new one.
    if (ManagerIncome* income = Static_Managers::ManagerIncome()) income->UpdateScrapCap();
}

void ThisRoomWarehouse::CalculateCap() {
    const ThisRoom* room = gameObject().GetComponent<ThisRoom>();
    const int lvl = room ? room->lvl() : 1;
    const auto size = static_cast<float>(room ? room->size() : 1);
    const float skill = skillCapMultipler * static_cast<float>(room ? Rooms::WorkingPeopleSkill(*room) : 0);
    // Size multiplies the base and level part but not the skill. With baseCap 100, lvlMultipler
    // 50, level 3, size 2 and a skill part of 40, this is 40 + 200 * 2 = 440, and the next level
    // gives 540.
    cap(platform::Mathf::RoundToInt(skill + (baseCap + lvlMultipler * static_cast<float>(lvl - 1)) * size));
    nextLvlCap = platform::Mathf::RoundToInt(skill + (baseCap + lvlMultipler * static_cast<float>(lvl)) * size);
}
