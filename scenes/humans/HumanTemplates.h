#pragma once

class ContentLibrary;
namespace platform {
class World;
}

// The hobo templates, drawn by code: "Humans/Human_Male" and "Humans/Human_Female" (the record
// with its tables, the walker, the animator, the touch box, the figure with its body parts,
// clothes and tools, and the overhead widgets) and the drag ghost "Humans/Ghost".
namespace HumanTemplates {

constexpr float height = 1.5f;  // a standing hobo, feet at his position

// Registers the templates once per world and draws their sprites. The content must outlive the
// world: the hobos read its tables.
void Register(platform::World& world, const ContentLibrary& content);

}  // namespace HumanTemplates
