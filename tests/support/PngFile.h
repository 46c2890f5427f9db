#pragma once

#include <string>

#include "platform/render/Renderer.h"

namespace testsupport {

// Reads back the PNG files the game writes (Image::SavePng: 8-bit RGBA, not interlaced,
// no row filters). Throws std::runtime_error naming the file for anything else.
struct PngFile {
    static platform::Image Read(const std::string& path);
};

} // namespace testsupport
