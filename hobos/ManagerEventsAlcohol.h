#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"
#include "platform/events/Subscription.h"

class ContentDataTable;
class ManagerIncome;
class ManagerObjectHumans;
class ManagerObjectRooms;
class ThisBar;
class ThisHuman;
class ThisRoom;
class ThisRoomBedroom;

// Turns a surplus of alcohol into a party: while the alcohol bar is above its full mark, living
// hobos of the shelter leave their work one a frame for the bedrooms' party places, the more
// surplus the more of them; when the surplus falls they go back one a frame. A pill sends a
// partier back to work and keeps him off parties for a while, though he still counts toward the
// party's size. Runs while the game clock is valid.
class ManagerEventsAlcohol : public platform::Component {
public:
    std::vector<platform::Ref<ThisHuman>> humansOnParty;   // in joining order (saved)
    std::vector<platform::Ref<ThisHuman>> humansPillUsed;  // (saved)
    platform::Hook<> PartyStarted;
    // A hobo joined (true) or left (false) a party: his open card refreshes.
    static inline platform::Hook<ThisHuman&, bool> PartyMemberChanged;

    // Editor-set; the published managers when left unset.
    platform::Ref<ManagerIncome> managerIncome;
    platform::Ref<ManagerObjectRooms> managerObjectRooms;
    platform::Ref<ManagerObjectHumans> managerObjectHumans;
    const ContentDataTable* settingsData = nullptr;  // "pillTimeM", "eventAlcoholCapRatio"

    float pillTimeM = 0;
    float eventAlcoholRatio = 0;  // the normalised alcohol stock at which every shelter hobo parties
    platform::Ref<ThisBar> barAlcohol;

    // Fails naming the key when a row is missing or makes no party: a ratio of 1 or less would
    // divide by nothing or less, a negative pill time would never let a pill act.
    static void ValidateSettings(const ContentDataTable& settings);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // Party-goers plus pill users.
    int GetCurrentPartySize() const;
    // The pill makes a partier sober: he goes back to work and stays off parties for pillTimeM.
    // False, and nothing changes, for a hobo who is not alive at a party.
    bool HumanUsePill(ThisHuman& human);
    // A saved partier joins at once, placed instead of walking; false when no bedroom has a
    // free party place (he stays at work then).
    bool PartyHumanGoInstant(ThisHuman& human);
    // A saved pill user: listed, his pill particles shown.
    void PillUsedAdd(ThisHuman& human);
    // A hobo leaving for good or given up: off both lists, nothing else.
    void RemoveHumanFromEvent(ThisHuman& human);

private:
    void TickPillUsedTime();
    void EventAlcoholDecision();
    void PartyHumanBackRand();
    int CalculatePartySize(float normalized) const;
    ThisRoomBedroom* GetFreeRoomForParty() const;
    ThisHuman* GetFreeHumanForParty() const;
    void PartyHumanGo(ThisRoomBedroom& room, ThisHuman& human);
    void PartyHumanBack(ThisHuman& human);
    void UpdateHumanRoomDependieces(ThisHuman& human);
    // "finish" once, on the frame the party lists become empty.
    void SendFinishWhenOver();
    // A bedroom replaced by its upgrade or merge hands its partiers to the new one.
    void OnRoomTakenOver(ThisRoom& old, ThisRoom& now);

    bool partyRunning = false;
    platform::Subscription takenOver;
};
