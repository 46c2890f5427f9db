/*
 * Maps a resource's name to the top bar image that stands for it, comparing exact lower-case
 * names.
 */
#include "framework/hud/ThisPanelTopMain.h"

#include "platform/core/GameObject.h"

platform::GameObject* ThisPanelTopMain::IconOf(const std::string& resource) const {
    if (resource == "can") return imageCan.Get();
    if (resource == "pill") return imagePill.Get();
    if (resource == "water") return imageWater.Get();
    if (resource == "scrap") return imageScrap.Get();
    if (resource == "alcohol") return imageAlcohol.Get();
    if (resource == "tabaco") return imageTabaco.Get();
    // Items have no image of their own and share the one of the hobos.
    if (resource == "items") return imageHumans.Get();
    return nullptr;
}
