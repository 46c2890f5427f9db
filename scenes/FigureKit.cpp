/*
 * Builds figures in two ways: as scene objects, where a quad is a node with a sprite renderer
 * added, and as RGBA pictures, where a disc is a blank image with pixels put into it. Nodes are
 * placed by local position, so a figure's parts follow their parent.
 */
#include "scenes/FigureKit.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace FigureKit {

platform::GameObject& Builder::Node(const std::string& name, platform::Transform& parent, platform::Vector3 at) {
    platform::GameObject& o = world.CreateGameObject(name, &parent);
    o.transform().localPosition = at;
    return o;
}

platform::GameObject& Builder::Quad(const std::string& name, platform::Transform& parent, platform::Vector3 at,
                                    platform::Vector2 size, platform::Color colour, int order, const char* sprite) {
    platform::GameObject& o = Node(name, parent, at);
    auto& r = o.AddComponent<platform::SpriteRenderer>();
    r.size = size;
    r.color = colour;
    // Counting from layer keeps parts in order within a figure: layer 100 and order 2 sort at 102.
    r.sortingOrder = layer + order;
    if (sprite) r.sprite = platform::SpriteLibrary::Get().Require(sprite);
    return o;
}

platform::Image Blank(int w, int h) {
    return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 0)};
}

// Channels are expected within 0 to 1 and are cut, not rounded: 0.5 is stored as 127.
void Put(platform::Image& image, int x, int y, platform::Color c) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    std::uint8_t* px = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
    px[0] = static_cast<std::uint8_t>(c.r * 255);
    px[1] = static_cast<std::uint8_t>(c.g * 255);
    px[2] = static_cast<std::uint8_t>(c.b * 255);
    px[3] = static_cast<std::uint8_t>(c.a * 255);
}

platform::Image Disc(int side, platform::Color c) {
    platform::Image image = Blank(side, side);
    const float r = side / 2.0f;
    // Tested at pixel centres: with side 4 the corner pixel lies 2.12 from the middle against a
    // radius of 2 and stays clear.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::hypot(x + 0.5f - r, y + 0.5f - r) < r) Put(image, x, y, c);
    return image;
}

}  // namespace FigureKit
