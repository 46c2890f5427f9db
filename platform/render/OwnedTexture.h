#pragma once

#include <functional>
#include <memory>

#include "platform/render/Renderer.h"

namespace platform {

// A texture made on demand on whichever renderer asks for it, and destroyed with
// its owner while that renderer still lives. Asking with another renderer makes
// it anew there (a test swapping backends, the app replacing its window).
class OwnedTexture {
public:
    using Maker = std::function<TextureId(Renderer&)>;

    OwnedTexture() = default;
    ~OwnedTexture() { Release(); }
    OwnedTexture(const OwnedTexture&) = delete;
    OwnedTexture& operator=(const OwnedTexture&) = delete;

    // The texture on this renderer, made by make when there is none yet.
    TextureId Get(Renderer& renderer, const Maker& make);
    // The texture if it exists on this renderer, else NoTexture.
    TextureId Peek(const Renderer& renderer) const;
    void Release();

private:
    std::weak_ptr<Renderer* const> owner;
    TextureId id = NoTexture;
};

} // namespace platform
