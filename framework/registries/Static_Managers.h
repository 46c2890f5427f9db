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
};

// Publishes the main managers when created, so that others can read them from their
// first frame on. The statics are weak handles: a manager that is gone reads as null.
class Static_Managers : public platform::Component, public Static_ManagersFields {
public:
    void OnCreate() override { s = *this; }

    static ::ManagerUI* ManagerUI() { return s.managerUI.Get(); }
    static ::ManagerIncome* ManagerIncome() { return s.managerIncome.Get(); }
    static ::ManagerCamera* ManagerCamera() { return s.managerCamera.Get(); }
    static ::ManagerBuilding* ManagerBuilding() { return s.managerBuilding.Get(); }
    static ::ManagerObjectRooms* ManagerObjectRooms() { return s.managerObjectRooms.Get(); }
    static ::ManagerObjectHumans* ManagerObjectHumans() { return s.managerObjectHumans.Get(); }
    static ::ManagerEventsAlcohol* ManagerEventsAlcohol() { return s.managerEventsAlcohol.Get(); }
    static ::ManagerResource* ManagerResource() { return s.managerResource.Get(); }
    static ::ManagerLootboxes* ManagerLootboxes() { return s.managerLootboxes.Get(); }
    static ::ManagerEventsTabaco* ManagerEventsTobacco() { return s.managerEventsTobacco.Get(); }
    static ::ManagerQueue* ManagerQueue() { return s.managerQueue.Get(); }
    static ::ManagerBuildMode* ManagerBuildMode() { return s.managerBuildMode.Get(); }

private:
    static inline Static_ManagersFields s;
};
