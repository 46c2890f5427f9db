#pragma once

namespace platform {
class GameObject;
}

// The rows a panel makes under a container each time it opens.
struct PanelRows {
    // Destroys every child of the container. The engine destroys at the end of the frame, so they
    // leave the container at once: rows made in the same frame are laid out alone.
    static void Clear(platform::GameObject& container);
};
