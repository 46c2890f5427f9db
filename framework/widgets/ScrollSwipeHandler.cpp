/*
 * InitializeSwipeHandler has to run first: it builds the table of pages and binds ScrollToElement
 * to the scrollbar or to the content. The end of a drag, a step to the next or previous page and
 * the release of the scrollbar then pick a page index and move through that delegate, which
 * records the page in _currentElement and starts a tween to its value. While the table is empty,
 * stepping and snapping do nothing, and the end of a drag only logs an error.
 */
#include "framework/widgets/ScrollSwipeHandler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/time/Time.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

using platform::ui::RectTransform;

void ScrollSwipeHandler::InitializeSwipeHandler(RectTransform& contentTransform, platform::ui::Scrollbar* scrollbar,
                                                int groupInNumber, float elementSpacing) {
    const platform::Transform& content = contentTransform.transform();
    const int children = content.ChildCount();
    // Five cards with three visible give 5 + 1 - 3 = 3 pages, the last one starting at the third
    // card; two cards with three visible give 0. The upper bound keeps a groupInNumber below 1
    // from asking for more pages than there are cards.
    const int pages = std::clamp(children + 1 - groupInNumber, 0, children);
    if (pages < 1) return;
    _contentTransform = &contentTransform;

    float spacing = elementSpacing;
    // The layout group's spacing takes precedence over elementSpacing, which counts only for a
    // content without such a group.
    if (auto* group = contentTransform.gameObject().GetComponent<platform::ui::HorizontalOrVerticalLayoutGroup>())
        spacing = group->spacing;

    // The spacing enters each page twice, not once per card before it.
    std::vector<float> raw;
    float widths = 0;
    for (int k = 0; k < pages; ++k) {
        // Offsets are negative because the content moves left to show later cards. Three pages of
        // cards 100 wide with a spacing of 10 give -20, -120 and -220.
        raw.push_back(-(2 * spacing + widths));
        if (auto* card = content.GetChild(k)->gameObject().GetComponent<RectTransform>())
            widths += card->GetRect().width;
    }
    // With a scrollbar each offset becomes a fraction of the last one: -120 / -220 is about 0.55
    // and the last page is 1. Without one the divisor of 1 keeps the offsets as positions.
    float divisor = scrollbar ? raw.back() : 1;
    // Cards without width put every page in one place: all at the start, not 0 / 0.
    if (divisor == 0) divisor = 1;
    _scrollbarCollection.clear();
    for (int k = 0; k < pages; ++k) _scrollbarCollection.push_back({raw[static_cast<std::size_t>(k)] / divisor, k});
    // The first page sits exactly at the start, without the doubled spacing the formula gives it.
    // It also puts a single page at 0, where the division above would have made it 1.
    _scrollbarCollection.front() = {0, 0};

    _isInitialized = true;
    // The current page goes back to the first, but nothing is scrolled here.
    _currentElement = _scrollbarCollection.front();

    _scrollbar = scrollbar;
    // A repeated initialization has to drop the handler on the earlier scrollbar, above all when
    // the new setup has none and no later line replaces the subscription.
    _eventTriggerEntry.Reset();
    _scrollbarEventTrigger = nullptr;
    if (scrollbar) {
        ScrollToElement = [this](int index, std::function<void()> callback) {
            ScrollToScrollbarValue(index, std::move(callback));
        };
        platform::GameObject& bar = scrollbar->gameObject();
        auto* trigger = bar.GetComponent<platform::ui::EventTrigger>();
        if (!trigger) trigger = &bar.AddComponent<platform::ui::EventTrigger>();
        _scrollbarEventTrigger = trigger;
        _eventTriggerEntry =
            trigger->On(platform::ui::EventTrigger::Type::EndDrag).Subscribe([this](platform::ui::PointerEventData&) {
                OnScrollbarEndDrag();
            });
    } else {
        ScrollToElement = [this](int index, std::function<void()> callback) {
            ScrollToContentPosition(index, std::move(callback));
        };
    }
}

void ScrollSwipeHandler::OnDestroy() {
    // The subscribed handler captures this, so it must not outlive the component.
    _eventTriggerEntry.Reset();
    _scrollbarEventTrigger = nullptr;
}

void ScrollSwipeHandler::OnScrollbarEndDrag() { UpdateCurrentScrollbarValue(); }

void ScrollSwipeHandler::OnBeginDrag(platform::ui::PointerEventData&) {
    _swipeStartTime = platform::Time::TimeSinceStart();
}

