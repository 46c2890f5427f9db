#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/EnabledList.h"
#include "platform/events/Subscription.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/OwnedTexture.h"
#include "platform/render/Renderer.h"

namespace platform {

class Camera;
class SpriteRenderer;
class World;

// Draws the world once per frame (on World::Render): every camera with a target
// into its texture, then on the screen the main camera's view of the sprites,
// then the draw layers in ascending DrawOrder, then Present. It draws with the
// renderer the app or a test gives it, and does nothing without one.
class RenderPipeline {
public:
    explicit RenderPipeline(World& world);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    // Not owned. Set it back to null before the renderer goes away. The screen
    // size follows the renderer's from then on.
    void SetRenderer(Renderer* renderer);
    Renderer* GetRenderer() const { return renderer; }

    Camera* MainCamera() const;
    // The screen colour where no main camera clears it.
    Color clearColor{0, 0, 0, 1};

    // A layer draws from now until the subscription ends (canvases hold one while enabled).
    [[nodiscard]] Subscription AddLayer(DrawLayer& layer);

private:
    friend class Camera;
    friend class SpriteRenderer;
    void Add(Camera& camera) { cameras.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(SpriteRenderer& sprite) { sprites.Add(sprite); }
    void Remove(SpriteRenderer& sprite) { sprites.Remove(sprite); }

    void RenderFrame();
    void DrawSprites(Renderer& r, const Camera& camera);
    void DrawLayers(Renderer& r);

    struct LayerEntry {
        std::uint64_t id;
        DrawLayer* layer;
    };
    struct LayerList {
        std::vector<LayerEntry> entries;
        std::uint64_t nextId = 1;
    };

    Renderer* renderer = nullptr;
    Subscription onRender;
    std::vector<Camera*> cameras;           // enabled, in the order they were enabled
    EnabledList<SpriteRenderer> sprites;
    std::shared_ptr<LayerList> layers = std::make_shared<LayerList>();
    struct Visible {
        SpriteRenderer* sprite;
        Rect bounds;
        float z;
    };
    std::vector<Visible> drawList;          // kept between frames to reuse its memory
    OwnedTexture white;                     // one pixel, for rotated plain quads
};

} // namespace platform
