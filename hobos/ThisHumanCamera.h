#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"

namespace platform {
class Camera;
}

// The camera that films a hobo for his card, on a child of the hobo next to its engine camera.
// It keeps a fixed angle whatever the hobo's turn, and renders only while a card holds one of
// the targets it was given: when the last of them goes, its texture goes with it.
class ThisHumanCamera : public platform::Component {
public:
    // What a card shows the portrait in; the card that made it owns it. No depth buffer: the
    // renderer draws sprites in order.
    class RenderTarget {
    public:
        static constexpr int WIDTH = 256;
        static constexpr int HEIGHT = 256;

        RenderTarget() = default;
        ~RenderTarget();
        RenderTarget(const RenderTarget&) = delete;
        RenderTarget& operator=(const RenderTarget&) = delete;

        // The picture on this renderer; NoTexture once its camera is gone or films for nobody.
        platform::TextureId Texture(platform::Renderer& renderer) const;

    private:
        friend class ThisHumanCamera;
        platform::Ref<ThisHumanCamera> camera;
    };

    platform::Vector3 initPosition;  // local position at the first frame

    // A camera on without a target would film onto the screen: it starts off.
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    // The camera renders into its texture from now on, for as long as the target lives.
    void SetUpOutput(const std::shared_ptr<RenderTarget>& target);
    // Films unless the hobo is in the street, and only for a target that lives.
    void TurnOn();
    void TurnOff();
    bool IsOn() const;
    // How many live targets it films for.
    int Outputs() const;

private:
    platform::Camera* Lens() const;
    // Drops targets that are gone; with none left, the texture is released.
    void Forget();

    std::vector<std::weak_ptr<RenderTarget>> outputs;
};
