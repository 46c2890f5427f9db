#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisPanelShop;
class ThisPanelItems;
class ThisPanel_Resurect;
class ThisPanelBuilding;
class ThisPanelDestroyBuilding;
class ThisPanel_WannaQuit;
class ThisPanelHoboStats;
class ThisPanelRoom;
class ThisPanelSchool;
class ThisPanel_MaterialBuy;
class ThisPanelGetRidOf;
class ThisPanelBottomBar;
class SettingsView;
class HintLine;

// The door to the shared panels. The scene hands the first ones to this component, which
// publishes them when created; the others publish themselves when they are made or created
// (`Static_Panels::s_panelRoom = this;`). All are weak handles: a panel that is gone reads as null.
class Static_Panels : public platform::Component {
public:
    platform::Ref<ThisPanelShop> panelShop;
    platform::Ref<ThisPanelItems> panelItems;
    platform::Ref<ThisPanel_Resurect> panelResurect;
    platform::Ref<ThisPanelBuilding> panelBuilding;
    platform::Ref<ThisPanelDestroyBuilding> panelDestroyBuilding;  // the rooms', the school's and the lift's
    platform::Ref<ThisPanel_WannaQuit> panelWannaQuit;

    void OnCreate() override {
        s_panelShop = panelShop;
        s_panelItems = panelItems;
        s_panelResurect = panelResurect;
        s_panelBuilding = panelBuilding;
        s_panelDestroyBuilding = panelDestroyBuilding;
        s_panelWannaQuit = panelWannaQuit;
    }

    static inline platform::Ref<ThisPanelShop> s_panelShop;
    static inline platform::Ref<ThisPanelItems> s_panelItems;
    static inline platform::Ref<ThisPanel_Resurect> s_panelResurect;
    static inline platform::Ref<ThisPanelBuilding> s_panelBuilding;
    static inline platform::Ref<ThisPanelDestroyBuilding> s_panelDestroyBuilding;
    static inline platform::Ref<ThisPanel_WannaQuit> s_panelWannaQuit;

    static inline platform::Ref<ThisPanelHoboStats> s_hoboCard;  // the scene's own card, not a list card
    static inline platform::Ref<ThisPanelRoom> s_panelRoom;
    static inline platform::Ref<ThisPanelSchool> s_panelSchool;
    static inline platform::Ref<ThisPanel_MaterialBuy> s_panelMaterialBuy;
    static inline platform::Ref<ThisPanelGetRidOf> s_panelGetRidOf;
    static inline platform::Ref<ThisPanelBottomBar> s_panelBottomBar;
    static inline platform::Ref<SettingsView> s_settingsView;
    static inline platform::Ref<HintLine> s_hintLine;
};
