/*
 * Checks pixel access and PNG saving of images held in memory as RGBA bytes. A saved file is not
 * read back through the engine: the test splits it into chunks, verifies their checksums with
 * zlib, inflates the pixel data and compares it with the source bytes. The pattern image varies by
 * row and column, so swapped axes, a flipped picture or mixed-up channels show as a difference.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/render/Renderer.h"

using namespace platform;

namespace {

// Each byte is widened before its shift; as a plain int, a first byte of 128 or more would be
// shifted into the sign bit.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

struct Chunk {
    // The four letters that name the chunk; its length and CRC are checked while reading and not
    // kept.
    std::string type;
    std::vector<std::uint8_t> data;
};

// Reads a PNG back chunk by chunk, checking every CRC on the way.
std::vector<Chunk> ReadChunks(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0) throw std::runtime_error("no PNG signature");
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at < file.size();) {
        std::uint32_t length = BigEndian(&file[at]);
        // 12 is the frame around the data: four bytes each for length, type and CRC. Checking here
        // keeps the CRC read and the copies below inside the file.
        if (at + 12 + length > file.size()) throw std::runtime_error("chunk runs past the end");
        const std::uint8_t* typeAndData = &file[at + 4];
        std::uint32_t crc = BigEndian(typeAndData + 4 + length);
        // A PNG checksum covers type and data but not the length field, hence 4 + length bytes.
        if (crc != crc32(0, typeAndData, 4 + length)) throw std::runtime_error("bad CRC");
        chunks.push_back({std::string(typeAndData, typeAndData + 4),
                          std::vector<std::uint8_t>(typeAndData + 4, typeAndData + 4 + length)});
        at += 12 + length;
    }
    return chunks;
}

// Red tells the column, green the row, blue the parity, and alpha falls with x so that a lost
// alpha channel is noticed. Red would wrap from x = 16 on; the widest image used here is 13.
Image Checkerboard(int w, int h) {
    Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 17);
            p[1] = static_cast<std::uint8_t>(y * 31);
            p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = static_cast<std::uint8_t>(255 - x);
        }
    return image;
}

class ImageTest : public testing::Test {
protected:
    // Creates the output folder but no folders inside name, which the test of a missing folder
    // relies on.
    std::string PathFor(const std::string& name) {
        auto dir = std::filesystem::path(SHELTER_BINARY_DIR) / "test-output" / "render";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
};

TEST_F(ImageTest, PixelAtReadsRgbaRowsFromTheTop) {
    Image image = Checkerboard(5, 3);
    EXPECT_EQ(image.PixelAt(0, 0), Color::FromBytes(0, 0, 0, 255));
    // x = 4, y = 2: red 4 * 17 = 68, green 2 * 31 = 62, an even sum gives blue 0, and alpha is 255
    // - 4 = 251.
    EXPECT_EQ(image.PixelAt(4, 2), Color::FromBytes(68, 62, 0, 251));
    EXPECT_EQ(image.PixelAt(1, 2), Color::FromBytes(17, 62, 255, 254));
    for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, 3}, {0, -1}})
        EXPECT_THROW(image.PixelAt(x, y), std::out_of_range) << x << "," << y;
    // One missing byte belongs to the last pixel, yet reading the first must fail too: the buffer
    // is checked as a whole.
    image.rgba.pop_back();
    EXPECT_THROW(image.PixelAt(0, 0), std::runtime_error);
}

TEST_F(ImageTest, SavedPngHasTheSizeAndPixelsOfTheImage) {
    Image image = Checkerboard(13, 7);
    std::string path = PathFor("checker.png");
    image.SavePng(path);

    auto chunks = ReadChunks(path);
    // A single IDAT matters below, where that one chunk is inflated as the complete stream.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    const auto& header = chunks[0].data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(BigEndian(&header[0]), 13u);
    EXPECT_EQ(BigEndian(&header[4]), 7u);
    EXPECT_EQ(header[8], 8);   // bits per channel
    EXPECT_EQ(header[9], 6);   // RGBA

    // Inflate and drop the per-row filter bytes: the pixels are the image's.
    uLongf rawSize = (13 * 4 + 1) * 7;
    std::vector<std::uint8_t> raw(rawSize);
    // uncompress takes the buffer's capacity in rawSize and writes the real length back, so the
    // next check catches a short result. The capacity is 53 * 7 = 371 bytes.
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 7; ++y) {
        // Filter type 0 stores the row unchanged; with another type the bytes would have to be
        // unfiltered before the comparison.
        EXPECT_EQ(raw[y * 53], 0);
        pixels.insert(pixels.end(), raw.begin() + y * 53 + 1, raw.begin() + (y + 1) * 53);
    }
    EXPECT_EQ(pixels, image.rgba);
}

TEST_F(ImageTest, SavingFailsLoudly) {
    EXPECT_THROW(Image{}.SavePng(PathFor("empty.png")), std::runtime_error);
    Image broken = Checkerboard(2, 2);
    // Three bytes where a 2 by 2 image needs 16.
    broken.rgba.resize(3);
    EXPECT_THROW(broken.SavePng(PathFor("broken.png")), std::runtime_error);
    EXPECT_THROW(Checkerboard(2, 2).SavePng(PathFor("no/such/folder/x.png")), std::runtime_error);
}

} // namespace
