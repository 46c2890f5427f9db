#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "shelter/Rooms.h"

class ContentDataTable;
namespace platform {
class SpriteLibrary;
namespace ui {
class SpriteAsset;
}
}  // namespace platform

// The game's icons: glyphs of the Material Design icon font (fonts-materialdesignicons-webfont),
// drawn by the renderer. Resources carry their own colour, so an inline "<sprite name="token">"
// shows gold; room kinds are white marks that whoever shows them tints.
namespace GameIcons {

inline constexpr const char* Face = "materialdesignicons-webfont";

// Resource icons by the resource ids of texts and tables, plus the HUD's own.
inline constexpr const char* Hobos = "hobos";
inline constexpr const char* Can = "can";
inline constexpr const char* CanInk = "can_ink";  // in the dark ink of button captions
inline constexpr const char* Token = "token";
inline constexpr const char* Ad = "ad";  // a rewarded video
inline constexpr const char* Pill = "pill";
inline constexpr const char* Water = "water";
inline constexpr const char* Scrap = "scrap";
inline constexpr const char* Alcohol = "alcohol";
inline constexpr const char* Tabacco = "tabacco";
inline constexpr const char* Bottle = "bottle";
inline constexpr const char* Box = "box";
inline constexpr const char* Boost = "boost";
inline constexpr const char* Quit = "quit";  // a hobo who wants to leave
// A room's verdict on the dragged hobo, in white for the verdict's colour: a free place, a swap
// with its worst occupant, no place for him.
inline constexpr const char* VerdictFree = "verdict_free";
inline constexpr const char* VerdictSwap = "verdict_swap";
inline constexpr const char* VerdictNo = "verdict_no";
// The arrows of the carousels, white.
inline constexpr const char* ChevronLeft = "chevron_left";
inline constexpr const char* ChevronRight = "chevron_right";
inline constexpr const char* ChevronDown = "chevron_down";
inline constexpr const char* Plus = "plus";
// A white disc, the plate under an icon that needs one.
inline constexpr const char* Disc = "icon_disc";

// Puts every icon into the world's library once; texts without a sprite asset of their own
// find the token-or-ad pair there: "<sprite=0>" the video, "<sprite=1>" the token.
void Register(platform::SpriteLibrary& library);

// Register, and the resources table's pictures ("Graphics/" + its "img" and "img_big") as the
// icons of their rows.
void RegisterResourcePictures(platform::SpriteLibrary& library, const ContentDataTable& resources);

// The colour a resource's icon is drawn in.
platform::Color ColourOf(const std::string& resource);
inline constexpr const char* RoomIconPrefix = "room_icon_";
// RoomIconPrefix + the kind's name.
std::string RoomIcon(Rooms::Room kind);

// The inline sprites of prices in cans: "<sprite=0>" is a can, in ink.
std::shared_ptr<const platform::ui::SpriteAsset> CansAsset(const platform::SpriteLibrary& library);

}  // namespace GameIcons
