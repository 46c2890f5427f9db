#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Switches off the object it sits on: objects that serve only authoring carry it.
class ProdBuildDisabler : public platform::Component {
public:
    void OnCreate() override { gameObject().SetActive(false); }
};
