/*
 * Checks how sprites are registered and looked up in the current world's library, and how a sprite
 * creates, keeps and gives back its texture on a renderer. The library tests run inside a world,
 * because SpriteLibrary::Get() depends on the current one; the texture tests need only a sprite
 * and null renderers, whose count of live textures shows what was created and destroyed.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/NullRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "tests/support/HeadlessWorld.h"

using namespace platform;

namespace {

// Four bytes per pixel, so 8 x 8 gives 256 bytes. The cast comes first so that the whole product
// is computed as size_t rather than int.
Image Pixels(int w, int h) { return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 128)}; }

class SpriteLibraryTest : public testsupport::WorldTest {};

TEST_F(SpriteLibraryTest, SpritesAreFoundByNameAndByIndex) {
    auto& library = SpriteLibrary::Get();
    auto can = library.Add("Cans", Pixels(8, 8), 3);
    auto wall = library.Add("Wall", Pixels(4, 2));
    EXPECT_EQ(library.Find("Cans"), can);
    EXPECT_EQ(library.Require("Wall"), wall);
    // Find() answers an unknown name with null, while Require() below throws for the same name.
    EXPECT_EQ(library.Find("Nope"), nullptr);
    EXPECT_EQ(library.FindByIndex(3), can);
    // "Wall" was added without an index and reports -1, so it must not turn up under index 0.
    EXPECT_EQ(library.FindByIndex(0), nullptr);
    EXPECT_EQ(can->Index(), 3);
    EXPECT_EQ(wall->Index(), -1);
    EXPECT_EQ(wall->Size(), Vector2(4, 2));
    EXPECT_EQ(library.Count(), 2u);

    // The rejected additions are, in turn, a name already taken, an index already taken, an index
    // below -1, and a 2 x 2 image without its 16 bytes. None may leave a trace, so the count is
    // still 2 at the end.
    EXPECT_THROW(library.Require("Nope"), std::runtime_error);
    EXPECT_THROW(library.Add("Cans", Pixels(1, 1)), std::runtime_error);
    EXPECT_THROW(library.Add("Water", Pixels(1, 1), 3), std::runtime_error);
    EXPECT_THROW(library.Add("Pill", Pixels(1, 1), -2), std::runtime_error);
    EXPECT_THROW(library.Add("Bad", Image{2, 2, {}}), std::runtime_error);
    EXPECT_EQ(library.Count(), 2u);
}

TEST_F(SpriteLibraryTest, EachWorldHasItsOwnLibrary) {
    SpriteLibrary::Get().Add("Cans", Pixels(1, 1));
    // Creating a second world makes it the current one, so the Get() below returns its empty
    // library.
    testsupport::HeadlessWorld other;
    EXPECT_EQ(SpriteLibrary::Get().Find("Cans"), nullptr);
}

// A sprite holds a texture on one renderer at a time: asking again with the same renderer returns
// the same id, and asking with another moves it there.
TEST(SpriteTextureTest, MadeOncePerRendererAndDestroyedWithTheSprite) {
    NullRenderer first, second;
    TextureId onFirst;
    {
        Sprite sprite("Cans", Pixels(6, 3));
        onFirst = sprite.Texture(first);
        EXPECT_EQ(sprite.Texture(first), onFirst);
        EXPECT_EQ(first.TextureSize(onFirst), Vector2(6, 3));
        // Another renderer gets its own copy and the first one's is given back.
        TextureId onSecond = sprite.Texture(second);
        EXPECT_EQ(second.TextureSize(onSecond), Vector2(6, 3));
        EXPECT_EQ(first.LiveTextures(), 0);
        EXPECT_EQ(second.LiveTextures(), 1);
    }
    EXPECT_EQ(second.LiveTextures(), 0);
}

// A glyph has no pixel size of its own and reports GlyphPixels for both sides. Its name and index
// are checked against the same tables as those of images, and a zero code or an empty font name is
// refused.
TEST_F(SpriteLibraryTest, GlyphsAreSpritesOfTheirSquareSizeAndShareTheNamesAndIndexes) {
    auto& library = SpriteLibrary::Get();
    auto token = library.Add("token", Glyph{"icons", 0xF4CF, Color(1, 0.8f, 0.2f)}, 1);
    EXPECT_TRUE(token->IsGlyph());
    EXPECT_EQ(token->Size(), Vector2(Sprite::GlyphPixels, Sprite::GlyphPixels));
    EXPECT_EQ(library.FindByIndex(1), token);
    EXPECT_THROW(library.Add("token", Pixels(1, 1)), std::runtime_error);
    EXPECT_THROW(library.Add("other", Glyph{"icons", 0xF000}, 1), std::runtime_error);
    EXPECT_THROW(library.Add("nothing", Glyph{"icons", 0}), std::runtime_error);
    EXPECT_THROW(library.Add("faceless", Glyph{"", 0xF000}), std::runtime_error);
    NullRenderer renderer;
    const TextureId id = token->Texture(renderer);
    EXPECT_EQ(renderer.TextureSize(id), Vector2(Sprite::GlyphPixels, Sprite::GlyphPixels));
    EXPECT_EQ(token->Texture(renderer), id);
}

// The first renderer is destroyed while the sprite still holds a texture from it. The next request
// must create a new one without calling into the renderer that is gone.
TEST(SpriteTextureTest, ASpriteMayOutliveItsRenderer) {
    Sprite sprite("Cans", Pixels(1, 1));
    {
        NullRenderer gone;
        sprite.Texture(gone);
    }
    NullRenderer next;
    EXPECT_NE(sprite.Texture(next), NoTexture);
    EXPECT_EQ(next.LiveTextures(), 1);
}

} // namespace
