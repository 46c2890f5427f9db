#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ManagerCamera;
class ThisPanelAllHobos;

// Opens the all-hobos list as a popup (the bottom bar's hobos button, the scavenging panel).
class ThisPanelAllHobosShow : public platform::Component {
public:
    platform::Ref<ThisPanelAllHobos> panel;
    platform::Ref<ManagerCamera> managerCamera;

    void ShowPanel();
    // Hides the list at once with its backlight and its camera lock; its cards' portraits stop.
    void ClosePanel();
};
