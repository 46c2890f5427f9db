#pragma once

#include "platform/core/Component.h"
#include "shelter/Rooms.h"

class ContentRow;

// A build card's price: the kind it builds and how many of that kind stand, which sets the price
// of the next one.
class ThisCardBuild : public platform::Component {
public:
    Rooms::Room roomId = Rooms::Room::none;
    int roomPriceBase = 0;
    int roomPirceCurrent = 0;  // the price of the next room of the kind
    int roomAddPrice = 0;

    // Reads "id" (a kind's member name), "price" and "roomPriceAdd" of a build card row.
    void SetUpPrice(const ContentRow& row);

    int buildedRooms() const { return _buildedRooms; }
    // Never below 0: a count can only come down for a room it counted.
    void buildedRooms(int value);
    void UpdateCurrenPrice();
    // The price paid for the last room of the kind.
    float WahtIsBuildingDestroyReturn() const;

private:
    int _buildedRooms = 0;
};
