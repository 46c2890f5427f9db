#pragma once

#include <vector>

#include "framework/camera/TouchReceiver.h"
#include "hobos/Whereabouts.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/math/Vector.h"
#include "shelter/Rooms.h"
#include "shelter/ThisRoomSelect.h"

class RoomCombatController;
class ThisHuman;
class ThisPlacesFire;
class ThisRoomPlace;

// A cell of the building grid.
struct MapIndex {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const MapIndex&) const = default;
};

// The room component on every room object (rooms, lifts, the entrance, the metro): what the room
// is, who is in it and where it lies on the grid. It moves hobos in and out of its work places.
class ThisRoom final : public platform::Component, public TouchReceiver, public CameraSelectable {
public:
    // Raised by AssignHuman whether or not the move succeeded.
    static inline platform::Hook<> HumanAssigned;
    // Raised once a hobo is moved or swapped in; fromBackQueue: he came from the back-door queue.
    static inline platform::Hook<ThisRoom&, ThisHuman&, bool> HumanAssignedToRoom;
    // Raised when the camera selects a room (the hub's selection is set first) or lets it go;
    // the panels decide what opens.
    static inline platform::Hook<ThisRoom&, bool> RoomSelected;
    // Raised when the player taps a room open, before the view moves to it: the hobo card closes.
    static inline platform::Hook<ThisRoom&> Tapped;
    // Every enabled room.
    static inline std::vector<ThisRoom*> AllRooms;

    Rooms::Room roomId = Rooms::Room::none;
    int humansCap = 2;    // 2 per size unit
    MapIndex minMapIndex;  // the first and last grid cell it covers
    MapIndex maxMapIndex;
    platform::Ref<platform::GameObject> wallLeft;
    platform::Ref<platform::GameObject> wallRight;
    bool movedClick = false;
    platform::Vector3 startTouch;
    bool IsRoomAttacked = false;
    platform::Ref<ThisPlacesFire> roomFire;  // the fire places; rooms without them never burn

    // Ignited and burning.
    bool IsBurning() const;
    // Smouldering or burning.
    bool HasFire() const;
    platform::Ref<RoomCombatController> roomCombatController;  // none for lifts, the entrance and the metro

    int lvl() const { return _lvl; }
    void lvl(int value);
    // The width in grid units, 1 to 3. Writing it sets the capacity; any other value is stored
    // and then refused.
    int size() const { return _size; }
    void size(int value);
    bool electricity() const { return _electricity; }
    // Lifts always have power: writing it on a lift is ignored.
    void electricity(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The dependants of the room's level, size and occupants: a production room's batch and the
    // shelter's demand. Capacities hook in here too.
    void UpdateDependices();

    // The occupants, in arrival order.
    const std::vector<platform::Ref<platform::GameObject>>& people() const { return _people; }
    // The list's side of a move (Whereabouts): he is appended while the room has space; he is
    // taken out and the first place he held is freed; a rebuilt room takes the occupants as they stand.
    void Admit(ThisHuman& human, WhereaboutsKey);
    void Release(ThisHuman& human, WhereaboutsKey);
    void TakeOccupants(const std::vector<platform::Ref<platform::GameObject>>& people, WhereaboutsKey);
    std::vector<ThisHuman*> PeopleNotOnTheParty() const;
    bool IsHumanInRoom(const ThisHuman& human) const;
    // The occupants of a room made by the grid (empty for a new building), each on the place of
    // his index.
    void SetHumans(const std::vector<platform::Ref<platform::GameObject>>& newPeople);
    // Puts the hobo on the place at once, as the grid and the load do: his destination, spot and facing.
    static void PlaceAtOnce(ThisHuman& human, platform::GameObject& place);

    // The player dropped a hobo on the room.
    void AssignHuman(ThisHuman& human);
    // The drag ghost of the hub's selected hobo was released over the room.
    void OnTriggerExitManual();
    // Moves a hobo into a free work place here; false, and nothing changes, when refused.
    bool MoveHumanHere(ThisHuman& human, bool instant, bool swapHobos);
    // Exchanges a hobo of another room with the weakest occupant here.
    bool SwapPeople(ThisHuman& human);
    // The alive occupant not at a party with the lowest stat of the kind (the first alive one
    // for kinds without a stat); nullptr when there is none.
    ThisHuman* GetWorstHuman() const;
    void HumanGoBackToWorkDestinity(ThisHuman& human, bool instant);
    // After a revival: into the panic when his room (party bedroom first) burns, else back to his place.
    void HumanResurectSetDestinity(ThisHuman& human);

    // The fire caught: everybody it reaches leaves his place and panics.
    void PanicInRoomStart();
    // The fire is over: the living stop panicking and go back to their places.
    void PanicInRoomStop();
    void HeadFogExtinguisherSetAll();

    // The front of the room: a burning room hides its sign and its collect panel; otherwise a
    // finished batch shows its collect panel, or the sign "Electricity" shows exactly while the
    // room has no power.
    void RoomFrontPanelSet();
    void HumanAssignShow(const ThisHuman& human);
    void SetSelected(const ThisHuman& human);
    void HumanAssignHide();
    ThisRoomSelect::SelectColor GetSelectColor(const ThisHuman& human) const;
    // The hobo stands on the room's floor between its walls.
    bool HasHumanInPavement(const ThisHuman& human) const;

    void OnMouseDownManual() override;
    void OnMouseDragManual() override;
    void OnMouseUpManual() override;
    // Selecting shows the room's info panel; deselecting closes it.
    void SelectedByCamera(bool select) override;
    // Makes this the hub's selected room and opens the panel its kind has.
    void ShowInfoPanel();
    // Lifts, the entrance and the metro: rooms without a panel of their own.
    bool IsPassage() const;

private:
    ThisRoomPlace* Places() const;
    ThisRoomSelect* Select() const;
    // Whom the room's fire reaches: a bedroom's partiers, any other room's occupants not at a party.
    std::vector<ThisHuman*> PeopleOfFire() const;
    // The hobo is put on the place: warped there (instant) or sent walking.
    void PlaceHuman(ThisHuman& human, platform::GameObject& place, bool instant);
    // A defender walked out of this attacked room: the fight here is re-placed, or, with nobody
    // left, it moves on (true).
    bool DefenderLeft(ThisHuman& human, bool swapHobos);

    std::vector<platform::Ref<platform::GameObject>> _people;
    int _lvl = 1;
    int _size = 1;
    bool _electricity = true;
};
