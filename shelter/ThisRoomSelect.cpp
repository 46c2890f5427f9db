/*
 * Switches the parts of a highlight for two displays, the assign verdict and the plain selection.
 * Both start by hiding all parts, so nothing of the previous display remains, and then show their
 * own. The verdict's colour picks the arrow and the frame's tint, and red also suppresses the
 * skill number.
 */
#include "shelter/ThisRoomSelect.h"

#include <stdexcept>
#include <string>

#include "hobos/ThisHuman.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "shelter/ThisRoom.h"

namespace {
void Show(const platform::Ref<platform::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// The highlight is a child of its room; the exit door carries one without a room.
const ThisRoom* ParentRoom(const platform::Component& select) {
    const platform::Transform* parent = select.transform().GetParent();
    return parent ? parent->gameObject().GetComponent<ThisRoom>() : nullptr;
}

}  // namespace

void ThisRoomSelect::SetUpTurOff() {
    for (const auto* part : {&skillPanel, &namePanel, &select, &lines, &arrowGreen, &arrowYellow, &arrowRed})
        Show(*part, false);
}

void ThisRoomSelect::SetUpAssign(SelectColor color, const ThisHuman* dragged) {
    SetUpTurOff();
    // None has no arrow, and it also skips the tint, so the frame keeps the colour it had last.
    const platform::Ref<platform::GameObject>* arrow = color == SelectColor::Green    ? &arrowGreen
                                                       : color == SelectColor::Yellow ? &arrowYellow
                                                       : color == SelectColor::Red    ? &arrowRed
                                                                                      : nullptr;
    if (arrow) {
        // The veil keeps its own transparency: the room stays in sight under it.
        if (auto* frame = lines ? lines->GetComponent<platform::SpriteRenderer>() : nullptr)
            frame->color = colors[static_cast<std::size_t>(color)].WithAlpha(frame->color.a);
        Show(*arrow, true);
    }
    Show(lines, true);
    Show(namePanel, true);
    if (nameText) {
        // The parent is the room, so its name is shown; a highlight without a parent shows its
        // own.
        const platform::Transform* parent = transform().GetParent();
        nameText->SetText(parent ? parent->gameObject().name : gameObject().name);
    }
    SetUpSkillText(color, dragged);
}

void ThisRoomSelect::SetUpSelect() {
    SetUpTurOff();
    Show(select, true);
}

void ThisRoomSelect::SetUpSkillText(SelectColor color, const ThisHuman* dragged) {
    const ThisRoom* room = ParentRoom(*this);
    // These early returns rely on SetUpTurOff having hidden the skill panel before.
    if (!room || !dragged || color == SelectColor::Red || Rooms::GetRoomPurpose(room->roomId) == Rooms::Purpose::school)
        return;
    const People::Stats stat = Rooms::GetRoomStat(room->roomId);
    if (stat == People::Stats::none) return;
    Show(skillPanel, true);
    int value = ThisHuman::StatOf(dragged->statsFinal, stat);
    // With room to spare, the hobo's whole stat is the gain. In a full room he would replace the
    // worst occupant, so 5 against 3 shows "+2" and 2 against 4 shows "-2".
    if (static_cast<int>(room->people().size()) >= room->humansCap) {
        const ThisHuman* worst = room->GetWorstHuman();
        if (!worst) throw std::runtime_error("There is no human for replace.");
        value -= ThisHuman::StatOf(worst->statsFinal, stat);
    }
    if (skillText) skillText->SetText(value < 0 ? std::to_string(value) : "+" + std::to_string(value));
}
