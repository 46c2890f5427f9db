/*
 * Sorts one object's components by role in a single pass, repeated only when the instance ids or
 * their order differ from those seen last time.
 */
#include "platform/ui/UiParts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectMask2D.h"

namespace platform::ui {

void UiParts::Update(const GameObject& object) {
    const auto& components = object.Components();
    bool same = components.size() == seen.size();
    // The size check comes first, so components[i] stays in range here.
    for (std::size_t i = 0; same && i < seen.size(); ++i) same = components[i]->GetInstanceID() == seen[i];
    if (same) return;

    *this = {};
    std::size_t selfControllers = 0;
    for (const auto& owned : components) {
        Component* c = owned.get();
        seen.push_back(c->GetInstanceID());
        if (auto* g = dynamic_cast<Graphic*>(c)) graphics.push_back(g);
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) elements.emplace_back(c, e);
        if (auto* e = dynamic_cast<const LayoutElement*>(c)) layoutElements.push_back(e);
        // Each self controller goes in behind the earlier ones: components A (other), S1, S2 end
        // as S1, S2, A.
        if (auto* self = dynamic_cast<ILayoutSelfController*>(c))
            controllers.insert(controllers.begin() + static_cast<std::ptrdiff_t>(selfControllers++), {c, self});
        else if (auto* other = dynamic_cast<ILayoutController*>(c))
            controllers.emplace_back(c, other);
        // With several groups or masks on the object, the first one counts.
        if (auto* g = dynamic_cast<CanvasGroup*>(c); g && !group) group = g;
        if (auto* m = dynamic_cast<RectMask2D*>(c); m && !mask) mask = m;
    }
}

}  // namespace platform::ui
