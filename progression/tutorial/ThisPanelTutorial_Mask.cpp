/*
 * Covers the screen except for one hole and moves that hole on request. Requests from the tutorial
 * manager come through the subscription made in Follow to Apply, which picks the matching method.
 * The methods that change the hole place it first and call Layout afterwards, since Layout derives
 * the cover pieces from the hole's current position and size.
 */
#include "progression/tutorial/ThisPanelTutorial_Mask.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "progression/ManagerTutorial.h"
#include "platform/tween/Tweens.h"

using platform::Rect;
using platform::Vector2;

// If either corner cannot be converted, the hole keeps its former place and size.
void ThisPanelTutorial_Mask::PlaceHole(const Rect& rect) {
    auto& self = platform::ui::RectTransform::Of(gameObject());
    Vector2 a, b;
    // The screen's y runs down, the mask's up: the local corners come out swapped in y.
    if (unMask && self.ScreenPointToLocal(rect.Min(), a) && self.ScreenPointToLocal(rect.Max(), b)) {
        // Corners (-100, 50) and (20, -30) give a centre of (-40, 10) and a size of 120 by 80.
        const Rect local = Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
        unMask->SetAnchoredPosition(local.Center());
        unMask->SetSizeDelta(local.Size());
    }
}

void ThisPanelTutorial_Mask::Follow(ManagerTutorial& tutorial) {
    asked = tutorial.maskAsked.Subscribe([this](const TutorialMaskRequest& request) { Apply(request); });
}

void ThisPanelTutorial_Mask::Apply(const TutorialMaskRequest& request) {
    using What = TutorialMaskRequest::What;
    switch (request.what) {
    case What::Show:
        gameObject().SetActive(true);
        if (request.onHoleTap) Setup(request.hole, request.onHoleTap);
        else Setup(request.hole, request.clicks);
        break;
    case What::Fit: Fit(request.hole); break;
    case What::Move: UpdatePosition(request.hole.Center()); break;
    case What::Hide: gameObject().SetActive(false); break;
    }
}

void ThisPanelTutorial_Mask::Fit(const Rect& rect) {
    PlaceHole(rect);
    Layout();
}

void ThisPanelTutorial_Mask::Setup(const Rect& rect, int clickCount) {
    PlaceHole(rect);
    // A fade still running from before would write its alpha over the reset below.
    darken.Kill();
    SetDarkness(0);
    if (targetButton) targetButton->SetActive(false);
    unMaskClickCallback = nullptr;
    clicks = clickCount;
    Layout();
}

void ThisPanelTutorial_Mask::Setup(const Rect& rect, std::function<void()> unMaskCallback) {
    // This call hides the catcher and clears the callback, so both are set only after it.
    Setup(rect, 3);
    if (targetButton) targetButton->SetActive(true);
    unMaskClickCallback = std::move(unMaskCallback);
}

void ThisPanelTutorial_Mask::UpdatePosition(Vector2 screenCentre) {
    Vector2 local;
    if (unMask && platform::ui::RectTransform::Of(gameObject()).ScreenPointToLocal(screenCentre, local))
        unMask->SetAnchoredPosition(local);
    Layout();
}

void ThisPanelTutorial_Mask::OnClick() {
    // With three clicks, the first two taps leave 2 and 1 and return; the third starts the fade.
    if (--clicks > 0) return;
    clicks = 0;
    darken.Kill();
    darken = platform::Tweens::Float(Darkness(), DARK_ALPHA, DARK_SECONDS, [this](float alpha) { SetDarkness(alpha); })
                 .SetTarget(gameObject());
}

void ThisPanelTutorial_Mask::OnUnMaskClick() {
    // The member is emptied before the call, so a callback that sets the mask up again can store a
    // new one without losing it.
    auto callback = std::move(unMaskClickCallback);
    unMaskClickCallback = nullptr;
    if (callback) callback();
}

float ThisPanelTutorial_Mask::Darkness() const { return blend[0] ? blend[0]->color.a : 0; }

Rect ThisPanelTutorial_Mask::HoleOnScreen() const { return unMask ? unMask->GetScreenRect() : Rect{}; }

// The fade's setter captures this, so it must not outlive the mask.
void ThisPanelTutorial_Mask::OnDestroy() { darken.Kill(); }

void ThisPanelTutorial_Mask::SetDarkness(float alpha) {
    for (const auto& piece : blend)
        if (piece) piece->color = {0, 0, 0, alpha};
}

void ThisPanelTutorial_Mask::Layout() {
    if (!unMask) return;
    // The four pieces tile the mask around the hole, in the mask's own units about its centre.
    const Rect whole = platform::ui::RectTransform::Of(gameObject()).GetRect();
    const Vector2 centre = unMask->GetAnchoredPosition();
    const Vector2 half = unMask->GetSizeDelta() * 0.5f;
    // Clamping keeps piece sizes from going negative: on a mask from -400 to 400, a hole from 350
    // to 450 gets right = 400 and a right piece of zero width.
    const float left = std::clamp(centre.x - half.x, whole.x, whole.XMax());
    const float right = std::clamp(centre.x + half.x, whole.x, whole.XMax());
    const float bottom = std::clamp(centre.y - half.y, whole.y, whole.YMax());
    const float top = std::clamp(centre.y + half.y, whole.y, whole.YMax());
    const std::array<Rect, 4> pieces = {
        Rect::MinMax({whole.x, top}, whole.Max()),                      // above
        Rect::MinMax(whole.Min(), {whole.XMax(), bottom}),              // below
        Rect::MinMax({whole.x, bottom}, {left, top}),                   // left
        Rect::MinMax({right, bottom}, {whole.XMax(), top}),             // right
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!blend[i]) continue;
        auto& rect = blend[i]->rectTransform();
        rect.SetAnchoredPosition(pieces[i].Center());
        rect.SetSizeDelta(pieces[i].Size());
    }
}
