#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIAppearEffectBase;

// The bottom bar: it hides while a room or school panel is open.
class ThisPanelBottomBar : public platform::Component {
public:
    enum class Source { UNKNOWN = 0, ROOM_PANEL = 1, SCHOOL_PANEL = 2 };

    platform::Ref<UIAppearEffectBase> dissapearEffect;
    Source closeSource = Source::UNKNOWN;  // the source of the hide that runs

    void OnCreate() override;
    void PanelClose(Source source);
    // Ends a hide of the same source at once; a hide of another source still ends hidden.
    void PanelOpen(Source source);

private:
    void CloseAction();
};
