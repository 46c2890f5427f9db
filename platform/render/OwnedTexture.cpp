/*
 * Ties one texture id to the life token of the renderer that made it, so that the id is used or
 * destroyed only while that renderer lives.
 */
#include "platform/render/OwnedTexture.h"

namespace platform {

TextureId OwnedTexture::Get(Renderer& renderer, const Maker& make) {
    if (TextureId existing = Peek(renderer)) return existing;
    Release();
    id = make(renderer);
    owner = renderer.Life();
    return id;
}

TextureId OwnedTexture::Peek(const Renderer& renderer) const {
    auto alive = owner.lock();
    return alive && *alive == &renderer ? id : NoTexture;
}

void OwnedTexture::Release() {
    if (auto alive = owner.lock(); alive && id != NoTexture) (*alive)->DestroyTexture(id);
    owner.reset();
    id = NoTexture;
}

} // namespace platform
