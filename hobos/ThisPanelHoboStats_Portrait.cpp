/*
 * Draws the card's picture from one of two sources, a camera's live target or a still sprite;
 * setting one drops the other.
 */
#include "hobos/ThisPanelHoboStats_Portrait.h"

#include "platform/ui/DrawContext.h"

void ThisPanelHoboStats_Portrait::Show(const std::shared_ptr<const ThisHumanCamera::RenderTarget>& shown) {
    still.reset();
    target = shown;
}

void ThisPanelHoboStats_Portrait::Show(std::shared_ptr<const platform::Sprite> shown) {
    target.reset();
    still = std::move(shown);
}

void ThisPanelHoboStats_Portrait::Clear() {
    target.reset();
    still.reset();
}

void ThisPanelHoboStats_Portrait::Draw(platform::ui::DrawContext& context) {
    Quad quad;
    if (!Placement(context.canvas, quad) || !quad.bounds.Overlaps(context.clip)) return;
    const platform::Color c = FinalColor(context);
    if (c.a <= 0) return;
    platform::Renderer& r = context.renderer;
    // The target is held weakly, so its owner decides how long it lives. Once it is gone and no
    // still is set, nothing is drawn.
    const auto filmed = target.lock();
    const platform::TextureId picture = filmed ? filmed->Texture(r) : still ? still->Texture(r) : platform::NoTexture;
    if (picture != platform::NoTexture) r.DrawTexture(picture, quad.rect, c, quad.rotation);
}
