#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/render/Renderer.h"

namespace platform {
class World;
}

// What the figures drawn by code are made of: plain nodes, coloured quads on the figures'
// sorting layer, and round pictures.
namespace FigureKit {

struct Builder {
    platform::World& world;
    int layer;  // the sorting order that a quad's order counts from

    platform::GameObject& Node(const std::string& name, platform::Transform& parent, platform::Vector3 at = {});
    // A quad of the colour; sprite names a picture of the sprite library, none for a plain rectangle.
    platform::GameObject& Quad(const std::string& name, platform::Transform& parent, platform::Vector3 at,
                               platform::Vector2 size, platform::Color colour, int order,
                               const char* sprite = nullptr);
};

constexpr platform::Color Shade(platform::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A transparent picture of the size.
platform::Image Blank(int w, int h);
// One pixel; outside the picture nothing.
void Put(platform::Image& image, int x, int y, platform::Color c);
// A filled disc of the colour on a transparent square.
platform::Image Disc(int side, platform::Color c);

}  // namespace FigureKit
