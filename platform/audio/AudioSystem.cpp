/*
 * Holds one backend that is never null; replacing it destroys the old one, and voice ids the old
 * one gave out may match unrelated voices in the new one.
 */
#include "platform/audio/AudioSystem.h"

#include <stdexcept>

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/World.h"

namespace platform {

AudioSystem::AudioSystem(World& world) : backend(std::make_unique<NullAudioBackend>(*world.time.clock)) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> replacement) {
    if (!replacement) throw std::invalid_argument("The audio backend must not be null.");
    backend = std::move(replacement);
}

} // namespace platform
