/*
 * Lays out a search board, sorts the releases of dragged pictures into bag or can, and pays out
 * what the bag holds. FillUpContainer makes the pieces and subscribes to their release hooks,
 * which come back through TrashDropped and RewardDropped and are judged by the screen point.
 * CollectAllRewards fills the bag with tweens that end in the same MoveToBackpack as a drag.
 * collectedRewards and collectedRewardObjects run parallel by index, and credited counts the paid
 * entries at their front. FillUpContainer, CreditBackpack and CollectTrash land the running jumps
 * before they touch those lists, because a landing still appends to both.
 */
#include "progression/trash/TrashHandler.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "progression/Rewards.h"
#include "progression/trash/ShapeRandomizer.h"
#include "progression/trash/TrashCan.h"
#include "progression/trash/TrashImageDrag.h"
#include "progression/trash/TrashItemTooltip.h"

namespace {
// Both the length of one jump and the gap between jump starts in CollectAllRewards, so a find
// takes off as the one before it lands.
constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpHeight = 60;   // canvas pixels
constexpr float kScatter = 80;      // around the backpack's middle
constexpr float kItemFlight = 0.6f;
constexpr float kItemStagger = 0.15f;
constexpr float kResourceStagger = 0.2f;
}  // namespace

// The last index is (rewards - 1) * stride, and stride is at most total / rewards, so it stays
// below total. With 3 finds and 10 trash pieces, total is 13 and stride min(3, 4) = 3, giving 0,
// 3, 6. With 5 finds and 4 pieces, 9 / 5 leaves stride 1, giving 0 to 4. A negative trash amount
// counts as zero.
std::vector<int> TrashHandler::RewardPoints(int rewards, int trashAmount) {
    std::vector<int> points;
    if (rewards <= 0) return points;
    const int total = std::max(0, trashAmount) + rewards;
    const int stride = std::max(1, std::min(rewards, total / rewards));
    for (int r = 0; r < rewards; ++r) points.push_back(r * stride);
    return points;
}

void TrashHandler::OnCreate() {
    if (backpackContent) backpackContent->alphaHitTestMinimumThreshold = 0.5f;
    // Published through a static so that finds can reach the card without a reference to the
    // board.
    ItemTooltip = itemTooltip;
    if (itemTooltip) itemTooltip->Hide();
}

// Has to run after each change to collectedRewards, since the number and the button's state are
// only refreshed here. An empty bag cannot be collected.
void TrashHandler::ShowCount() {
    if (foundText) foundText->SetText(std::to_string(collectedRewards.size()));
    if (collectButton) collectButton->SetInteractable(!collectedRewards.empty());
}

// Also registers the object in trashObjects, the list by which CollectTrash later removes what was
// left outside the bag.
void TrashHandler::Place(platform::GameObject& object, platform::Vector2 point) {
    object.transform().localPosition = {point.x, point.y, 0};
    object.transform().localRotation = random.Value() * 360;
    trashObjects.emplace_back(&object);
}

