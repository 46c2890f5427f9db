#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}
class ScrollSwipeHandler;

// A carousel without scrollbar whose pages follow the number of its cards: the
// handler is initialised again whenever that number changes.
class ThisPanelSnap : public platform::Component {
public:
    int visibleCards = 1;
    platform::Ref<platform::GameObject> content;
    platform::Ref<ScrollSwipeHandler> swipeHandler;

    // The arrow buttons.
    void NextCardR();
    void NextCardL();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Initialize();

    int childsCount = 0;
};
