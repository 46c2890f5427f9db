#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "shelter/Rooms.h"

class ContentRow;
namespace platform {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

// A build card's unlocked face and its price: the kind it builds and how many of that kind
// stand, which sets the price of the next one.
class ThisCardBuild final : public platform::Component {
public:
    platform::Ref<platform::ui::Image> mainImage;
    platform::Ref<platform::ui::Text> nameText;
    platform::Ref<platform::GameObject> panelInfo;  // container of the information lines
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::ui::Text> buttonText;
    std::string textLineTemplate;  // a line whose child 0 holds its text
    platform::Ref<platform::GameObject> thisCardPanel;
    platform::Ref<platform::GameObject> thisCardPanelLocked;
    Rooms::Room roomId = Rooms::Room::none;
    int roomPriceBase = 0;
    int roomPirceCurrent = 0;  // the price of the next room of the kind
    int roomAddPrice = 0;
    platform::Subscription buttonClick;

    // The build cards among the list's children, in display order.
    static std::vector<ThisCardBuild*> Under(const platform::GameObject& list);

    // Reads "id" (a kind's member name), "price" and "roomPriceAdd" of a build card row.
    void SetUpPrice(const ContentRow& row);

    int buildedRooms() const { return _buildedRooms; }
    // Never below 0: a count can only come down for a room it counted.
    void buildedRooms(int value);
    // Recomputes the price and the button's label.
    void UpdateCurrenPrice();
    void AddTextInfo(const std::string& info1, const std::string& info2);
    // The price paid for the last room of the kind.
    float WahtIsBuildingDestroyReturn() const;

private:
    // The price of the next room once `built` rooms of the kind stand.
    int PriceAfter(int built) const;
    int _buildedRooms = 0;
};

// The locked face of a build card, on the same object: shown until the shelter holds enough hobos.
class ThisCardBuildLocked final : public platform::Component {
public:
    platform::Ref<platform::ui::Text> nameText;
    platform::Ref<platform::ui::Image> mainImage;
    platform::Ref<platform::ui::Text> humansText;
    int humansRequired = 0;
};
