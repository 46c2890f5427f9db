#pragma once

class ContentLibrary;
class ManagerElectricity;
class ManagerIncome;
class ManagerIronSource;
class ManagerResource;
class ManagerTokens;
class Static_Managers;

// The economy of the main scene: the stocks and their tick, the resource facade, the paid actions
// and the rewarded-video glue, wired to the shipped tables.
struct EconomyParts {
    ManagerIncome* income = nullptr;
    ManagerElectricity* electricity = nullptr;  // rations power: on the income manager's object
    ManagerResource* resource = nullptr;
    ManagerTokens* tokens = nullptr;
    ManagerIronSource* ads = nullptr;
};

// The managers go on the object of managers and are published through it; the glue gets an object
// of its own. Run inside the scene's creation batch, so that the HUD can still set the bars and
// texts of the income manager before its first frame. The videos come from ads when given (a test's
// stand-in), else from the desktop's simulated service.
EconomyParts BuildEconomy(const ContentLibrary& content, Static_Managers& managers, ManagerIronSource* ads = nullptr);
