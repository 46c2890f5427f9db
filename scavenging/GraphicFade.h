#pragma once

#include <vector>

#include "platform/tween/Ease.h"

namespace platform {
class Object;
}
namespace platform::ui {
class Graphic;
}

// Alpha of UI pictures and texts: the fades of the slot cards and their views.
namespace GraphicFade {

void SetAlpha(const std::vector<platform::ui::Graphic*>& graphics, float alpha);
// Each graphic's alpha tweened to `alpha`; the tweens belong to `target`, so killing its tweens stops them.
void To(const std::vector<platform::ui::Graphic*>& graphics, float alpha, float time, platform::Ease ease,
        const platform::Object& target);

}  // namespace GraphicFade
