#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ThisPanelShop;
class ThisPanelItems;
class ThisPanel_Resurect;
class ThisPanelBuilding;
class ThisPanelDestroyBuilding;
class ThisPanel_WannaQuit;

// Publishes the shared panels when created.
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
};