void ScrollSwipeHandler::OnEndDrag(platform::ui::PointerEventData& data) {
    if (!_isInitialized) {
        platform::Log::Error("Initialize ScrollSwipeHandler first!");
        return;
    }
    const double seconds = platform::Time::TimeSinceStart() - _swipeStartTime;
    const float moved = data.pressPosition.x - data.position.x;  // positive when the finger went left
    const bool swipe = IsSwipe(data.pressPosition.x, data.position.x, seconds);
    if (swipe && moved > 0)
        ScrollToNextElement();
    else if (swipe && moved < 0)
        ScrollToPreviousElement();
    else
        UpdateCurrentScrollbarValue();
}

bool ScrollSwipeHandler::IsSwipe(float pressX, float releaseX, double seconds) const {
    const float screens = std::abs(pressX - releaseX) / static_cast<float>(platform::Screen::Width());
    // On a screen 1000 wide, a drag of 200 is 0.2 of it and counts at any speed. A drag of 400 is
    // beyond the maximum and needs speed: in 0.2 s it makes 2 screens per second and is a swipe,
    // in 0.5 s it makes 0.8 and is not. A short drag of 100 can also pass by speed, for example in
    // 0.05 s.
    if (screens >= minSwipeScreenPercentage && screens <= maxSwipeScreenPercentage) return true;
    // A drag that took no game time (the game is frozen) has no speed: its length alone decides.
    return seconds > 0 && screens / seconds >= minSwipeVelocity;
}

void ScrollSwipeHandler::UpdateCurrentScrollbarValue() {
    if (_scrollbarCollection.empty()) return;
    // The searched position must be in the same units as the page values: a scrollbar value from 0
    // to 1, or the content's anchored x.
    const float search =
        _scrollbar ? std::clamp(_scrollbar->GetValue(), 0.0f, 1.0f) : _contentTransform->GetAnchoredPosition().x;
    const ScrollBarElement* nearest = &_scrollbarCollection.front();
    for (const ScrollBarElement& page : _scrollbarCollection)
        if (std::abs(page.Value - search) < std::abs(nearest->Value - search)) nearest = &page;
    _currentElement = *nearest;
    ScrollToElement(_currentElement.Index, nullptr);
}

void ScrollSwipeHandler::ScrollToNextElement() {
    const int count = static_cast<int>(_scrollbarCollection.size());
    if (count == 0) return;
    int index = _currentElement.Index + 1;
    if (index >= count) {
        if (!cycleScrolling) return;
        // With three pages, stepping on from index 2 gives 3 % 3 = 0, the first page.
        index %= count;
    }
    ScrollToElement(index, nullptr);
}

void ScrollSwipeHandler::ScrollToPreviousElement() {
    const int count = static_cast<int>(_scrollbarCollection.size());
    if (count == 0) return;
    int index = _currentElement.Index - 1;
    if (index < 0) {
        if (!cycleScrolling) return;
        index = count - 1;
    }
    ScrollToElement(index, nullptr);
}

// ScrollToElement is public, so an index may come from outside. Both movers look the page up here
// before anything else, so a bad index throws while the current page and any running tween are
// still untouched.
const ScrollSwipeHandler::ScrollBarElement& ScrollSwipeHandler::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(_scrollbarCollection.size()))
        throw std::runtime_error("The carousel has no page " + std::to_string(index) + " (it has " +
                                 std::to_string(_scrollbarCollection.size()) + ").");
    return _scrollbarCollection[static_cast<std::size_t>(index)];
}

void ScrollSwipeHandler::ScrollToScrollbarValue(int index, std::function<void()> callback) {
    _currentElement = Page(index);
    // The tween's setter holds this reference and not the member, so a later initialization with
    // another scrollbar does not redirect a running tween.
    platform::Ref<platform::ui::Scrollbar> bar = _scrollbar;
    platform::Tweens::Float(bar->GetValue(), _currentElement.Value, tweenTimeBetweenElements,
                            [bar](float value) { bar->SetValue(value); })
        .SetTarget(bar->gameObject())
        .OnComplete(std::move(callback));
}

void ScrollSwipeHandler::ScrollToContentPosition(int index, std::function<void()> callback) {
    _currentElement = Page(index);
    platform::Transform& content = _contentTransform->transform();
    // Two moves running together would both write the content's position.
    platform::TransformTweens::Kill(content);
    // Pages are offsets from the content's anchor, which need not sit at the viewport's pivot.
    const float anchor = content.localPosition.x - _contentTransform->GetAnchoredPosition().x;
    // With local x 40 and anchored x -100 the anchor is 140, so page value -120 gives a target of
    // 20, at which the anchored x is -120.
    platform::TransformTweens::LocalMove(content, {anchor + _currentElement.Value, content.localPosition.y, 0},
                                         tweenTimeBetweenElements)
        .OnComplete(std::move(callback));
}
