#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"

namespace platform {

class World;

// The world's audio output, reached with world.GetService<AudioSystem>(). It starts
// with a NullAudioBackend on the world's clock; the program puts a device backend in
// place at start-up, before anything plays.
class AudioSystem {
public:
    explicit AudioSystem(World& world);

    AudioBackend& Backend() { return *backend; }
    void SetBackend(std::unique_ptr<AudioBackend> replacement);

private:
    std::unique_ptr<AudioBackend> backend;
};

} // namespace platform
