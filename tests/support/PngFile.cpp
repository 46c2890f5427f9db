/*
 * Loads a whole PNG file into memory, walks its chunks to collect the size and the compressed
 * data, then inflates that and strips the filter byte from each row. Every check that fails throws
 * with the path in front of the reason.
 */
#include "tests/support/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {
// Bytes 00 00 01 02 give 258. Each byte is widened before the shift so that a high first byte does
// not overflow a signed int.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
} // namespace

platform::Image PngFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) { return std::runtime_error(path + ": " + why); };
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) throw fail("not a PNG file");

    platform::Image image;
    std::vector<std::uint8_t> packed;
    // Starts after the 8-byte signature. A chunk is a 4-byte length, a 4-byte type, the data and a
    // 4-byte checksum, so it takes 12 bytes more than its length.
    for (std::size_t at = 8;;) {
        if (at + 12 > file.size()) throw fail("cut short");
        const std::uint32_t length = BigEndian32(&file[at]);
        // The check above ensures that this subtraction cannot wrap below zero.
        if (length > file.size() - at - 12) throw fail("a chunk runs past the end");
        const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const std::uint8_t* data = &file[at + 8];
        at += 12 + length;
        if (type == "IEND") break;
        // The IDAT chunks form one zlib stream that may be split anywhere, so they are joined
        // before inflating.
        if (type == "IDAT") packed.insert(packed.end(), data, data + length);
        if (type != "IHDR") continue;
        // 8 bits, RGBA, deflate, filter method 0, no interlace.
        if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) throw fail("not 8-bit RGBA");
        image.width = static_cast<int>(BigEndian32(data));
        image.height = static_cast<int>(BigEndian32(data + 4));
    }
    if (image.width <= 0 || image.height <= 0) throw fail("no image header");

    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // Each row has one filter byte in front: a 2 by 3 image has a stride of 8 and inflates to 27
    // bytes.
    std::vector<std::uint8_t> raw((stride + 1) * image.height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // rawSize goes in as the room available and comes back as the bytes written, so a stream that
    // is too short is caught as well.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size())
        throw fail("the pixel data does not inflate to the image's size");
    image.rgba.reserve(stride * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto row = raw.begin() + static_cast<std::ptrdiff_t>(y * (stride + 1));
        if (*row != 0) throw fail("a row filter other than none");
        image.rgba.insert(image.rgba.end(), row + 1, row + 1 + static_cast<std::ptrdiff_t>(stride));
    }
    return image;
}

} // namespace testsupport
