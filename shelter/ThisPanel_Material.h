#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shelter/Rooms.h"

namespace platform::ui {
class Text;
}

// One counter of the HUD's side list of materials; the economy writes its amount.
class ThisPanel_Material : public platform::Component {
public:
    platform::Ref<platform::ui::Text> textAmmount;
    platform::Ref<platform::GameObject> plus;   // beside an unrolled entry
    platform::Ref<platform::GameObject> arrow;  // marks the rolled list
    Rooms::Material materialType = Rooms::Material::none;
};
