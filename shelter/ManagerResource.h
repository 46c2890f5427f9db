#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "shelter/Rooms.h"

class ContentDataTable;
class ManagerIncome;

// Every resource by its string id: the stocks that ManagerIncome holds plus a table of further
// resources. Reports each change on the event bus and to analytics, and pays prices.
class ManagerResource : public platform::Component {
public:
    // A price in the order its entries are paid, each resource once.
    using Price = std::vector<std::pair<std::string, float>>;

    platform::Ref<ManagerIncome> mgrIncome;
    const ContentDataTable* resourcesData = nullptr;  // by id: "img", "img_big", "token_price"
    std::map<std::string, float> otherResources;  // saved with the game

    float Get(const std::string& resource) const;
    // A signed change; an empty source sends no analytics.
    void Add(const std::string& resource, float value, const std::string& source);
    bool Pay(const std::string& resource, float value, const std::string& source);
    // Pays what is held of each entry; the shortfall is paid in tokens when payTokens allows it
    // and enough are held. Nothing is paid when it cannot be paid in full; tokens never go below 0.
    bool Pay(const Price& price, const std::string& source, bool payTokens);
    // Whether Pay would pay the price now.
    bool CanPay(const Price& price, bool payTokens) const;
    // The tokens that would stand in for what is not held of the price; none for a price that is no price.
    std::optional<float> ShortfallInTokens(const Price& price) const;
    // The cans a destroy gives back, through Add: the counter, the sound and the resource event
    // follow; the grid has sent the analytics already.
    static void CreditRefund(int cans);
    // The tokens that replace the part of value that is not held.
    float ConvertMissingToToken(const std::string& resource, float value) const;

    // The amount is credited at once; then one icon flies to the top bar, on scaled time. point is
    // a position on the canvas.
    void CollectCansUIFromCanvas(platform::Vector3 point, int amount, float moveTime);
    // From a point of the world, seen through the rendering camera.
    void CollectCansUIFromGlobal(platform::Vector3 point, int amount, float moveTime);
    // Pills and water only; their counters show the new stock when the icon lands.
    void CollectMaterialFromCanvas(Rooms::Material material, int amount, platform::Vector3 point, float moveTime);

    // The resource's small picture from the resources table; null, with an error, for one it lacks.
    std::shared_ptr<const platform::Sprite> GetResourceIcon(const std::string& resource) const;
    std::shared_ptr<const platform::Sprite> GetImg(const std::string& resource) const;
    std::shared_ptr<const platform::Sprite> GetBigImg(const std::string& resource) const;
    std::shared_ptr<const platform::Sprite> GetImg(const std::string& resource, const std::string& column) const;

private:
    ManagerIncome& Income() const;
    void CollectCans(platform::Vector3 point, int amount, float moveTime, const char* place);
};