// Rebuilds the board for a newly opened can. Finds still in the bag are dropped from the lists
// without being paid, so CreditBackpack has to come first if they are to count.
void TrashHandler::FillUpContainer(const std::string& type, int trashAmount, int limit, const RewardList& rewards) {
    // Must precede the clears: a jump landing later would put a find of the old board into the new
    // bag.
    FinishCollectAll();
    collectedRewards.clear();
    collectedRewardObjects.clear();
    availableRewards.clear();
    credited = 0;
    drops.clear();
    bagLimit = std::max(0, limit);
    ShowCount();
    if (countText) countText->SetText(std::to_string(bagLimit));

    // A missing template throws after the lists are reset but before the old can's picture is
    // destroyed.
    if (!trashCanParent || !canTemplate || !trashTemplate || !rewardTemplate)
        throw std::runtime_error("The search board has no can, trash or find template.");
    for (platform::Transform* child : trashCanParent->transform().Children()) gameObject().GetWorld().Destroy(&child->gameObject());
    trashCan = &canTemplate(type, trashCanParent->transform());
    ShapeRandomizer* area = trashCan->shape.Get();
    if (!area) throw std::runtime_error("The can picture \"" + type + "\" has no area.");

    const int n = static_cast<int>(rewards.size());
    const int total = std::max(0, trashAmount) + n;
    const std::vector<platform::Vector2> points = area->GetRandomPoints(total, random);
    // The indices ascend, so the single cursor next is enough to match them against i while the
    // loop walks the points once.
    const std::vector<int> findAt = RewardPoints(n, trashAmount);
    std::size_t next = 0;
    for (int i = 0; i < total; ++i) {
        if (next < findAt.size() && findAt[next] == i) {
            RewardImageDrag& find = rewardTemplate(area->transform());
            find.reward = rewards[next++];
            if (find.img) {
                find.img->sprite = find.reward->img;
                find.img->preserveAspect = true;
            }
            // The subscription is kept in drops, which the next fill clears along with the old
            // pieces.
            drops.push_back(find.OnRewardDropped.Subscribe(
                [this](RewardImageDrag& image, platform::ui::PointerEventData& data) { RewardDropped(image, data); }));
            availableRewards.emplace_back(&find);
            Place(find.gameObject(), points[static_cast<std::size_t>(i)]);
            continue;
        }
        TrashImageDrag& piece = trashTemplate(area->transform());
        if (!trashSprites.empty() && piece.img) {
            const auto k = static_cast<std::size_t>(random.Value() * static_cast<float>(trashSprites.size() - 1));
            piece.img->sprite = trashSprites[std::min(k, trashSprites.size() - 1)];
            piece.img->SetNativeSize();
        }
        // Gives trash a size between 75% and 100% of its native one; finds keep their template's
        // size.
        const float scale = 0.75f + 0.25f * random.Value();
        piece.transform().localScale = {scale, scale, scale};
        drops.push_back(piece.OnDropped.Subscribe(
            [this](TrashImageDrag& image, platform::ui::PointerEventData& data) { TrashDropped(image, data); }));
        Place(piece.gameObject(), points[static_cast<std::size_t>(i)]);
    }
    area->SetBiggerAreaForTrashSearch();
}

// Without a can or its area every point counts as outside, so released pieces go back to where
// they were picked up.
bool TrashHandler::InsideCan(platform::Vector2 screenPoint) const {
    const TrashCan* can = trashCan.Get();
    return can && can->shape && can->shape->IsInside(screenPoint);
}

bool TrashHandler::HitsBackpack(platform::Vector2 screenPoint) const {
    if (!backpackContent) return false;
    // The outermost canvas's raycaster, as the event system would ask it.
    platform::ui::GraphicRaycaster* raycaster = nullptr;
    // The loop does not stop at the first raycaster but overwrites it on the way up, which leaves
    // the one nearest the root.
    for (platform::Transform* up = &transform(); up; up = up->GetParent())
        if (auto* found = up->gameObject().GetComponent<platform::ui::GraphicRaycaster>()) raycaster = found;
    if (!raycaster) return false;
    std::vector<platform::ui::RaycastResult> hits;
    raycaster->Raycast(screenPoint, hits);
    // Looks through all hits, not just the topmost, because the dragged picture itself lies under
    // the finger.
    return std::ranges::any_of(hits, [this](const platform::ui::RaycastResult& hit) {
        return hit.gameObject.Get() == &backpackContent->gameObject();
    });
}

void TrashHandler::TrashDropped(TrashImageDrag& image, platform::ui::PointerEventData& data) {
    if (!InsideCan(data.position)) image.RevertPosition();
}

// The order of the branches settles overlaps. Where bag and can cover the same point, a loose find
// goes into the bag if there is room, and a bagged one goes back to the can. With a limit of 3 and
// 3 finds held, a fourth released on the bag fails the room test: it flies back if the point is
// outside the can and stays put if it is inside.
void TrashHandler::RewardDropped(RewardImageDrag& image, platform::ui::PointerEventData& data) {
    const bool hit = HitsBackpack(data.position), inside = InsideCan(data.position);
    const bool room = static_cast<int>(collectedRewards.size()) < bagLimit;
    if (hit && room && !image.IsInBackpack) {
        MoveToBackpack(image);
    } else if (inside && image.IsInBackpack) {
        MoveToTrashCan(image);
    } else if (hit && image.IsInBackpack) {
        // The find never left the lists, but picking it up moved it under the can's area and
        // turned its mask off, so both are restored without counting it again.
        SetupRewardInBackpack(image);
    } else if (!inside && image.IsInBackpack) {
        image.RevertPosition();
        SetupRewardInBackpack(image);
    } else if (!inside) {
        image.RevertPosition();
    }
}

