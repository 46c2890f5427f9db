/*
 * Measures the building grid and adds its walkable floors to the world's NavGraph. BakeFloors runs
 * InitData for the grid size and cell step, takes the origin from the entrance's marker, and
 * passes it all to NavBake::Lay in one settings object. A missing settings row, box collider,
 * marker or agent type throws before the graph is changed.
 */
#include "shelter/Bake.h"

#include <stdexcept>
#include <string>

#include "framework/content/ContentDataTable.h"
#include "platform/core/World.h"
#include "platform/nav/NavBake.h"
#include "platform/nav/NavGraph.h"
#include "platform/physics/BoxCollider.h"

namespace {
int SettingInt(const ContentDataTable* table, const char* key) {
    // No table at all fails the same way as a missing row.
    const ContentRow* row = table ? table->GetRow(key) : nullptr;
    if (!row) throw std::runtime_error(std::string("The bake settings have no row \"") + key + "\".");
    return (*row)["value"].ToInt();
}
}  // namespace

void Bake::InitData() {
    mapSizeX = SettingInt(settings, "roomsGridCountX");
    mapSizeY = SettingInt(settings, "roomsGridCountY");
    const auto* box = squareSeed ? squareSeed->GetComponent<platform::BoxCollider>() : nullptr;
    if (!box) throw std::runtime_error("The bake's template cell has no box collider.");
    const platform::Vector3 size = box->GetBounds().Size();
    stepX = size.x;
    stepY = size.y;
}

void Bake::BakeFloors() {
    InitData();
    const platform::Transform* marker = entrance ? entrance->transform().Find("FloorBakePos") : nullptr;
    if (!marker) throw std::runtime_error("The entrance has no \"FloorBakePos\".");
    // squareSeed and its collider are known to exist here, as InitData throws without them.
    const float depth = squareSeed->GetComponent<platform::BoxCollider>()->GetBounds().Size().z;

    platform::NavBakeSettings s;
    s.columns = mapSizeX;
    s.rows = mapSizeY;
    s.cellWidth = stepX;
    s.cellHeight = stepY;
    s.floorOrigin = marker->GetPosition();
    s.floorDepth = depth;
    s.liftWidth = stepX;
    s.liftDepth = depth;
    // The lift stands in the middle of column 0: with the marker at x 10 and cells 4 wide, liftX
    // is 12.
    s.liftX = s.floorOrigin.x + stepX / 2;
    s.liftZ = s.floorOrigin.z + depth / 2;
    s.streetPoint = linkToStreet->transform().GetPosition();
    s.agentTypeID = GetAgnetID("Skiny");
    gameObject().GetWorld().GetService<platform::NavGraph>().Add(platform::NavBake::Lay(s));
}

int Bake::GetAgnetID(std::string_view agentName) const {
    const int id = gameObject().GetWorld().GetService<platform::NavGraph>().FindAgentType(agentName);
    if (id < 0) throw std::runtime_error("Index of agent name: " + std::string(agentName) + " don't exist.");
    return id;
}
