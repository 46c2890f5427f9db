#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {

class Graphic;

// The colours of a control's states, multiplied into its target graphic's tint.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // real seconds
};

// The base of controls: interactable or not (a canvas group above can switch it off
// too), pressed while a touch that went down on it is over it, selected after a
// press; the state colour tints the target graphic, fading in real time.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    // The control's own flag and that of every canvas group above it.
    bool IsInteractable() const;
    void SetInteractable(bool value);

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    bool IsPressed() const { return pointerDown && pointerInside; }

private:
    enum class State { Normal, Pressed, Selected, Disabled };
    State CurrentState() const;
    Color StateColor(State state) const;
    // Starts the fade to the present state's colour; instant puts it there at once.
    void Transition(bool instant);
    void StepFade(float seconds);

    bool interactable = true;
    bool pointerDown = false;
    bool pointerInside = false;
    bool selected = false;
    State shown = State::Normal;
    const Graphic* shownOn = nullptr;
    Color fadeFrom, fadeTo;
    float fadeElapsed = 0, fadeLength = 0;
};

}  // namespace platform::ui
