/*
 * Draws textures, fills and text through an SDL_Renderer, into the window or into a render target.
 * Textures live in a map under the ids handed out, and draw calls with an unknown id do nothing,
 * while the calls that create, measure or select throw. Clips are kept per target, so each change
 * of target or clip ends in ApplyClip, which sets SDL's clip rectangle and the clippedAway flag
 * that the draws test first. Present returns to the window, keeps the frame if asked, shows it and
 * ages the text cache.
 */
#include "platform/render/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/render/TextLines.h"
#include "platform/render/sdl/SdlWindow.h"

namespace platform {

namespace {

// Clamping comes before the conversion because a Uint8 wraps: 1.2 would become 306 and then 50.
// Rounding makes 0.5 into 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

SDL_Renderer* MakeRenderer(SdlWindow& window, bool vsync) {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window.Handle(), -1, flags | SDL_RENDERER_ACCELERATED);
    // No GPU (a virtual display): the software renderer does targets too.
    if (!r) r = SDL_CreateRenderer(window.Handle(), -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
    if (!r) throw std::runtime_error(std::string("Cannot create the window's renderer: ") + SDL_GetError());
    // Set once here for FillRect, whose translucent colours would otherwise overwrite what lies
    // beneath them.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return r;
}

void Check(int result, const char* what) {
    if (result != 0) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

} // namespace

// The handle has to exist before the text cache, which is given the raw pointer; members are built
// in the order the class declares them.
SdlRenderer::SdlRenderer(SdlWindow& window, const Options& options)
    : handle(MakeRenderer(window, options.vsync)),
      fonts(options.fontFolder),
      text(handle.get()),
      // What is drawn into a cleared target ends up premultiplied by alpha, so a
      // target is drawn onward without multiplying by alpha again.
      premultiplied(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                               SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                               SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      alphaMask(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                           SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {}

// SDL_DestroyRenderer frees a renderer's remaining textures itself, so these have to go first,
// while the handle member is still alive.
SdlRenderer::~SdlRenderer() {
    if (scratch) SDL_DestroyTexture(scratch);
    for (auto& [id, t] : textures) SDL_DestroyTexture(t.texture);
}

// Counted in output pixels, which can outnumber the window's own units on a high-density display.
Vector2 SdlRenderer::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(handle.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Takes ownership of the texture. Ids count up and are not given out again after DestroyTexture,
// so an old id finds nothing instead of somebody else's picture.
TextureId SdlRenderer::Add(SDL_Texture* texture, int width, int height, bool isTarget) {
    textures.emplace(nextId, Texture{texture, width, height, isTarget});
    return nextId++;
}

// The pointer stays good while other textures are added, since an unordered_map does not move its
// elements, but not past the erase of its own id.
const SdlRenderer::Texture* SdlRenderer::Find(TextureId id) const {
    auto it = textures.find(id);
    return it == textures.end() ? nullptr : &it->second;
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
    // SDL_UpdateTexture reads width * 4 bytes for each row without knowing the vector's length, so
    // a buffer of the wrong size must be stopped here. The factors are widened first so that the
    // product is not computed in int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw std::runtime_error("CreateTexture: the image is empty or its pixels do not match its size");
    SDL_Texture* t =
        SDL_CreateTexture(handle.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) throw std::runtime_error(std::string("CreateTexture: ") + SDL_GetError());
    if (SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4) != 0) {
        // Not yet in the map, so the destructor would not free it.
        SDL_DestroyTexture(t);
        throw std::runtime_error(std::string("CreateTexture: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return Add(t, image.width, image.height, false);
}

// Renders the glyph in white, finds the box of its visible pixels and copies that box, tinted, to
// the middle of a transparent square, which CreateTexture uploads. The tint is baked in, so
// another colour needs another texture.
TextureId SdlRenderer::CreateGlyphTexture(const Glyph& glyph, int pixels) {
    if (pixels <= 0) throw std::runtime_error("CreateGlyphTexture: an empty size");
    Image square{pixels, pixels, std::vector<std::uint8_t>(static_cast<std::size_t>(pixels) * pixels * 4, 0)};
    // Icon fonts draw their pictures within the em square, a little less than the font's height.
    TTF_Font* font = fonts.Get(glyph.face, static_cast<float>(pixels) * 0.9f);
    SDL_Surface* drawn = TTF_GlyphIsProvided32(font, glyph.codePoint)
                             ? TTF_RenderGlyph32_Blended(font, glyph.codePoint, SDL_Color{255, 255, 255, 255})
                             : nullptr;
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    // A glyph that is missing or fails to render still yields a valid id, of a fully transparent
    // square, so the caller needs no special case.
    if (!rgba) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(glyph.codePoint));
        Log::Error("The font '" + glyph.face + "' has no glyph " + code + ".");
        return CreateTexture(square);
    }
    // The glyph's inked box, centred in the square.
    const auto alphaAt = [rgba](int x, int y) {
        // Rows are found by pitch, because a surface may pad them beyond w * 4 bytes.
        return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    // The box starts inside out. If no pixel has any alpha it stays so, the copy loops below do
    // not run and the square remains transparent.
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    // Shifts that centre the box. With 48 pixels and ink in columns 5 to 34, which is 30 wide, dx
    // is (48 - 30) / 2 - 5 = 4, so the ink lands in columns 9 to 38 with 9 free on either side.
    const int dx = (pixels - (x1 - x0 + 1)) / 2 - x0, dy = (pixels - (y1 - y0 + 1)) / 2 - y0;
    const Uint8 tint[3] = {Byte(glyph.color.r), Byte(glyph.color.g), Byte(glyph.color.b)};
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int tx = x + dx, ty = y + dy;
            // Ink larger than the square is cut off at its edges; without this test the write
            // would leave the buffer.
            if (tx < 0 || ty < 0 || tx >= pixels || ty >= pixels) continue;
            std::uint8_t* out = &square.rgba[(static_cast<std::size_t>(ty) * pixels + tx) * 4];
            out[0] = tint[0], out[1] = tint[1], out[2] = tint[2];
            out[3] = static_cast<std::uint8_t>(alphaAt(x, y) * glyph.color.a);
        }
    SDL_FreeSurface(rgba);
    return CreateTexture(square);
}

TextureId SdlRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0) throw std::runtime_error("CreateRenderTarget: an empty size");
    SDL_Texture* t = SDL_CreateTexture(handle.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) throw std::runtime_error(std::string("CreateRenderTarget: ") + SDL_GetError());
    // Where the backend refuses the custom blend, the target is drawn with ordinary alpha
    // blending.
    if (SDL_SetTextureBlendMode(t, premultiplied) != 0) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return Add(t, width, height, true);
}

void SdlRenderer::DestroyTexture(TextureId id) {
    auto it = textures.find(id);
    if (it == textures.end()) return;
    // Drawing goes back to the window before the texture dies, so that neither SDL nor the target
    // field is left with a destroyed texture. The id's clips are dropped as well, at the end.
    if (id == target) SetRenderTarget(NoTexture);
    SDL_DestroyTexture(it->second.texture);
    textures.erase(it);
    clips.Forget(id);
}

Vector2 SdlRenderer::TextureSize(TextureId id) const {
    const Texture* t = Find(id);
    if (!t) throw std::runtime_error("TextureSize: no texture " + std::to_string(id));
    return {static_cast<float>(t->width), static_cast<float>(t->height)};
}

// Everything that can fail comes before the field changes, so after an exception target still
// names the old one. ApplyClip reads the field and therefore comes last; it brings back the clip
// that the new target had when it was left.
void SdlRenderer::SetRenderTarget(TextureId id) {
    const Texture* t = id == NoTexture ? nullptr : Find(id);
    if (id != NoTexture && (!t || !t->target))
        throw std::runtime_error("SetRenderTarget: texture " + std::to_string(id) + " is not a render target");
    Check(SDL_SetRenderTarget(handle.get(), t ? t->texture : nullptr), "SetRenderTarget");
    target = id;
    ApplyClip();
}

Rect SdlRenderer::TargetBounds() const {
    if (const Texture* t = Find(target)) return {0, 0, static_cast<float>(t->width), static_cast<float>(t->height)};
    Vector2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

void SdlRenderer::ApplyClip() {
    // An empty clip is not passed to SDL. The clip is switched off and clippedAway makes the draw
    // calls return early instead, so a new draw method has to test that flag too.
    const Rect* top = clips.Top(target);
    clippedAway = top && (top->width <= 0 || top->height <= 0);
    if (!top || clippedAway) {
        SDL_RenderSetClipRect(handle.get(), nullptr);
        return;
    }
    // Whole pixels that cover the clip.
    int x0 = static_cast<int>(std::floor(top->x)), y0 = static_cast<int>(std::floor(top->y));
    // Rounding outwards keeps partly covered pixels: a clip from 10.4 to 20.2 becomes 10 to 21, a
    // width of 11. Floor also takes -0.5 to -1, where a plain cast would give 0.
    int x1 = static_cast<int>(std::ceil(top->XMax())), y1 = static_cast<int>(std::ceil(top->YMax()));
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(handle.get(), &r);
}

void SdlRenderer::PushClip(const Rect& rect) {
    clips.Push(target, TargetBounds(), rect);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    clips.Pop(target);
    ApplyClip();
}

void SdlRenderer::Clear(Color color) {
    SDL_Renderer* r = handle.get();
    // A clear fills the whole target, as the null backend counts it.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_RenderClear(r);
    // The clip was lifted for the clear only, so the one in force has to be set again for the
    // draws that follow.
    ApplyClip();
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    if (clippedAway || color.a <= 0) return;
    SDL_Renderer* r = handle.get();
    SDL_SetRenderDrawColor(r, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    SDL_FRect dst = ToSdl(rect);
    SDL_RenderFillRectF(r, &dst);
}

// Colour and alpha modulation stay on the SDL texture after a draw, so both are set anew before
// each use.
bool SdlRenderer::Prepare(const Texture& t, Color tint) {
    if (clippedAway || tint.a <= 0) return false;
    // Premultiplied targets take the alpha into their colour as well.
    float scale = t.target ? tint.a : 1.0f;
    // For a target with tint (1, 0.5, 0) and alpha 0.5 the modulation is 128, 64, 0 with alpha
    // 128; an ordinary texture gets 255, 128, 0 with the same alpha.
    SDL_SetTextureColorMod(t.texture, Byte(tint.r * scale), Byte(tint.g * scale), Byte(tint.b * scale));
    SDL_SetTextureAlphaMod(t.texture, Byte(tint.a));
    return true;
}

void SdlRenderer::DrawTexture(TextureId id, const Rect& rect, Color tint, float rotation) {
    const Texture* t = Find(id);
    // A texture cannot be drawn into itself, so a draw from the current target is dropped.
    if (!t || id == target || !Prepare(*t, tint)) return;
    SDL_FRect dst = ToSdl(rect);
    // SDL turns clockwise on screen.
    SDL_RenderCopyExF(handle.get(), t->texture, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::DrawTextureRegion(TextureId id, const Rect& source, const Rect& rect, Color tint) {
    const Texture* t = Find(id);
    if (!t || id == target || !Prepare(*t, tint)) return;
    // SDL takes the source in whole texels, so its position and size are each rounded, while the
    // destination keeps its fractions.
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 static_cast<int>(std::lround(source.width)), static_cast<int>(std::lround(source.height))};
    SDL_FRect dst = ToSdl(rect);
    SDL_RenderCopyF(handle.get(), t->texture, &src, &dst);
}

// Works in three passes: the tinted picture goes into the cleared scratch texture, the mask is
// drawn over it with a blend that multiplies what is there by the mask's alpha, and the result is
// copied to the real target under its clip. A premultiplied red of 200 with alpha 255 under a mask
// alpha of 128 ends near 100 with alpha 128.
void SdlRenderer::DrawTextureMasked(TextureId id, const Rect& rect, Color tint, float rotation, TextureId maskId,
                                    const Rect& maskScreen) {
    const Texture* t = Find(id);
    const Texture* mask = Find(maskId);
    const int w = static_cast<int>(std::ceil(maskScreen.width)), h = static_cast<int>(std::ceil(maskScreen.height));
    if (!t || !mask || id == target || w <= 0 || h <= 0 || clippedAway || tint.a <= 0) return;
    SDL_Renderer* r = handle.get();
    if (!scratch || scratchWidth < w || scratchHeight < h) {
        if (scratch) SDL_DestroyTexture(scratch);
        // The scratch texture grows and does not shrink, so that masks of changing size do not
        // recreate it each time: 100 by 40 followed by 60 by 80 leaves 100 by 80.
        scratchWidth = std::max(w, scratchWidth);
        scratchHeight = std::max(h, scratchHeight);
        scratch = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, scratchWidth, scratchHeight);
        if (scratch) SDL_SetTextureBlendMode(scratch, premultiplied);
    }
    // Without the blend the backend lacks (the software renderer), the mask's rectangle clips.
    if (!scratch || SDL_SetTextureBlendMode(mask->texture, alphaMask) != 0) {
        Renderer::DrawTextureMasked(id, rect, tint, rotation, maskId, maskScreen);
        return;
    }
    // The target is switched through SDL directly and the target field is left alone, so that
    // ApplyClip further down still finds the clip of the real target.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, scratch);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    if (Prepare(*t, tint)) {
        // Screen positions become positions within the mask: with the mask at (100, 50), a picture
        // at (90, 60) goes to (-10, 10), and the part left of the mask falls away.
        SDL_FRect dst{rect.x - maskScreen.x, rect.y - maskScreen.y, rect.width, rect.height};
        SDL_RenderCopyExF(r, t->texture, nullptr, &dst, -rotation, nullptr, SDL_FLIP_NONE);
    }
    // An earlier draw of the mask as an ordinary picture may have left its tint on it, which would
    // weaken the masking.
    SDL_SetTextureColorMod(mask->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(mask->texture, 255);
    SDL_FRect whole{0, 0, maskScreen.width, maskScreen.height};
    SDL_RenderCopyF(r, mask->texture, nullptr, &whole);
    // Left in the mask's blend, the texture would scale the pixels under it at its next ordinary
    // draw instead of showing itself.
    SDL_SetTextureBlendMode(mask->texture, mask->target ? premultiplied : SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(r, previous);
    ApplyClip();
    SDL_SetTextureColorMod(scratch, 255, 255, 255);
    SDL_SetTextureAlphaMod(scratch, 255);
    // The scratch may be larger than this mask, so just the part in use is copied. The tint is
    // already in the pixels, hence the neutral modulation above.
    SDL_Rect src{0, 0, w, h};
    SDL_FRect out{maskScreen.x, maskScreen.y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(r, scratch, &src, &out);
}

void SdlRenderer::DrawText(std::string_view utf8, const TextStyle& style, Vector2 topLeft, Color color) {
    if (clippedAway || color.a <= 0) return;
    TTF_Font* font = fonts.Get(style.font, style.size);
    int skip = TTF_FontLineSkip(font);
    // A line's picture is drawn pixel for pixel: between whole pixels the sampling would double some
    // columns of the glyphs and drop others.
    const float x = std::round(topLeft.x);
    float y = std::round(topLeft.y);
    ForEachTextLine(utf8, [&](std::string_view line) {
        // Cached lines are white, so one picture serves text of any colour through modulation. A
        // line without a picture, such as an empty one, still moves y down.
        if (const SdlTextCache::Line* picture = text.Get(font, line)) {
            SDL_SetTextureColorMod(picture->texture, Byte(color.r), Byte(color.g), Byte(color.b));
            SDL_SetTextureAlphaMod(picture->texture, Byte(color.a));
            SDL_FRect dst{x, y, static_cast<float>(picture->width), static_cast<float>(picture->height)};
            SDL_RenderCopyF(handle.get(), picture->texture, nullptr, &dst);
        }
        y += static_cast<float>(skip);
    });
}

Vector2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style) {
    TTF_Font* font = fonts.Get(style.font, style.size);
    int widest = 0, lines = 0;
    ForEachTextLine(utf8, [&](std::string_view line) {
        int w = 0;
        std::string terminated(line);
        // A line that cannot be measured adds no width but still counts towards the height.
        if (TTF_SizeUTF8(font, terminated.c_str(), &w, nullptr) == 0) widest = std::max(widest, w);
        ++lines;
    });
    // Line skips lie between lines and the last one takes the font's height: 3 lines with a skip
    // of 20 and a height of 18 give 2 * 20 + 18 = 58.
    float height = static_cast<float>((lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font));
    return {static_cast<float>(widest), height};
}

void SdlRenderer::Present() {
    SDL_Renderer* r = handle.get();
    // Pixels are read from the current target, so the window has to be selected first. The caller
    // must choose its render target again after Present.
    if (target != NoTexture) SetRenderTarget(NoTexture);
    if (keepFrames) {
        Vector2 size = ScreenSize();
        Image frame{static_cast<int>(size.x), static_cast<int>(size.y), {}};
        frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
        // Read before SDL_RenderPresent, after which the back buffer's contents are no longer
        // defined. If reading fails, the frame kept earlier stays.
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4) == 0)
            lastFrame = std::move(frame);
    }
    SDL_RenderPresent(r);
    text.EndFrame();
}

} // namespace platform
