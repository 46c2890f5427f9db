#pragma once

#include <memory>

#include "hobos/ThisHumanCamera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

// The hobo card's picture of its hobo: what his portrait camera films into the card's target,
// or a still picture (the noise of a hobo out on a trip).
class ThisPanelHoboStats_Portrait : public platform::ui::Graphic {
public:
    // Shows what the target receives while its owner, the card, keeps it.
    void Show(const std::shared_ptr<const ThisHumanCamera::RenderTarget>& target);
    void Show(std::shared_ptr<const platform::Sprite> still);
    void Clear();

    std::shared_ptr<const ThisHumanCamera::RenderTarget> Target() const { return target.lock(); }
    const platform::Sprite* Still() const { return still.get(); }

    void Draw(platform::ui::DrawContext& context) override;

private:
    std::weak_ptr<const ThisHumanCamera::RenderTarget> target;
    std::shared_ptr<const platform::Sprite> still;
};
