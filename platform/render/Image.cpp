/*
 * Reads single pixels from an RGBA image and writes the image as a PNG file. Both paths first
 * check that the buffer matches the stated size, since the indexing relies on it. Saving builds
 * the whole file in memory, packing the rows with zlib and wrapping them in chunks, before the
 * output file is opened.
 */
#include "platform/render/Renderer.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <zlib.h>

namespace platform {

namespace {

void CheckLayout(const Image& image, const char* what) {
    if (image.width < 0 || image.height < 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw std::runtime_error(std::string(what) + ": the pixel buffer does not match " +
                                 std::to_string(image.width) + "x" + std::to_string(image.height));
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Highest byte first: 800 becomes 0, 0, 3, 32.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The type is four letters plus the terminator, which is not written. The length counts the data
// alone, while the checksum covers type and data, hence the start mark taken after the length.
void PutChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

Color Image::PixelAt(int x, int y) const {
    CheckLayout(*this, "PixelAt");
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("PixelAt: " + std::to_string(x) + "," + std::to_string(y) + " is outside " +
                                std::to_string(width) + "x" + std::to_string(height));
    // Rows are stored one after another, 4 bytes a pixel: at width 10, pixel (3, 2) starts at byte
    // 92.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SavePng(const std::string& path) const {
    CheckLayout(*this, "SavePng");
    if (width == 0 || height == 0) throw std::runtime_error("SavePng: an empty image cannot be saved to " + path);

    // Each row is prefixed with filter type 0 (none); zlib does the rest.
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> raw;
    // One extra byte a row holds the filter type: a 2 by 2 image needs 18 bytes.
    raw.reserve((stride + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * stride, rgba.begin() + (y + 1) * stride);
    }
    // The size goes in as the buffer's capacity and comes back as the bytes used, so the buffer is
    // trimmed afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::runtime_error("SavePng: compression failed for " + path);
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, no filter set, no interlace

    static constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> file(signature.begin(), signature.end());
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes the stream, so the check below also catches errors that appear only then.
    out.close();
    if (!out) throw std::runtime_error("SavePng: cannot write " + path);
}

} // namespace platform
