#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/events/Hook.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

// Hands the pointer events of its object to whoever subscribes, for code that watches
// an object it does not own (the end of a drag on a scrollbar). Like any component with
// drag handlers, it takes drags of its object for itself.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
public:
    enum class Type {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        InitializePotentialDrag,
        BeginDrag,
        Drag,
        EndDrag,
        Scroll,
        Count
    };

    Hook<PointerEventData&>& On(Type type) { return hooks[static_cast<std::size_t>(type)]; }

    void OnPointerEnter(PointerEventData& data) override { On(Type::PointerEnter).Invoke(data); }
    void OnPointerExit(PointerEventData& data) override { On(Type::PointerExit).Invoke(data); }
    void OnPointerDown(PointerEventData& data) override { On(Type::PointerDown).Invoke(data); }
    void OnPointerUp(PointerEventData& data) override { On(Type::PointerUp).Invoke(data); }
    void OnPointerClick(PointerEventData& data) override { On(Type::PointerClick).Invoke(data); }
    void OnInitializePotentialDrag(PointerEventData& data) override { On(Type::InitializePotentialDrag).Invoke(data); }
    void OnBeginDrag(PointerEventData& data) override { On(Type::BeginDrag).Invoke(data); }
    void OnDrag(PointerEventData& data) override { On(Type::Drag).Invoke(data); }
    void OnEndDrag(PointerEventData& data) override { On(Type::EndDrag).Invoke(data); }
    void OnScroll(PointerEventData& data) override { On(Type::Scroll).Invoke(data); }

private:
    std::array<Hook<PointerEventData&>, static_cast<std::size_t>(Type::Count)> hooks;
};

}  // namespace platform::ui
