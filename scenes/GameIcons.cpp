/*
 * Fills a sprite library from two fixed tables, one pairing resource names with glyphs and
 * colours, the other pairing room kinds with glyphs alone. Register adds both and the disc;
 * RegisterResourcePictures runs it first, then gives the content table's picture names the same
 * glyphs. ColourOf and RoomIcon need no library, while CansAsset needs the icons registered
 * beforehand.
 */
#include "scenes/GameIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "framework/content/ContentDataTable.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/SpriteAsset.h"

namespace GameIcons {

namespace {

using platform::Color;
using Room = Rooms::Room;

// The name is the library key and also what a content row's id is matched against, so it must
// equal that id letter for letter.
struct ResourceIcon {
    const char* name;
    char32_t codePoint;
    Color colour;
};

// Code points of the icon font's 1.6 release, as Debian packages it.
const std::array<ResourceIcon, 21> resources{{
    {Hobos, 0xF00E, {0.78f, 0.68f, 0.98f, 1}},    // account-multiple
    {Can, 0xF074, {0.80f, 0.84f, 0.88f, 1}},      // barrel: a ribbed tin can
    {CanInk, 0xF074, {0.16f, 0.22f, 0.34f, 1}},    // the same in slate ink, for prices on buttons
    {Token, 0xF4CF, {1.00f, 0.82f, 0.20f, 1}},    // star-circle
    {Ad, 0xF5C3, {0.95f, 0.35f, 0.30f, 1}},       // youtube-play
    {Pill, 0xF402, {0.98f, 0.55f, 0.70f, 1}},     // pill
    {Water, 0xF58C, {0.40f, 0.68f, 1.00f, 1}},    // water
    {Scrap, 0xF5B7, {0.85f, 0.62f, 0.40f, 1}},    // wrench
    {Alcohol, 0xF2A8, {0.92f, 0.42f, 0.38f, 1}},  // glass-tulip
    {Tabacco, 0xF4B4, {0.55f, 0.80f, 0.40f, 1}},  // smoking
    {Bottle, 0xF2A5, {0.45f, 0.78f, 0.55f, 1}},   // glass-flute
    {Box, 0xF3D3, {0.78f, 0.62f, 0.42f, 1}},      // package
    {Boost, 0xF241, {1.00f, 0.90f, 0.35f, 1}},    // flash
    {Quit, 0xF206, {0.85f, 0.25f, 0.20f, 1}},     // exit-to-app
    {VerdictFree, 0xF5E0, Color::White()},        // check-circle
    {VerdictSwap, 0xF4E1, Color::White()},        // swap-horizontal
    {VerdictNo, 0xF159, Color::White()},          // close-circle
    {ChevronLeft, 0xF141, Color::White()},        // chevron-left
    {ChevronRight, 0xF142, Color::White()},       // chevron-right
    {ChevronDown, 0xF140, Color::White()},        // chevron-down
    {Plus, 0xF415, Color::White()},               // plus
}};

// Has no colour of its own; a kind without a row in the table below gets no icon, though RoomIcon
// still returns a name for it.
struct KindIcon {
    Room kind;
    char32_t codePoint;
};

const std::array<KindIcon, 16> rooms{{
    {Room::free_lift, 0xF415},     // plus
    {Room::free_room, 0xF415},     // plus
    {Room::transport_0, 0xF1ED},   // elevator
    {Room::bedroom_0, 0xF2E3},     // hotel: a bed
    {Room::warehouse_0, 0xF3D7},   // package-variant-closed
    {Room::production_0, 0xF5B7},  // wrench: scrap
    {Room::production_1, 0xF2A8},  // glass-tulip: alcohol
    {Room::production_2, 0xF4B4},  // smoking: tobacco
    {Room::production_3, 0xF58F},  // water-pump
    {Room::production_4, 0xF402},  // pill
    {Room::school_0, 0xF474},      // school: each in the colour of its stat
    {Room::school_1, 0xF474},
    {Room::school_2, 0xF474},
    {Room::school_3, 0xF474},
    {Room::school_4, 0xF474},
    {Room::destilery_0, 0xF093},   // flask
}};

// Each pixel is white and the shape lies in alpha alone, so a tint colours the rim like the
// middle.
platform::Image DrawDisc() {
    constexpr int side = 64;
    platform::Image image{side, side, std::vector<std::uint8_t>(side * side * 4, 255)};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / side * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / side * 2 - 1;
            // A pixel's worth of soft edge.
            const float inside = std::clamp((1 - std::sqrt(u * u + v * v)) * side / 2, 0.0f, 1.0f);
            // The + 3 picks the alpha byte. A pixel centre half a pixel within the rim has inside
            // 0.5 and stores 127.
            image.rgba[static_cast<std::size_t>((y * side + x) * 4 + 3)] = static_cast<std::uint8_t>(inside * 255);
        }
    return image;
}

}  // namespace

void Register(platform::SpriteLibrary& library) {
    // Can stands for the whole set: once it is found nothing is added again, so Register may be
    // called repeatedly.
    if (library.Find(Can)) return;
    library.Add(Disc, DrawDisc());
    for (const ResourceIcon& icon : resources) {
        std::optional<int> index;
        // The std::string makes this compare text, where two bare pointers would compare
        // addresses. The other icons are added without an index.
        if (icon.name == std::string(Ad)) index = 0;
        if (icon.name == std::string(Token)) index = 1;
        library.Add(icon.name, platform::Glyph{Face, icon.codePoint, icon.colour}, index);
    }
    for (const KindIcon& icon : rooms) library.Add(RoomIcon(icon.kind), platform::Glyph{Face, icon.codePoint});
}

void RegisterResourcePictures(platform::SpriteLibrary& library, const ContentDataTable& table) {
    Register(library);
    for (const ContentRow& row : table.data)
        for (const char* column : {"img", "img_big"}) {
            const std::string name = "Graphics/" + row[column].ToText();
            // A row with the id "water" and the img "drop" makes "Graphics/drop" show the water
            // glyph; an id without an icon is passed over.
            const auto glyph = std::find_if(resources.begin(), resources.end(),
                                            [&](const ResourceIcon& icon) { return row["id"].ToText() == icon.name; });
            // The first to claim a name keeps it: a picture already in the library stays, and an
            // img_big equal to img adds nothing more.
            if (glyph != resources.end() && !library.Find(name))
                library.Add(name, platform::Glyph{Face, glyph->codePoint, glyph->colour});
        }
}

Color ColourOf(const std::string& resource) {
    for (const ResourceIcon& icon : resources)
        if (resource == icon.name) return icon.colour;
    // An unknown resource is no error and gets white.
    return Color::White();
}

std::string RoomIcon(Room kind) { return RoomIconPrefix + Rooms::RoomName(kind); }

// A list of one sprite, so the can sits at index 0; CanInk must be in the library by now.
std::shared_ptr<const platform::ui::SpriteAsset> CansAsset(const platform::SpriteLibrary& library) {
    return std::make_shared<const platform::ui::SpriteAsset>(
        std::vector<std::shared_ptr<const platform::Sprite>>{library.Require(CanInk)});
}

}  // namespace GameIcons
