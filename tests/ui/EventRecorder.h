/*
 * Turns UI callbacks into lines of text, so that a test can compare one ordered list instead of
 * checking each handler. The overrides ignore the event data, apart from the press position kept
 * when a drag begins, and go through one private helper that appends to a list owned by the
 * caller. Several recorders given the same list interleave their entries in call order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

// Writes every UI event it receives into a shared journal as "name.event".
class EventRecorder : public platform::Component,
                      public platform::ui::IPointerDownHandler,
                      public platform::ui::IPointerUpHandler,
                      public platform::ui::IPointerClickHandler,
                      public platform::ui::IPointerEnterHandler,
                      public platform::ui::IPointerExitHandler,
                      public platform::ui::IBeginDragHandler,
                      public platform::ui::IDragHandler,
                      public platform::ui::IEndDragHandler {
public:
    // The journal is bound by reference and must outlive this component; the name is taken by
    // value and moved in.
    EventRecorder(std::vector<std::string>& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnPointerDown(platform::ui::PointerEventData&) override { Note("down"); }
    void OnPointerUp(platform::ui::PointerEventData&) override { Note("up"); }
    void OnPointerClick(platform::ui::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(platform::ui::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(platform::ui::PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(platform::ui::PointerEventData& d) override {
        Note("beginDrag");
        // Holds the position from the latest drag start; later drag and end events leave it alone.
        pressPosition = d.pressPosition;
    }
    void OnDrag(platform::ui::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(platform::ui::PointerEventData&) override { Note("endDrag"); }

    platform::Vector2 pressPosition;

private:
    void Note(const char* what) { journal.push_back(name + "." + what); }
    std::vector<std::string>& journal;
    std::string name;
};
