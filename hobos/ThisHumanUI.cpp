#include "hobos/ThisHumanUI.h"

#include "platform/core/Transform.h"

void ThisHumanUI::OnLateFrame() { transform().SetRotation(0); }
