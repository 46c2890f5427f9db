/*
 * Turns the enabled cameras, sprites and layers into renderer calls, one pass per render event of
 * the world. RenderFrame takes over the screen size first, fills the camera targets, then returns
 * to the screen for the main camera and the layers. For each camera DrawSprites culls against the
 * view, sorts, and maps to pixels; drawList is shared by these passes and refilled in each.
 */
#include "platform/render/RenderPipeline.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/TypeName.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

namespace {

void SyncScreen(const Renderer& r) {
    Vector2 size = r.ScreenSize();
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

TextureId MakeWhitePixel(Renderer& r) {
    Image pixel;
    pixel.width = pixel.height = 1;
    pixel.rgba = {255, 255, 255, 255};
    return r.CreateTexture(pixel);
}

} // namespace

RenderPipeline::RenderPipeline(World& world) : onRender(world.Render.Subscribe([this] { RenderFrame(); })) {}

RenderPipeline::~RenderPipeline() = default;

void RenderPipeline::SetRenderer(Renderer* r) {
    renderer = r;
    if (renderer) SyncScreen(*renderer);
}

// A camera with a target is passed over even when it is tagged. Without a tagged one, the camera
// enabled earliest wins; null when none draws to the screen.
Camera* RenderPipeline::MainCamera() const {
    Camera* firstOnScreen = nullptr;
    for (Camera* c : cameras) {
        if (c->HasTarget()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!firstOnScreen) firstOnScreen = c;
    }
    return firstOnScreen;
}

Subscription RenderPipeline::AddLayer(DrawLayer& layer) {
    std::uint64_t id = layers->nextId++;
    layers->entries.push_back({id, &layer});
    // The list is held weakly, so ending the subscription after the pipeline is gone does nothing.
    // Entries are erased by id rather than by address: a layer added twice loses only the entry
    // whose subscription ended.
    return Subscription([weak = std::weak_ptr<LayerList>(layers), id] {
        if (auto list = weak.lock()) std::erase_if(list->entries, [id](const LayerEntry& e) { return e.id == id; });
    });
}

void RenderPipeline::Remove(Camera& camera) { std::erase(cameras, &camera); }

void RenderPipeline::RenderFrame() {
    if (!renderer) return;
    Renderer& r = *renderer;
    SyncScreen(r);

    // Copies, as drawing may enable or disable cameras.
    std::vector<Camera*> targets;
    for (Camera* c : cameras)
        if (c->HasTarget()) targets.push_back(c);
    for (Camera* c : targets) {
        r.SetRenderTarget(c->TargetTexture(r));
        r.Clear(c->backgroundColor);
        DrawSprites(r, *c);
    }
    if (!targets.empty()) r.SetRenderTarget(NoTexture);

    if (Camera* main = MainCamera()) {
        r.Clear(main->backgroundColor);
        DrawSprites(r, *main);
    } else {
        r.Clear(clearColor);
    }
    DrawLayers(r);
    r.Present();
}

void RenderPipeline::DrawSprites(Renderer& r, const Camera& camera) {
    drawList.clear();
    Rect view = camera.WorldView();
    // Rotated quads reach a little past their bounds; an exact test is not worth it here.
    for (SpriteRenderer* s : sprites.Items()) {
        if (s->color.a <= 0) continue;
        Rect bounds = s->WorldBounds();
        if (view.Overlaps(bounds)) drawList.push_back({s, bounds, s->transform().GetPosition().z});
    }
    // Stable, so sprites equal in both order and z keep their order in the list and do not flicker
    // between frames. As (sortingOrder, z), the sprites (1, 9), (0, 2), (0, 5) are drawn as (0,
    // 5), (0, 2), (1, 9), the last one on top.
    std::stable_sort(drawList.begin(), drawList.end(), [](const Visible& a, const Visible& b) {
        if (a.sprite->sortingOrder != b.sprite->sortingOrder) return a.sprite->sortingOrder < b.sprite->sortingOrder;
        return a.z > b.z;
    });

    float ppu = camera.PixelsPerUnit();
    for (const Visible& v : drawList) {
        // Only the centre goes through the camera, as world y points up and screen y down; the top
        // left corner is then worked back from it. A 2 by 1 quad at 50 pixels per unit, centred at
        // (270, 480), becomes {220, 455, 100, 50}.
        Vector3 centre = camera.WorldToScreenPoint({v.bounds.Center().x, v.bounds.Center().y, 0});
        float w = v.bounds.width * ppu, h = v.bounds.height * ppu;
        Rect screen{centre.x - w / 2, centre.y - h / 2, w, h};
        const SpriteRenderer& s = *v.sprite;
        float rotation = s.transform().GetRotation();
        if (s.sprite)
            r.DrawTexture(s.sprite->Texture(r), screen, s.color, rotation);
        else if (rotation != 0)
            r.DrawTexture(white.Get(r, MakeWhitePixel), screen, s.color, rotation);
        else
            r.FillRect(screen, s.color);
    }
}

void RenderPipeline::DrawLayers(Renderer& r) {
    // A copy, so that a layer added while another draws cannot invalidate the loop; it is first
    // drawn in the next frame.
    std::vector<LayerEntry> ordered = layers->entries;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LayerEntry& a, const LayerEntry& b) { return a.layer->DrawOrder() < b.layer->DrawOrder(); });
    for (const LayerEntry& e : ordered) {
        // A broken layer must not take the rest of the frame with it, as with components.
        try {
            e.layer->Draw(r);
        } catch (const std::exception& ex) {
            Log::Error("Drawing " + TypeName(typeid(*e.layer)) + " failed: " + ex.what());
        }
    }
}

} // namespace platform
