/*
 * Keeps a stack of already intersected rectangles for each target, so the top entry alone is the
 * effective clip.
 */
#include "platform/render/ClipStack.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// In bounds of 100 by 100, pushing {50, 50, 100, 100} stores {50, 50, 50, 50}; pushing {0, 0, 60,
// 60} next stores {50, 50, 10, 10}.
void ClipStack::Push(TextureId target, const Rect& bounds, const Rect& rect) {
    const Rect* top = Top(target);
    stacks[target].push_back(Intersect(top ? *top : bounds, rect));
}

void ClipStack::Pop(TextureId target) {
    auto it = stacks.find(target);
    if (it == stacks.end() || it->second.empty()) throw std::runtime_error("PopClip without PushClip");
    it->second.pop_back();
}

int ClipStack::Depth(TextureId target) const {
    auto it = stacks.find(target);
    return it == stacks.end() ? 0 : static_cast<int>(it->second.size());
}

// The pointer is good only until the target's stack next changes.
const Rect* ClipStack::Top(TextureId target) const {
    auto it = stacks.find(target);
    return it == stacks.end() || it->second.empty() ? nullptr : &it->second.back();
}

} // namespace platform
