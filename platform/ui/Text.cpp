/*
 * Turns a string into placed pieces and draws them, redoing the costly steps only when an input
 * has changed. Edits raise a revision number; Runs parses again when that number or the rich-text
 * switch differs, and Layout compares the full set of inputs kept in its cache. Draw takes the
 * wrapped layout in canvas units, aligns it in the rectangle and scales it to pixels.
 */
#include "platform/ui/Text.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

void Text::SetText(std::string value) {
    // Equal text keeps the revision, so setting the same string every frame costs no new layout.
    if (value == text) return;
    text = std::move(value);
    ++revision;
}

void Text::Append(std::string_view more) {
    if (more.empty()) return;
    text += more;
    ++revision;
}

Renderer& Text::Measurer() const {
    if (Renderer* r = gameObject().GetWorld().GetService<RenderPipeline>().GetRenderer()) return *r;
    // Texts are laid out in tests and scripted runs that draw nothing at all.
    static NullRenderer headless;
    // One shared instance keeps its address, which Layout compares to tell whether the measurer
    // has changed.
    return headless;
}

std::shared_ptr<const Sprite> Text::FindSprite(const TextRun& run) const {
    // A text with its own asset looks nowhere else; a sprite missing there is not sought in the
    // library.
    if (spriteAsset)
        return run.spriteIndex >= 0 ? spriteAsset->FindByIndex(run.spriteIndex)
                                    : spriteAsset->FindByName(run.spriteName);
    const auto& library = gameObject().GetWorld().GetService<SpriteLibrary>();
    return run.spriteIndex >= 0 ? library.FindByIndex(run.spriteIndex) : library.Find(run.spriteName);
}

const std::vector<TextRun>& Text::Runs() const {
    // The revision starts at 1 and the parsed one at 0, so the first call parses even an empty
    // text.
    if (runsRevision != revision || runsRich != richText) {
        if (richText) {
            runs = RichText::Parse(text);
        } else {
            runs.assign(1, TextRun{});
            runs.front().text = text;
        }
        runsRevision = revision;
        runsRich = richText;
    }
    return runs;
}

const TextLayout& Text::Layout(Cached& cache, float wrapWidth) const {
    Renderer& measurer = Measurer();
    // The public fields can be changed without raising the revision, so they are compared one by
    // one. The returned reference shows the new layout once the same cache is rebuilt.
    if (!cache.valid || cache.revision != revision || cache.rich != richText || cache.font != font ||
        cache.size != fontSize || cache.wrapWidth != wrapWidth || cache.asset != spriteAsset.get() ||
        cache.measurer != &measurer) {
        const FontMap& fonts = gameObject().GetWorld().GetService<FontMap>();
        const TextLayout::Settings settings{fonts.Resolve(font), fontSize, wrapWidth};
        cache.layout =
            TextLayout(Runs(), settings, measurer, fonts, [this](const TextRun& run) { return FindSprite(run); });
        cache.valid = true;
        cache.revision = revision;
        cache.rich = richText;
        cache.font = font;
        cache.size = fontSize;
        cache.wrapWidth = wrapWidth;
        cache.asset = spriteAsset.get();
        cache.measurer = &measurer;
    }
    return cache.layout;
}

const TextLayout& Text::Wrapped() const { return Layout(wrapped, wordWrapping ? rectTransform().GetSize().x : 0); }

float Text::GetPreferredSize(Axis axis) const {
    // The two widths have separate caches, so asking for both axes in turn does not rebuild
    // either.
    return axis == Axis::Horizontal ? Layout(unwrapped, 0).Size().x : Wrapped().Size().y;
}

void Text::Draw(DrawContext& context) {
    Quad quad;
    if (!Placement(context.canvas, quad)) return;
    const Color base = FinalColor(context);
    const float ppu = PixelsPerUnit(context.canvas);
    const TextLayout& layout = Wrapped();
    if (base.a <= 0 || ppu <= 0 || layout.Lines().empty()) return;

    Renderer& r = context.renderer;
    const Rect local = rectTransform().GetRect();
    // A block 40 high in a rectangle of 100 starts at 30 when centred. One that is too tall gets a
    // negative start for middle and lower rows, and so sticks out at the top.
    const float blockTop = (local.height - layout.Size().y) * AlignmentY(alignment);
    for (const TextLayout::Line& line : layout.Lines()) {
        const float lineX = (local.width - line.width) * AlignmentX(alignment);
        for (const TextLayout::Piece& piece : line.pieces) {
            const float x = quad.rect.x + (lineX + piece.x) * ppu;
            if (piece.sprite) {
                const float h = piece.style.size;
                // A sprite is a font size high and centred in its line: 30 in a line of 40 leaves
                // 5 above it.
                const Rect dest{x, quad.rect.y + (blockTop + line.top + (line.height - h) / 2) * ppu, piece.width * ppu,
                                h * ppu};
                if (dest.Overlaps(context.clip))
                    r.DrawTexture(piece.sprite->Texture(r), dest, {tint.r, tint.g, tint.b, base.a});
                continue;
            }
            // Text pieces stand on the bottom of the line, so a smaller line height beside a
            // taller one leaves its gap above.
            const float y = quad.rect.y + (blockTop + line.top + line.height - piece.height) * ppu;
            if (!Rect{x, y, piece.width * ppu, piece.height * ppu}.Overlaps(context.clip)) continue;
            // A markup colour replaces the text's colour but still takes the tint and the base
            // alpha, which is why an alpha of 0 can end the method early.
            const Color c = piece.hasColor ? Color{piece.color.r * tint.r, piece.color.g * tint.g,
                                                   piece.color.b * tint.b, piece.color.a * base.a}
                                           : base;
            r.DrawText(piece.text, {piece.style.font, piece.style.size * ppu}, {x, y}, c);
        }
    }
}

}  // namespace platform::ui
