#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class ContentDataTable;

// The authoring step that lays the walkable floors over the whole building grid, built or not:
// one main floor and one lift floor per row, the lift floors linked row to row and to the street.
// Hobos then walk anywhere in the grid; nothing lays floors again while the game runs.
class Bake : public platform::Component {
public:
    platform::Ref<platform::GameObject> linkToStreet;  // the street end of the first link
    platform::Ref<platform::GameObject> entrance;      // its child "FloorBakePos": row 0's front left point
    platform::Ref<platform::GameObject> squareSeed;    // the grid's template cell
    const ContentDataTable* settings = nullptr;        // "roomsGridCountX", "roomsGridCountY"
    int mapSizeX = 0;
    int mapSizeY = 0;
    float stepX = 0;
    float stepY = 0;

    void InitData();
    // Adds the floors of the grid to the world's walkable surface.
    void BakeFloors();
    // The id of the walkers' type; fails with "Index of agent name: <name> don't exist."
    int GetAgnetID(std::string_view agentName) const;
};
