#pragma once

#include <functional>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/math/Random.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

class RewardImageDrag;
class TrashCan;
class TrashImageDrag;
class TrashItemTooltip;
namespace Hobo::Rewards {
class Reward;
}
namespace platform::ui {
class Button;
class Image;
class Text;
struct PointerEventData;
}  // namespace platform::ui

// The search board: the opened can strewn with trash and its finds, the backpack that takes up
// to the can's limit of finds, and the collecting when the search ends. What the backpack holds
// is credited once, when the board begins to close or the game is left (focus lost or quit); the
// flight of the pictures afterwards only shows it.
class TrashHandler : public platform::Component {
public:
    using RewardList = std::vector<std::shared_ptr<Hobo::Rewards::Reward>>;

    // Templates: a trash piece (an image with TrashImageDrag), a find (an image with
    // RewardImageDrag), each made under the given parent; the can picture of a type.
    std::function<TrashImageDrag&(platform::Transform& parent)> trashTemplate;
    std::function<RewardImageDrag&(platform::Transform& parent)> rewardTemplate;
    std::function<TrashCan&(const std::string& type, platform::Transform& parent)> canTemplate;
    // The resource drop display: a resource find's picture counted into its HUD counter.
    std::function<void(const std::string& resourceId, float value, platform::Vector3 from)> showDrop;

    platform::Ref<TrashItemTooltip> itemTooltip;
    std::vector<std::shared_ptr<const platform::Sprite>> trashSprites;
    platform::Ref<platform::GameObject> trashCanParent;
    platform::Ref<platform::ui::Image> backpackContent;
    platform::Ref<platform::ui::Text> foundText;
    platform::Ref<platform::ui::Text> countText;
    platform::Ref<platform::ui::Button> collectButton;
    platform::Ref<platform::GameObject> canvasBuild;
    platform::Ref<platform::GameObject> buttonLoot;
    platform::Random random{std::random_device{}()};

    static inline platform::Ref<TrashItemTooltip> ItemTooltip;

    // The board point of each find, in placement order, for n finds among trashAmount pieces:
    // every n-th point while that reaches them all, closer together where it would not.
    static std::vector<int> RewardPoints(int rewards, int trashAmount);

    void OnCreate() override;
    void FillUpContainer(const std::string& type, int trashAmount, int limit, const RewardList& rewards);
    // Jumps the remaining finds into the backpack, up to its limit.
    void CollectAllRewards();
    // Lands every jump under way at once.
    void FinishCollectAll();
    // Credits what the backpack holds and has not been credited; the board plays on, the credited
    // finds held in the backpack (they are the player's now).
    void CreditBackpack();
    // Flies the backpack's pictures off and clears the board (crediting first if not yet done).
    void CollectTrash();

    const RewardList& CollectedRewards() const { return collectedRewards; }
    const std::vector<platform::Ref<RewardImageDrag>>& AvailableRewards() const { return availableRewards; }
    int BagLimit() const { return bagLimit; }
    TrashCan* CurrentCan() const { return trashCan.Get(); }

private:
    void TrashDropped(TrashImageDrag& image, platform::ui::PointerEventData& data);
    void RewardDropped(RewardImageDrag& image, platform::ui::PointerEventData& data);
    bool HitsBackpack(platform::Vector2 screenPoint) const;
    bool InsideCan(platform::Vector2 screenPoint) const;
    void MoveToBackpack(RewardImageDrag& image);
    void MoveToTrashCan(RewardImageDrag& image);
    void SetupRewardInBackpack(RewardImageDrag& image);
    void ShowCount();
    void Place(platform::GameObject& object, platform::Vector2 point);

    platform::Ref<TrashCan> trashCan;
    std::vector<platform::Ref<platform::GameObject>> trashObjects;
    int bagLimit = 0;
    RewardList collectedRewards;
    std::vector<platform::Ref<RewardImageDrag>> collectedRewardObjects;
    std::vector<platform::Ref<RewardImageDrag>> availableRewards;
    std::vector<platform::Tween> jumps;
    std::vector<platform::Subscription> drops;
    std::size_t credited = 0;  // the first finds of collectedRewards, already the player's
};
