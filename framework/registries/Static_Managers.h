#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerUI;
class ManagerIncome;
class ManagerCamera;
class ManagerBuilding;
class ManagerObjectRooms;
class ManagerObjectHumans;
class ManagerResource;
class ManagerQueue;
class ManagerBuildMode;
class Inventory;
class ManagerEventsAlcohol;
class ManagerEventsTabaco;
class ManagerLootboxes;
class ManagerSpawn;
class ManagerFeaturesBlocker;
class ManagerMoods;
class ExpManager;
class ShelterAttackManager;
class QuestManager;
class ManagerShop;
class ManagerTutorial;
class ManagerTrashSearch;
class ManagerScavengers;
class ManagerTokens;
class ManagerUpgrades;
class ManagerSounds;
class ManagerTime;
class ManagerConnection;
class SettingsManager;
class GameEventBus;
class ManagerIronSource;
class MobileNotificationsManager;
class ManagerConsent;
class FBInit;

// The editor-set references of Static_Managers.
struct Static_ManagersFields {
    platform::Ref<::ManagerUI> managerUI;
    platform::Ref<::ManagerIncome> managerIncome;
    platform::Ref<::ManagerCamera> managerCamera;
    platform::Ref<::ManagerBuilding> managerBuilding;
    platform::Ref<::ManagerObjectRooms> managerObjectRooms;
    platform::Ref<::ManagerObjectHumans> managerObjectHumans;
    platform::Ref<::ManagerResource> managerResource;
    platform::Ref<::ManagerQueue> managerQueue;
    platform::Ref<::ManagerBuildMode> managerBuildMode;
    platform::Ref<::Inventory> inventory;
};

// The door to every scene-wide manager. The main managers the scene builds together are handed
// to this component, which publishes them when created; the references are read where they are
// set, so one set later counts too. Every other manager publishes itself when it is created
// (`Publish(*this)` in its OnCreate), so all are known before the first frame. Everything here is
// a weak handle: a manager that is gone, or a publisher that is, reads as null.
class Static_Managers : public platform::Component, public Static_ManagersFields {
public:
    void OnCreate() override { current = this; }

    // A later copy replaces the published one; the one that is gone reads as null.
    template <class T>
    static void Publish(T& manager) {
        Slot<T>::live = &manager;
    }

    static ::ManagerUI* ManagerUI() { return current ? current->managerUI.Get() : nullptr; }
    static ::ManagerIncome* ManagerIncome() { return current ? current->managerIncome.Get() : nullptr; }
    static ::ManagerCamera* ManagerCamera() { return current ? current->managerCamera.Get() : nullptr; }
    static ::ManagerBuilding* ManagerBuilding() { return current ? current->managerBuilding.Get() : nullptr; }
    static ::ManagerObjectRooms* ManagerObjectRooms() { return current ? current->managerObjectRooms.Get() : nullptr; }
    static ::ManagerObjectHumans* ManagerObjectHumans() { return current ? current->managerObjectHumans.Get() : nullptr; }
    static ::ManagerResource* ManagerResource() { return current ? current->managerResource.Get() : nullptr; }
    static ::ManagerQueue* ManagerQueue() { return current ? current->managerQueue.Get() : nullptr; }
    static ::ManagerBuildMode* ManagerBuildMode() { return current ? current->managerBuildMode.Get() : nullptr; }
    static ::Inventory* Inventory() { return current ? current->inventory.Get() : nullptr; }

    static ::ManagerEventsAlcohol* ManagerEventsAlcohol() { return Slot<::ManagerEventsAlcohol>::live.Get(); }
    static ::ManagerEventsTabaco* ManagerEventsTobacco() { return Slot<::ManagerEventsTabaco>::live.Get(); }
    static ::ManagerLootboxes* ManagerLootboxes() { return Slot<::ManagerLootboxes>::live.Get(); }
    static ::ManagerSpawn* ManagerSpawn() { return Slot<::ManagerSpawn>::live.Get(); }
    static ::ManagerFeaturesBlocker* ManagerFeaturesBlocker() { return Slot<::ManagerFeaturesBlocker>::live.Get(); }
    static ::ManagerMoods* ManagerMoods() { return Slot<::ManagerMoods>::live.Get(); }
    static ::ExpManager* ExpManager() { return Slot<::ExpManager>::live.Get(); }
    static ::ShelterAttackManager* ShelterAttackManager() { return Slot<::ShelterAttackManager>::live.Get(); }
    static ::QuestManager* QuestManager() { return Slot<::QuestManager>::live.Get(); }
    static ::ManagerShop* ManagerShop() { return Slot<::ManagerShop>::live.Get(); }
    static ::ManagerTutorial* ManagerTutorial() { return Slot<::ManagerTutorial>::live.Get(); }
    static ::ManagerTrashSearch* ManagerTrashSearch() { return Slot<::ManagerTrashSearch>::live.Get(); }
    static ::ManagerScavengers* ManagerScavengers() { return Slot<::ManagerScavengers>::live.Get(); }
    static ::ManagerTokens* ManagerTokens() { return Slot<::ManagerTokens>::live.Get(); }
    static ::ManagerUpgrades* ManagerUpgrades() { return Slot<::ManagerUpgrades>::live.Get(); }
    static ::ManagerSounds* ManagerSounds() { return Slot<::ManagerSounds>::live.Get(); }
    static ::ManagerTime* ManagerTime() { return Slot<::ManagerTime>::live.Get(); }
    static ::ManagerConnection* ManagerConnection() { return Slot<::ManagerConnection>::live.Get(); }
    static ::SettingsManager* SettingsManager() { return Slot<::SettingsManager>::live.Get(); }
    static ::GameEventBus* GameEventBus() { return Slot<::GameEventBus>::live.Get(); }

    // The services sit below this layer and cannot publish here: each keeps a private weak handle
    // of its live copy, read out only here.
    static ::ManagerIronSource* ManagerIronSource();
    static ::MobileNotificationsManager* MobileNotificationsManager();
    static ::ManagerConsent* ManagerConsent();
    static ::FBInit* FBInit();

private:
    template <class T>
    struct Slot {
        static inline platform::Ref<T> live;
    };

    static inline platform::Ref<Static_Managers> current;
};
