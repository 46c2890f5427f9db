/*
 * Creates the main scene's economy managers, points them at their tables and at each other, and
 * publishes two of them through Static_Managers. Income comes first because electricity, resource
 * and tokens each keep a pointer to it. The managers hold pointers into the content library, so
 * the library must outlive them.
 */
#include "scenes/MainGameEconomy.h"

#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "services/ads/ManagerIronSource.h"
#include "shelter/ManagerElectricity.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerTokens.h"

EconomyParts BuildEconomy(const ContentLibrary& content, Static_Managers& managers, ManagerIronSource* ads) {
    platform::GameObject& scripts = managers.gameObject();
    const ContentDataTable& settings = content.Table("economySettings");
    EconomyParts parts;

    parts.income = &scripts.AddComponent<ManagerIncome>();
    parts.income->settings = &settings;
    parts.income->usageData = &content.Row("scrapUsage").data;

    parts.electricity = &scripts.AddComponent<ManagerElectricity>();
    parts.electricity->managerIncome = parts.income;
    parts.electricity->roomNames = &content.Table("roomNames");
    parts.electricity->settings = &content.Table("electricitySettings");
    // Income and electricity refer to each other. This way back is a callback holding a Ref that
    // is tested before use, so a power decision asked for after the electricity manager is gone
    // does nothing.
    parts.income->electricityDecision = [electricity = platform::Ref<ManagerElectricity>(parts.electricity)] {
        if (electricity) electricity->MakeRoomOnOffDecision();
    };

    parts.resource = &scripts.AddComponent<ManagerResource>();
    parts.resource->mgrIncome = parts.income;
    parts.resource->resourcesData = &content.Table("resources");

    parts.tokens = &scripts.AddComponent<ManagerTokens>();
    parts.tokens->managerIncome = parts.income;
    parts.tokens->settings = &settings;

    // No ad network on the desktop: videos are simulated.
    parts.ads = ads;
    if (!parts.ads) {
        // Simulation is switched on only for the service made here; one passed in keeps its own
        // setting.
        parts.ads = &platform::World::Get().CreateGameObject("ManagerIronSource").AddComponent<ManagerIronSource>();
        parts.ads->simulateRewardedVideo = true;
    }

    managers.managerIncome = parts.income;
    managers.managerResource = parts.resource;
    return parts;
}
