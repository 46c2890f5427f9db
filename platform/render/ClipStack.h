#pragma once

#include <unordered_map>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"

namespace platform {

// Clip rectangles per render target: each push is cut to the clip it sits in,
// so nested scroll views never draw outside their parents.
class ClipStack {
public:
    void Push(TextureId target, const Rect& bounds, const Rect& rect);
    // Throws when nothing is pushed on the target.
    void Pop(TextureId target);
    int Depth(TextureId target) const;
    // The innermost clip of the target, or nullptr when none is pushed.
    const Rect* Top(TextureId target) const;
    void Forget(TextureId target) { stacks.erase(target); }

private:
    std::unordered_map<TextureId, std::vector<Rect>> stacks;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

} // namespace platform
