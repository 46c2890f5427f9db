#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Subscription.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class EventTrigger;
class RectTransform;
class Scrollbar;
}  // namespace platform::ui

// Turns a horizontal scroll view into pages of cards: one snap position per page,
// computed from the cards' widths; a release after a drag either swipes to the next
// or previous page or snaps to the nearest one. With a scrollbar the pages are its
// values (0 to 1), otherwise local x positions of the content.
class ScrollSwipeHandler : public platform::Component,
                           public platform::ui::IBeginDragHandler,
                           public platform::ui::IEndDragHandler {
public:
    struct ScrollBarElement {
        float Value = 0;
        int Index = 0;
    };
    // Moves to page index and runs callback (may be empty) when there.
    using ScrollToDelegate = std::function<void(int index, std::function<void()> callback)>;

    float minSwipeVelocity = 1.5f;  // screen widths per second
    float minSwipeScreenPercentage = 0.15f;
    float maxSwipeScreenPercentage = 0.3f;  // up to this length, the length alone makes a swipe
    float tweenTimeBetweenElements = 0.25f;
    bool cycleScrolling = false;
    ScrollToDelegate ScrollToElement = [](int, std::function<void()>) {};

    // groupInNumber: the cards visible at once. A content with fewer cards than that
    // gives no page and leaves the handler as it was.
    void InitializeSwipeHandler(platform::ui::RectTransform& contentTransform, platform::ui::Scrollbar* scrollbar,
                                int groupInNumber, float elementSpacing);
    void ScrollToNextElement();
    void ScrollToPreviousElement();
    // Snaps to the page nearest to the present position; of two equally near, the lower.
    void UpdateCurrentScrollbarValue();

    bool IsInitialized() const { return _isInitialized; }
    const ScrollBarElement& CurrentElement() const { return _currentElement; }
    const std::vector<ScrollBarElement>& Elements() const { return _scrollbarCollection; }

    void OnBeginDrag(platform::ui::PointerEventData& data) override;
    void OnEndDrag(platform::ui::PointerEventData& data) override;
    void OnDestroy() override;

private:
    // Whether a release after a drag from press to release in `seconds` of game time is a swipe.
    bool IsSwipe(float pressX, float releaseX, double seconds) const;
    const ScrollBarElement& Page(int index) const;
    void ScrollToScrollbarValue(int index, std::function<void()> callback);
    void ScrollToContentPosition(int index, std::function<void()> callback);
    void OnScrollbarEndDrag();

    double _swipeStartTime = 0;
    bool _isInitialized = false;
    platform::Ref<platform::ui::RectTransform> _contentTransform;
    platform::Ref<platform::ui::Scrollbar> _scrollbar;
    platform::Ref<platform::ui::EventTrigger> _scrollbarEventTrigger;
    platform::Subscription _eventTriggerEntry;
    ScrollBarElement _currentElement;
    std::vector<ScrollBarElement> _scrollbarCollection;
};
