#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"

namespace platform::ui {

class Canvas;

// What a graphic draws with: the renderer, the canvas that projects it, the clip
// in force and the opacity of the canvas groups above it.
struct DrawContext {
    Renderer& renderer;
    const Canvas& canvas;
    TextureId white;  // one white pixel, for rotated plain quads
    Rect clip;        // screen pixels; nothing outside it shows
    float alpha = 1;
};

}  // namespace platform::ui