// Checks the limit itself because landing jumps call it directly, without the room test of
// RewardDropped. The picture and its reward are appended together to keep the two lists at equal
// indices.
void TrashHandler::MoveToBackpack(RewardImageDrag& image) {
    if (image.IsInBackpack || static_cast<int>(collectedRewards.size()) >= bagLimit) return;
    collectedRewardObjects.emplace_back(&image);
    collectedRewards.push_back(image.reward);
    ShowCount();
    SetupRewardInBackpack(image);
}

// Erases the same index from both lists; the reward goes first because its index is worked out
// from the iterator that the second erase invalidates. Credited finds are locked and their release
// is not reported, so an entry in front of credited is not removed here.
void TrashHandler::MoveToTrashCan(RewardImageDrag& image) {
    const auto at = std::ranges::find_if(collectedRewardObjects, [&](const auto& o) { return o.Get() == &image; });
    if (at != collectedRewardObjects.end()) {
        collectedRewards.erase(collectedRewards.begin() + (at - collectedRewardObjects.begin()));
        collectedRewardObjects.erase(at);
    }
    ShowCount();
    image.SetSoftableMaskComponent(false);
    if (image.TrashCanParent) image.transform().SetParent(&image.TrashCanParent->transform(), true);
    image.IsInBackpack = false;
}

// Changes only parent, mask and flag, never the lists, so it serves new finds as well as ones
// returning to the bag. The world position is kept, so the picture does not leap when its parent
// changes.
void TrashHandler::SetupRewardInBackpack(RewardImageDrag& image) {
    if (backpackContent) image.transform().SetParent(&backpackContent->transform(), true);
    image.SetSoftableMaskComponent(true);
    image.IsInBackpack = true;
}

void TrashHandler::CollectAllRewards() {
    if (!backpackContent) return;
    int room = bagLimit - static_cast<int>(collectedRewards.size()) - static_cast<int>(jumps.size());
    const platform::Vector3 target = backpackContent->transform().GetPosition();
    float delay = 0;
    for (const auto& find : availableRewards) {
        RewardImageDrag* image = find.Get();
        if (room <= 0) break;
        if (!image || image->IsInBackpack ||
            std::ranges::find(collectedRewards, image->reward) != collectedRewards.end())
            continue;
        --room;
        // Keeps the player from grabbing the find in flight; the landing unlocks it before handing
        // it to MoveToBackpack.
        image->locked = true;
        platform::Vector3 end = target;
        end.x += random.Range(-kScatter, kScatter);
        end.y += random.Range(-kScatter, kScatter);
        // A weak handle rather than the raw pointer, since the find may be destroyed before its
        // delayed landing runs.
        platform::Ref<RewardImageDrag> landing = image;
        jumps.push_back(platform::TransformTweens::Jump(image->transform(), end, kJumpHeight, 1, kJumpSeconds)
                            .SetDelay(delay)
                            .OnComplete([this, landing] {
                                if (RewardImageDrag* found = landing.Get()) {
                                    found->locked = false;
                                    MoveToBackpack(*found);
                                }
                            }));
        // Three finds start at 0, 0.3 and 0.6 seconds, and the last lands at 0.9.
        delay += kJumpSeconds;
    }
}

void TrashHandler::FinishCollectAll() {
    // Completing a jump lands its find; none is left in the air when the board goes.
    std::vector<platform::Tween> flying;
    // Emptying the member first means the landing callbacks run while the loop walks a local list
    // that they cannot alter.
    flying.swap(jumps);
    for (platform::Tween& jump : flying)
        if (jump.IsActive()) jump.Complete();
}

