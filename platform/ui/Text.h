#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/FontMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RichText.h"
#include "platform/ui/SpriteAsset.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace platform::ui {

// A text in its rectangle: rich-text markup (see RichText), wrapped at the
// rectangle's width, aligned in it. Sizes are canvas units and are measured with
// the render pipeline's renderer (the headless metric when there is none). Text
// is drawn upright even when its object is rotated.
class Text final : public Graphic, public ILayoutElement {
public:
    std::string font = FontMap::DefaultFace;  // a face or a name the font map knows
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrapping = true;
    bool richText = true;
    std::shared_ptr<const SpriteAsset> spriteAsset;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    void Append(std::string_view more);

    // The text as it is laid out in its rectangle now.
    Vector2 GetRenderedSize() const { return Wrapped().Size(); }
    int GetLineCount() const { return static_cast<int>(Wrapped().Lines().size()); }

    float GetMinSize(Axis) const override { return 0; }
    // The width of the longest line unwrapped; the height wrapped at the present width.
    float GetPreferredSize(Axis axis) const override;
    void Draw(DrawContext& context) override;

private:
    struct Cached {
        bool valid = false;
        std::uint64_t revision = 0;
        bool rich = true;
        std::string font;
        float size = 0;
        float wrapWidth = 0;
        const SpriteAsset* asset = nullptr;
        const Renderer* measurer = nullptr;
        TextLayout layout;
    };
    const std::vector<TextRun>& Runs() const;
    const TextLayout& Layout(Cached& cache, float wrapWidth) const;
    const TextLayout& Wrapped() const;
    Renderer& Measurer() const;
    std::shared_ptr<const Sprite> FindSprite(const TextRun& run) const;

    std::string text;
    std::uint64_t revision = 1;
    mutable std::uint64_t runsRevision = 0;
    mutable bool runsRich = true;
    mutable std::vector<TextRun> runs;
    mutable Cached wrapped, unwrapped;
};

}  // namespace platform::ui
