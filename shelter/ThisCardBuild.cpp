/*
 * Keeps a build card's price in step with the number of rooms standing. SetUpPrice loads the kind
 * and the price terms, buildedRooms changes the count, and both end in UpdateCurrenPrice, which
 * refreshes the price and the label. PriceAfter holds the formula for both the next price and the
 * destroy return.
 */
#include "shelter/ThisCardBuild.h"

#include <algorithm>
#include <stdexcept>

#include "framework/content/ContentRow.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

std::vector<ThisCardBuild*> ThisCardBuild::Under(const platform::GameObject& list) {
    std::vector<ThisCardBuild*> cards;
    for (platform::Transform* child : list.transform().Children())
        if (auto* card = child->gameObject().GetComponent<ThisCardBuild>()) cards.push_back(card);
    return cards;
}

void ThisCardBuild::SetUpPrice(const ContentRow& row) {
    const std::string id = row["id"].ToText();
    const auto kind = Rooms::RoomFromName(id);
    // Thrown before any field is written, so a card with an unknown id keeps its earlier kind and
    // prices.
    if (!kind) throw std::runtime_error("The build card \"" + id + "\" names no room kind.");
    roomId = *kind;
    roomPriceBase = row["price"].ToInt();
    roomAddPrice = row["roomPriceAdd"].ToInt();
    UpdateCurrenPrice();
}

void ThisCardBuild::buildedRooms(int value) {
    _buildedRooms = std::max(0, value);
    UpdateCurrenPrice();
}

void ThisCardBuild::UpdateCurrenPrice() {
    roomPirceCurrent = PriceAfter(_buildedRooms);
    if (buttonText) buttonText->SetText("<sprite=0> " + std::to_string(roomPirceCurrent));
}

void ThisCardBuild::AddTextInfo(const std::string& info1, const std::string& info2) {
    // A card without an info panel or a line template simply goes without information lines.
    if (!panelInfo || textLineTemplate.empty()) return;
    platform::GameObject& line = gameObject().GetWorld().Instantiate(textLineTemplate, &panelInfo->transform());
    const auto children = line.transform().Children();
    if (children.empty()) throw std::runtime_error("A build card's text line has no text.");
    if (auto* text = children.front()->gameObject().GetComponent<platform::ui::Text>())
        text->SetText("<color=#A96E4F>" + info1 + "<color=#472210>" + info2);
}

// The last room was bought while one fewer stood, hence the - 1. With a base of 100, a step of 50
// and three rooms built, it returns 200, while the next room costs 250.
float ThisCardBuild::WahtIsBuildingDestroyReturn() const {
    return static_cast<float>(PriceAfter(_buildedRooms - 1));
}

int ThisCardBuild::PriceAfter(int built) const {
    // In 64 bits and held to an int: a saved count far up cannot overflow the price.
    const std::int64_t price = roomPriceBase + std::int64_t{roomAddPrice} * built;
    return static_cast<int>(std::clamp<std::int64_t>(price, INT32_MIN, INT32_MAX));
}