// Can be called repeatedly: credited only moves forward, so with 2 finds paid and a third added
// since, the next call applies just the third. Jumps are landed first so that finds in the air are
// paid too.
void TrashHandler::CreditBackpack() {
    FinishCollectAll();
    for (; credited < collectedRewards.size(); ++credited) {
        // A credited find cannot be taken out again: it would free its place for one more. One held
        // out of the bag at that moment goes back in.
        if (RewardImageDrag* image = collectedRewardObjects[credited].Get()) {
            image->locked = true;
            // A bagged find under another parent is being held by the finger, since OnPointerDown
            // moves it to the can's area.
            if (backpackContent && image->transform().GetParent() != &backpackContent->transform()) {
                image->RevertPosition();
                SetupRewardInBackpack(*image);
            }
        }
        // One failing reward is logged and the loop goes on to the rest. Its index is still
        // passed, so it is not tried again on the next call.
        try {
            if (const auto& reward = collectedRewards[credited]) reward->Apply();
        } catch (const std::exception& e) {
            platform::Log::Error("A trash find could not be credited: " + std::string(e.what()));
        }
    }
}

// Pays first, then only animates, so an interrupted flight costs the player nothing.
void TrashHandler::CollectTrash() {
    CreditBackpack();
    // What stayed outside the backpack is lost with the board.
    for (const auto& object : trashObjects)
        if (object && !std::ranges::any_of(collectedRewardObjects, [&](const auto& o) { return o && &o->gameObject() == object.Get(); }))
            gameObject().GetWorld().Destroy(object.Get());
    trashObjects.clear();
    // Resources and items run on separate clocks that both start at zero, while end holds the
    // latest finish so far. Two resources followed by two items start at 0 and 0.2, then 0 and
    // 0.15; end grows through 0.2, 0.4, 0.6 and 0.75.
    float resourceAt = 0, itemAt = 0, end = 0;
    for (std::size_t i = 0; i < collectedRewardObjects.size(); ++i) {
        RewardImageDrag* image = collectedRewardObjects[i].Get();
        const auto& reward = collectedRewards[i];
        if (!image) continue;
        image->locked = true;
        image->SetSoftableMaskComponent(false);
        // Moved out of the backpack, with the mask off, so that the flight is not clipped by the
        // bag's shape.
        if (canvasBuild) image->transform().SetParent(&canvasBuild->transform(), true);
        if (const auto* resource = dynamic_cast<const Hobo::Rewards::ResourceReward*>(reward.get())) {
            const platform::Vector3 from = image->transform().GetPosition();
            const std::string id = resource->GetResourceId();
            const float value = resource->value;
            // Everything is captured by value because the lists are cleared long before this call
            // runs.
            platform::Tweens::DelayedCall(resourceAt, [show = showDrop, id, value, from] {
                if (show) show(id, value, from);
            });
            platform::TransformTweens::Scale(image->transform(), 0.0f, 0.2f).SetDelay(resourceAt);
            resourceAt += kResourceStagger;
            end = std::max(end, resourceAt);
        } else {
            const platform::Vector3 to = buttonLoot ? buttonLoot->transform().GetPosition() : image->transform().GetPosition();
            platform::TransformTweens::Jump(image->transform(), to, kJumpHeight * 2, 1, kItemFlight).SetDelay(itemAt);
            platform::TransformTweens::Scale(image->transform(), platform::Vector3{0.1f, 0.1f, 0}, kItemFlight)
                .SetDelay(itemAt)
                .SetEase(platform::Ease::Linear);
            end = std::max(end, itemAt + kItemFlight);
            itemAt += kItemStagger;
        }
        platform::Ref<platform::GameObject> gone = &image->gameObject();
        platform::Tweens::DelayedCall(end, [gone] {
            if (gone) gone->GetWorld().Destroy(gone.Get());
        });
    }
    // The pictures still in flight are now held only by their delayed calls. credited has to
    // return to zero together with the lists, or the first finds of the next bag would be skipped
    // as already paid.
    collectedRewards.clear();
    collectedRewardObjects.clear();
    availableRewards.clear();
    credited = 0;
    ShowCount();
}
