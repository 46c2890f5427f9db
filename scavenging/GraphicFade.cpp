/*
 * Changes the alpha of a list of graphics, at once or over time, and skips null entries. To gives
 * each graphic a tween of its own that starts from its present alpha, so a fade can take over from
 * a half finished one.
 */
#include "scavenging/GraphicFade.h"

#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace GraphicFade {

void SetAlpha(const std::vector<platform::ui::Graphic*>& graphics, float alpha) {
    for (platform::ui::Graphic* graphic : graphics)
        if (graphic) graphic->color = graphic->color.WithAlpha(alpha);
}

void To(const std::vector<platform::ui::Graphic*>& graphics, float alpha, float time, platform::Ease ease,
        const platform::Object& target) {
    for (platform::ui::Graphic* each : graphics) {
        if (!each) continue;
        // The tween can outlive the graphic: the callbacks test this Ref, and then read 0 and
        // write nothing.
        const platform::Ref<platform::ui::Graphic> graphic = each;
        platform::Tweens::To<float>([graphic] { return graphic ? graphic->color.a : 0.0f; },
                                    [graphic](float a) {
                                        if (graphic) graphic->color = graphic->color.WithAlpha(a);
                                    },
                                    alpha, time)
            .SetEase(ease)
            .SetTarget(target);
    }
}

}  // namespace GraphicFade
