#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerUI;
class ManagerIncome;
class ManagerCamera;
class ManagerBuilding;
class ManagerObjectRooms;
class ManagerObjectHumans;
class ManagerEventsAlcohol;
class ManagerResource;
class ManagerLootboxes;
class ManagerEventsTabaco;
class ManagerQueue;
class ManagerBuildMode;
class Inventory;

// The editor-set references of Static_Managers.
struct Static_ManagersFields {
    platform::Ref<::ManagerUI> managerUI;
    platform::Ref<::ManagerIncome> managerIncome;
    platform::Ref<::ManagerCamera> managerCamera;
    platform::Ref<::ManagerBuilding> managerBuilding;
    platform::Ref<::ManagerObjectRooms> managerObjectRooms;
    platform::Ref<::ManagerObjectHumans> managerObjectHumans;
    platform::Ref<::ManagerEventsAlcohol> managerEventsAlcohol;
    platform::Ref<::ManagerResource> managerResource;
    platform::Ref<::ManagerLootboxes> managerLootboxes;
    platform::Ref<::ManagerEventsTabaco> managerEventsTobacco;
    platform::Ref<::ManagerQueue> managerQueue;
    platform::Ref<::ManagerBuildMode> managerBuildMode;
    platform::Ref<::Inventory> inventory;
};

// Publishes the main managers when created, so that others can read them from their
// first frame on. The references are read where they are set, so one set later counts too;
// they are weak handles: a manager that is gone, or a publisher that is, reads as null.
class Static_Managers : public platform::Component, public Static_ManagersFields {
public:
    void OnCreate() override { current = this; }

    static ::ManagerUI* ManagerUI() { return current ? current->managerUI.Get() : nullptr; }
    static ::ManagerIncome* ManagerIncome() { return current ? current->managerIncome.Get() : nullptr; }
    static ::ManagerCamera* ManagerCamera() { return current ? current->managerCamera.Get() : nullptr; }
    static ::ManagerBuilding* ManagerBuilding() { return current ? current->managerBuilding.Get() : nullptr; }
    static ::ManagerObjectRooms* ManagerObjectRooms() { return current ? current->managerObjectRooms.Get() : nullptr; }
    static ::ManagerObjectHumans* ManagerObjectHumans() { return current ? current->managerObjectHumans.Get() : nullptr; }
    static ::ManagerEventsAlcohol* ManagerEventsAlcohol() { return current ? current->managerEventsAlcohol.Get() : nullptr; }
    static ::ManagerResource* ManagerResource() { return current ? current->managerResource.Get() : nullptr; }
    static ::ManagerLootboxes* ManagerLootboxes() { return current ? current->managerLootboxes.Get() : nullptr; }
    static ::ManagerEventsTabaco* ManagerEventsTobacco() { return current ? current->managerEventsTobacco.Get() : nullptr; }
    static ::ManagerQueue* ManagerQueue() { return current ? current->managerQueue.Get() : nullptr; }
    static ::ManagerBuildMode* ManagerBuildMode() { return current ? current->managerBuildMode.Get() : nullptr; }
    static ::Inventory* Inventory() { return current ? current->inventory.Get() : nullptr; }

private:
    static inline platform::Ref<Static_Managers> current;
};
