#include "shelter/ThisCardBuild.h"

#include <algorithm>
#include <stdexcept>

#include "framework/content/ContentRow.h"

void ThisCardBuild::SetUpPrice(const ContentRow& row) {
    const std::string id = row["id"].ToText();
    const auto kind = Rooms::RoomFromName(id);
    if (!kind) throw std::runtime_error("The build card \"" + id + "\" names no room kind.");
    roomId = *kind;
    roomPriceBase = row["price"].ToInt();
    roomAddPrice = row["roomPriceAdd"].ToInt();
    UpdateCurrenPrice();
}

void ThisCardBuild::buildedRooms(int value) {
    _buildedRooms = std::max(0, value);
    UpdateCurrenPrice();
}

void ThisCardBuild::UpdateCurrenPrice() { roomPirceCurrent = roomPriceBase + roomAddPrice * _buildedRooms; }

float ThisCardBuild::WahtIsBuildingDestroyReturn() const {
    return static_cast<float>(roomPriceBase + roomAddPrice * (_buildedRooms - 1));
}
