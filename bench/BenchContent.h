#pragma once

#include <filesystem>

#include "framework/content/ContentLibrary.h"
#include "hobos/ExpManager.h"
#include "platform/core/World.h"

namespace bench {

// The game's own tables, loaded once per benchmark program.
inline const ContentLibrary& Content() {
    static const ContentLibrary content(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables");
    return content;
}

// The experience rules of the game's tables on an object of their own; the hobos' stat caps need
// them. Call it inside a creation batch.
inline ExpManager& AddExperienceRules(platform::World& world) {
    ExpManager& exp = world.CreateGameObject("ExpManager").AddComponent<ExpManager>();
    exp.m_settings = &Content().Row("expSettings");
    exp.m_expRequiredData = &Content().Table("expRequired");
    return exp;
}

} // namespace bench
