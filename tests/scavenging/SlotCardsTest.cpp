/*
 * Drives the scavenger popup in the loaded scene and checks that the slot group, the cards that
 * draw it, the exit door and the panels agree. A hobo gets onto a slot by a drop on the door, from
 * the hobo list or by a direct call to the group; he is prepared, sent, comes to the back door,
 * hands in his loot and may go again. Slots and stock belong to the managers, so tests read
 * results there and on the cards. Panels and animations need frames or seconds to run before they
 * can be checked.
 */
#include <gtest/gtest.h>

#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/FactoryItems.h"
#include "framework/camera/ManagerCamera.h"
#include "hobos/Inventory.h"
#include "hobos/ThisHumanUI.h"
#include "hobos/ThisPanelAllHobos.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemInfo.h"
#include "scavenging/ManagerScavengers.h"
#include "scavenging/ScavengeAssignPanel.h"
#include "scavenging/ScavengePreparingPanel.h"
#include "scavenging/ScavengersAssignButtonView.h"
#include "scavenging/ScavengersGroupView.h"
#include "scavenging/ThisGoOut.h"
#include "scavenging/ThisPanelScavengers.h"
#include "scavenging/ThisScavenger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisRoomSelect.h"
#include "tests/scavenging/TripScene.h"
#include "hobos/Whereabouts.h"

namespace {

using Card = ScavengingSlotState;

class SlotCardsTest : public scavengingtest::TripScene {
protected:
    void SetUp() override {
        scavengingtest::TripScene::SetUp();
        door = Static_Objects::s_goOut.Get();
        popup = world().FindObjectOfType<ThisPanelScavengers>(true);
        // Stops here if either is missing, before GroupView is called through popup.
        ASSERT_TRUE(door && popup);
        group = popup->GroupView();
        slots = Static_Managers::ManagerScavengers();
        ASSERT_TRUE(group && slots);
    }
    // A hobo housed in a room, since one in the queue may not go out. The tests pass a different x
    // for each worker, because it sets both the room's cell and the place where the hobo starts.
    ThisHuman& Worker(int x) {
        ThisRoom& room = BuildRoom(behaviourtest::Room::production_0, x, 1);
        ThisHuman& human = QueuedHobo(-24.0f + static_cast<float>(x));
        EXPECT_TRUE(room.MoveHumanHere(human, true, false));
        return human;
    }
    std::vector<Card> States() const {
        std::vector<Card> out;
        // Read from the cards and not from the group, so a card that fails to follow its slot is
        // noticed.
        for (const auto& card : group->ScavengersAssignButtons()) out.push_back(card->SlotState());
        return out;
    }
    ScavengersAssignButtonView& CardAt(int i) const { return *group->ScavengersAssignButtons()[static_cast<std::size_t>(i)]; }
    // The hobo dropped on the exit door, his card open.
    void DropOnDoor(ThisHuman& human) {
        // The door's handler takes no argument, so the dragged hobo has to be set as the selected
        // one first.
        ui->selectedHuman = &human.gameObject();
        door->OnTriggerExitManual();
        headless.StepFrames(2);
    }
    const ThisRoomSelect& Highlight() const { return *door->selected->GetComponent<ThisRoomSelect>(); }
    ScavengePreparingPanel& Preparing() const {
        return *group->m_preparingView->GetComponent<ScavengePreparingPanel>();
    }

    ThisGoOut* door = nullptr;
    ThisPanelScavengers* popup = nullptr;
    ScavengersGroupView* group = nullptr;
    ManagerScavengers* slots = nullptr;
};

TEST_F(SlotCardsTest, TwoFreeSlotsOfFiveAndBuyingOpensTheNext) {
    EXPECT_EQ(States(), (std::vector<Card>{Card::Open, Card::Open, Card::Locked, Card::Locked, Card::Locked}));
    // ChangeCansValue adds its argument, so this brings the purse to exactly 1000; the slot costs
    // 300.
    income->ChangeCansValue(1000 - income->currentCans);
    ASSERT_TRUE(slots->UnlockNewSlot());
    EXPECT_EQ(income->currentCans, 700);
    EXPECT_EQ(slots->BoughtUnlockedSlots(), 1);
    EXPECT_EQ(slots->group.At(2).state, Card::Open) << "what is bought is open at once";
    EXPECT_TRUE(CardAt(2).m_lockedView->IsActiveSelf()) << "only the card shows its lock while it flashes up";
    // The group opens the slot in the same call, while the card plays its unlocking first and
    // swaps its views within 0.35 s.
    headless.RunFor(0.35);
    EXPECT_FALSE(CardAt(2).m_lockedView->IsActiveSelf());
    EXPECT_TRUE(CardAt(2).m_unlockedView->IsActiveSelf());
    EXPECT_EQ(ui->selectedScavengerCard.Get(), &CardAt(2).gameObject()) << "the bought card is selected";
    headless.RunFor(0.7);
    EXPECT_NEAR(CardAt(2).transform().localScale.x, 1.2f, 1e-3f) << "grown from nothing to its selected size";
    EXPECT_EQ(slots->UnlockValute(), "token") << "the next slot is priced in tokens";
    // The second purchase is paid in another currency, so the 700 cans left do not help.
    income->currentTokens(0);
    EXPECT_FALSE(slots->UnlockNewSlot()) << "unaffordable: nothing changes";
    EXPECT_EQ(slots->BoughtUnlockedSlots(), 1);

    // Three of the five slots are for sale, so 99 becomes 3 and every card opens; -4 below becomes
    // 0.
    slots->group.Restore(99);
    EXPECT_EQ(slots->BoughtUnlockedSlots(), 3) << "a saved count past the table is clamped";
    EXPECT_TRUE(headless.log().ContainsError("99 bought scavenger slots"));
    EXPECT_EQ(States(), (std::vector<Card>{Card::Open, Card::Open, Card::Open, Card::Open, Card::Open}));
    slots->group.Restore(-4);
    EXPECT_EQ(slots->BoughtUnlockedSlots(), 0);
    EXPECT_EQ(States(), (std::vector<Card>{Card::Open, Card::Open, Card::Locked, Card::Locked, Card::Locked}))
        << "the cards follow the group";
}

TEST_F(SlotCardsTest, TheDoorTakesOnlyAHoboWhoMayGoOut) {
    ThisHuman& worker = Worker(3);
    EXPECT_TRUE(slots->group.MayGoOut(worker));
    struct Refusal {
        const char* why;
        std::function<void(ThisHuman&)> make;
    };
    // Waiting at the back door is no bar by itself; the loot is, which is why that case sets both.
    const Refusal refusals[] = {
        {"dead", [](ThisHuman& h) { h.isAlive = false; }},
        {"fighting", [](ThisHuman& h) { h.IsAttacked = true; }},
        {"partying", [this](ThisHuman& h) { h.roomParty = &BuildRoom(behaviourtest::Room::bedroom_0, 5, 1).gameObject(); }},
        {"queued", [](ThisHuman& h) { Whereabouts::ToQueue(h, nullptr, nullptr); }},
        {"out", [](ThisHuman& h) { Whereabouts::ToStreet(h, nullptr, nullptr); }},
        {"back with loot", [](ThisHuman& h) { Whereabouts::ToQueueBack(h, nullptr, nullptr); h.slotOutside.foundCans = 3; }},
        {"on a card", [](ThisHuman& h) { h.SetAvaiableForScavenging(false); }},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        // A fresh hobo counted as in a room, so that one case does not leak into the next and
        // being queued is not what refuses him.
        ThisHuman& hobo = QueuedHobo(-25);
        Whereabouts::ToRoom(hobo, nullptr, nullptr);
        r.make(hobo);
        EXPECT_FALSE(slots->group.MayGoOut(hobo));
        door->HumanAssignShow(&hobo);
        EXPECT_FALSE(door->available);
        EXPECT_TRUE(Highlight().arrowRed->IsActiveSelf());
        EXPECT_FALSE(Highlight().arrowGreen->IsActiveSelf());
        // The red arrow is only a display; the drop itself must be refused too, and SlotOf is
        // negative for a hobo on no slot.
        DropOnDoor(hobo);
        EXPECT_LT(slots->group.SlotOf(hobo), 0);
    }
    door->HumanAssignShow(&worker);
    EXPECT_TRUE(door->available);
    EXPECT_TRUE(door->selected->IsActiveSelf());
    EXPECT_TRUE(Highlight().arrowGreen->IsActiveSelf());
    EXPECT_FALSE(Highlight().arrowRed->IsActiveSelf());
    door->HumanAssignHide();
    EXPECT_FALSE(door->selected->IsActiveSelf());

    // The door has no slot to name, so the first free one, slot 0, is taken.
    DropOnDoor(worker);
    EXPECT_EQ(CardAt(0).SlotState(), Card::Preparing);
    EXPECT_EQ(CardAt(0).Human(), &worker.gameObject());
    EXPECT_FALSE(worker.AvailableForScavenging());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(slots->group.MayGoOut(worker)) << "he is on a card now";

    // With both free cards taken nobody else gets one.
    ThisHuman& second = Worker(6);
    DropOnDoor(second);
    EXPECT_EQ(CardAt(1).SlotState(), Card::Preparing);
    // He is as fit as the others; slots 0 and 1 are in use and 2 to 4 are locked.
    ThisHuman& third = Worker(9);
    EXPECT_FALSE(slots->group.MayGoOut(third)) << "no free card";

    // Closing frees the cards that were only being prepared.
    popup->PanelClose();
    // Closing is not done at once; the frames let it finish before the cards are read.
    headless.StepFrames(60);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(CardAt(0).SlotState(), Card::Open);
    EXPECT_EQ(CardAt(1).SlotState(), Card::Open);
    EXPECT_TRUE(worker.AvailableForScavenging());
}

// The group's rules, whoever asks: one slot per hobo through every step of his trip, what closing
// the popup lets go, and a load that lays the group out afresh.
TEST_F(SlotCardsTest, TheGroupHoldsEachHoboOnOneSlotThroughHisTrip) {
    ScavengerGroup& slotsGroup = slots->group;
    std::vector<int> changed;
    // The callback refers to changed, so the vector is declared before the subscription and
    // outlives it.
    const platform::Subscription watch = slotsGroup.Changed.Subscribe([&changed](int at) { changed.push_back(at); });
    ThisHuman& first = Worker(3);
    ThisHuman& second = Worker(6);
    ClockAfter(0);
    EXPECT_FALSE(slotsGroup.Assign(2, first)) << "a locked slot";
    EXPECT_FALSE(slotsGroup.Assign(7, first)) << "no such slot";
    ASSERT_TRUE(slotsGroup.Assign(1, first));
    // Two calls were refused and one succeeded, so a single entry means that a refusal raises no
    // Changed.
    EXPECT_EQ(changed, std::vector<int>{1});
    EXPECT_FALSE(first.AvailableForScavenging());
    EXPECT_EQ(CardAt(1).Human(), &first.gameObject()) << "the card draws its slot";
    EXPECT_FALSE(slotsGroup.Assign(0, first)) << "he is on a slot already";
    EXPECT_FALSE(slotsGroup.Assign(1, second)) << "the slot is taken";
    EXPECT_FALSE(slotsGroup.Send(0, 10)) << "no trip is prepared there";
    ASSERT_TRUE(slotsGroup.Send(1, 10));
    EXPECT_EQ(slotsGroup.At(1).state, Card::Sent);
    EXPECT_TRUE(street->IsOutside(first.gameObject()));
    EXPECT_FALSE(slotsGroup.Assign(1, first)) << "out: not again before he is back";
    // Slot 1 is out with the first hobo, which makes 0 the first free one.
    EXPECT_EQ(slotsGroup.AssignFirstFree(second), 0);
    slotsGroup.FreeIdle();
    EXPECT_EQ(slotsGroup.At(0).state, Card::Open) << "a trip only being prepared is let go";
    EXPECT_TRUE(second.AvailableForScavenging());
    EXPECT_EQ(slotsGroup.At(1).state, Card::Sent) << "a hobo out keeps his slot";

    // He was sent at this same clock time, so he has covered no distance and needs next to no time
    // to come home.
    street->ScevengerReturn(first);
    FrameAfter(1);
    ASSERT_TRUE(AtTheBackDoor(first));
    first.slotOutside.foundCans = 2;
    // Slot 1 is his own, but cans still on him count as a trip not finished.
    EXPECT_FALSE(slotsGroup.Assign(1, first)) << "not again before he hands in his cans";
    slotsGroup.FreeIdle();
    EXPECT_EQ(slotsGroup.At(1).hobo.Get(), &first) << "waiting with loot keeps his slot";
    first.slotOutside.foundCans = 0;
    // The slot was not freed in between: it accepts its own hobo again once his hands are empty.
    EXPECT_TRUE(slotsGroup.Assign(1, first)) << "everything handed in: he may go again from his slot";
    EXPECT_EQ(slotsGroup.At(1).state, Card::Preparing);

    // A load puts hobos out on the free slots, and says so when none is left.
    ThisHuman& loaded = QueuedHobo(-25);
    // A loaded hobo skips the preparing step and goes straight to Sent. Slot 0 was let go by
    // FreeIdle and slot 1 is being prepared again, so the next hobo finds nothing free.
    EXPECT_TRUE(slotsGroup.Load(loaded));
    EXPECT_EQ(slotsGroup.At(0).state, Card::Sent);
    EXPECT_FALSE(loaded.AvailableForScavenging());
    ThisHuman& spare = QueuedHobo(-26);
    EXPECT_FALSE(slotsGroup.Load(spare));
    EXPECT_TRUE(headless.log().ContainsError("No free scavenger slot for the scavenger '" + spare.humanName + "'"));
    // Starting afresh clears slots in use too, and their hobos must be made available with them,
    // or they would be refused a slot from then on.
    slotsGroup.Restore(0);
    EXPECT_EQ(States(), (std::vector<Card>{Card::Open, Card::Open, Card::Locked, Card::Locked, Card::Locked}));
    EXPECT_TRUE(first.AvailableForScavenging());
    EXPECT_TRUE(loaded.AvailableForScavenging());
}

// The hobo card's room button, for a hobo out on a trip, opens the popup on his trip's card.
TEST_F(SlotCardsTest, TheHoboCardOpensThePopupOnHisTripsCard) {
    ThisHuman& worker = Worker(3);
    ClockAfter(0);
    ASSERT_TRUE(slots->group.Assign(1, worker));
    ASSERT_TRUE(slots->group.Send(1, 10));
    ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get();
    ASSERT_TRUE(card);
    // The second round shows that closing the popup neither drops the trip from slot 1 nor keeps
    // the hobo card from opening it again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        card->ShowPanel(worker.gameObject());
        headless.StepFrames(30);
        ASSERT_TRUE(card->IsShown());
        card->ButtonRoom();
        // Thirty frames let the hobo card close and the popup open before either is checked.
        headless.StepFrames(30);
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_FALSE(card->IsShown());
        EXPECT_EQ(group->CurrentScavengerAssignButton(), &CardAt(1)) << "his card, not the first free one";
        EXPECT_TRUE(group->m_sentView->IsActiveSelf());
        popup->PanelClose();
        headless.StepFrames(60);
        EXPECT_FALSE(popup->IsOpen());
    }
}

// Chosen from the list for an open card: his list card's send-out button puts him on it, and the
// list closes whole, backlight and camera lock too, so that the popup under it takes taps again.
TEST_F(SlotCardsTest, TheListsSendOutButtonPutsTheHoboOnTheSelectedCard) {
    ThisHuman& worker = Worker(3);
    ThisGoOut::PopupAsked.Invoke(-1);
    headless.StepFrames(30);
    ASSERT_TRUE(popup->IsOpen());
    // Card 0 is free as well, so the hobo landing on card 1 proves that the selection decides.
    CardAt(1).Select(false);
    headless.StepFrames(2);
    auto* assign = group->m_assignView->GetComponent<ScavengeAssignPanel>();
    ASSERT_TRUE(assign && assign->m_button);
    assign->m_button->onClick.Invoke();
    headless.StepFrames(30);
    auto* list = world().FindObjectOfType<ThisPanelAllHobos>(true);
    ASSERT_TRUE(list && list->IsShown());
    ThisPanelHoboStats* pick = nullptr;
    // If no card shows the worker, pick stays null and the assertion below stops the test before
    // it is used.
    for (ThisPanelHoboStats* card : list->Cards())
        if (card->human == &worker.gameObject()) pick = card;
    ASSERT_TRUE(pick && pick->m_streetAssignButton);
    EXPECT_TRUE(pick->m_streetAssignButton->gameObject().IsActiveSelf()) << "offered while the cards are shown";
    pick->m_streetAssignButton->onClick.Invoke();
    headless.StepFrames(60);
    EXPECT_EQ(CardAt(1).Human(), &worker.gameObject());
    EXPECT_EQ(CardAt(1).SlotState(), Card::Preparing);
    EXPECT_FALSE(list->IsShown());
    EXPECT_FALSE(list->backlgiht->IsActiveSelf()) << "its backlight went with it";
    // The camera lock is held per owner, so closing the list must take away its own hold and leave
    // the popup's.
    EXPECT_FALSE(camera->locker.Holds(CameraLocker::LockType::POPUP, list));
    EXPECT_TRUE(camera->locker.Holds(CameraLocker::LockType::POPUP, popup)) << "the popup keeps its own";
}

TEST_F(SlotCardsTest, SuppliesSetTheTripAndAreSpentWhenHeGoes) {
    ThisHuman& worker = Worker(3);
    worker.stats({{People::Stats::scrap, 1}, {People::Stats::alcohol, 1}, {People::Stats::tabaco, 1},
                  {People::Stats::street, 3}, {People::Stats::storage, 1}});
    income->currentAlcohol(2.4f);
    income->currentTabaco(0);
    DropOnDoor(worker);
    ScavengePreparingPanel& preparing = Preparing();
    EXPECT_EQ(preparing.GetTimeText(), "Time: Hours: 1, Minutes: 30, ");
    // Stock is a fraction while units are whole: 2.4 is rounded up, so five presses stop at 3.
    for (int i = 0; i < 5; ++i) preparing.ChangeAlcohol(true);
    preparing.ChangeTabaco(true);
    EXPECT_EQ(preparing.m_alcohol, 3) << "2.4 in stock allows 3 units";
    EXPECT_EQ(preparing.m_tabaco, 0) << "none in stock";
    // The alcohol makes the trip longer: 90 minutes become 135.
    EXPECT_EQ(preparing.GetTimeText(), "Time: Hours: 2, Minutes: 15, ");
    preparing.SendScavenger();
    EXPECT_EQ(CardAt(0).SlotState(), Card::Sent);
    EXPECT_TRUE(street->IsOutside(worker.gameObject()));
    // The 135 minutes are kept as 8100 seconds.
    EXPECT_EQ(worker.slotOutside.oneWayTime, 135 * 60);
    // Whole units are charged: 2.4 - 3 = -0.6.
    EXPECT_NEAR(income->currentAlcohol(), -0.6f, 1e-5);
    EXPECT_FALSE(worker.room()->GetComponent<ThisRoom>()) << "he left his room for the street";

    // 1441 = 1440 + 1, a day and a minute. Units that are zero are left out, so 0 leaves just the
    // label.
    EXPECT_EQ(ScavengePreparingPanel::TimeText(1441), "Time: Days: 1, Minutes: 1, ");
    EXPECT_EQ(ScavengePreparingPanel::TimeText(0), "Time: ");
}

TEST_F(SlotCardsTest, ThePopupFollowsTheTripToCollectionAndResend) {
    ThisHuman& worker = Worker(3);
    ClockAfter(0);
    DropOnDoor(worker);
    Preparing().SendScavenger();
    ASSERT_EQ(CardAt(0).SlotState(), Card::Sent);
    // Looks at the button's own active flag, so the result does not depend on whether its parents
    // are shown.
    const auto shown = [](const platform::Ref<platform::ui::Button>& b) { return b->gameObject().IsActiveSelf(); };
    FrameAfter(10);
    EXPECT_TRUE(shown(popup->midButtonReturn)) << "scavenging: recall";
    EXPECT_EQ(CardAt(0).Scavenger()->bottomText->GetText(), "SCAVENGING");
    // Recalled 10 into the trip, he is still under way at 12 and has arrived by 25.
    ClockAfter(10);
    popup->ScavengerReturn();
    FrameAfter(12);
    EXPECT_TRUE(shown(popup->midButtonSpeed)) << "returning: speed up";
    EXPECT_FALSE(shown(popup->midButtonReturn));
    EXPECT_EQ(CardAt(0).Scavenger()->bottomText->GetText(), "RETURNING");
    FrameAfter(25);
    ASSERT_TRUE(AtTheBackDoor(worker));
    // Cans are put in by hand, so the sum is known and there is something to collect whatever the
    // trip brought.
    worker.slotOutside.foundCans = 12;
    FrameAfter(26);
    EXPECT_TRUE(shown(popup->midButtonCollect)) << "waiting with cans: collect";
    EXPECT_EQ(CardAt(0).Scavenger()->bottomText->GetText(), "WAITING");
    EXPECT_GT(popup->midCollectInfo->transform().ChildCount(), 0) << "the log lines are shown";
    const int before = income->currentCans;
    popup->CollectCans();
    EXPECT_EQ(income->currentCans, before + 12);
    // Nothing else is left to hand in, so one press is enough to reach resend; with items it takes
    // two.
    EXPECT_TRUE(shown(popup->midButtonResend));
    EXPECT_FALSE(shown(popup->midButtonCollect));
    popup->ResendScavenger();
    EXPECT_EQ(CardAt(0).SlotState(), Card::Preparing);
    EXPECT_EQ(CardAt(0).Human(), &worker.gameObject());

    // Closed, the popup lets that card go; dropped on the door from the back door, he prepares again.
    popup->PanelClose();
    headless.StepFrames(60);
    EXPECT_EQ(CardAt(0).SlotState(), Card::Open);
    DropOnDoor(worker);
    EXPECT_EQ(CardAt(0).SlotState(), Card::Preparing);
    EXPECT_EQ(CardAt(0).Scavenger()->bottomText->GetText(), "PREPARING") << "though he waits at the back door";
}

TEST_F(SlotCardsTest, FoundItemsShowInCellsSellThereAndGoToTheLootList) {
    ThisHuman& worker = Worker(3);
    ClockAfter(0);
    DropOnDoor(worker);
    Preparing().SendScavenger();
    popup->ScavengerReturn();  // called back at once: home on the next frame
    FrameAfter(1);
    ASSERT_TRUE(AtTheBackDoor(worker));
    FactoryItems* factory = Static_Factories::s_factoryItems.Get();
    const Inventory* inventory = Static_Managers::Inventory();
    ASSERT_TRUE(factory && inventory && popup->panelItemsInfo);
    const LootList& loot = inventory->loot;
    const auto cells = [this] {
        std::pair<int, int> count{0, 0};
        for (platform::Transform* cell : popup->contentDropedItems->transform().Children()) {
            // Cells of the last redraw that are marked for destruction may still be children, and
            // would be counted along with the new ones.
            if (cell->gameObject().IsDestroying()) continue;
            (cell->gameObject().GetComponent<ThisPanelItem_Selected>() ? count.first : count.second)++;
        }
        return count;
    };
    struct Case {
        int items, shown, empty;
    };
    // At least four cells are drawn: empty ones fill up to 4, and 6 items get six cells with none
    // empty.
    for (const Case c : {Case{0, 0, 4}, Case{2, 2, 2}, Case{6, 6, 0}}) {
        SCOPED_TRACE(c.items);
        worker.slotOutside.foundItems.clear();
        for (int i = 0; i < c.items; ++i) worker.slotOutside.foundItems.push_back(factory->ItemCreate(My_Enums::ItemRarity::rare));
        // The list is changed behind the popup's back; one frame is enough for it to redraw the
        // cells.
        headless.StepFrames(1);
        EXPECT_EQ(cells(), std::make_pair(c.shown, c.empty));
    }
    // Selling from a cell pays the item's price and takes it off the trip.
    worker.slotOutside.foundCans = 5;
    // Six items are left from the last case; the first two stay.
    worker.slotOutside.foundItems.resize(2);
    headless.StepFrames(1);
    platform::Transform* first = popup->contentDropedItems->transform().GetChild(0);
    auto* cell = first->gameObject().GetComponent<ThisPanelItem_Selected>();
    ASSERT_TRUE(cell && cell->button);
    EXPECT_EQ(cell->dataItem, worker.slotOutside.foundItems[0]) << "the cell shows the found item";
    cell->button->onClick.Invoke();
    headless.StepFrames(30);
    ASSERT_TRUE(popup->panelItemsInfo->gameObject().IsActiveInHierarchy());
    // Holding the pointer keeps the item alive after the sale, so its price and identity can still
    // be compared.
    const std::shared_ptr<DataItem> sold = worker.slotOutside.foundItems[0];
    int cans = income->currentCans;
    popup->panelItemsInfo->SellItem();
    EXPECT_EQ(income->currentCans, cans + sold->slotPrice);
    ASSERT_EQ(worker.slotOutside.foundItems.size(), 1u);
    EXPECT_NE(worker.slotOutside.foundItems[0], sold);
    headless.StepFrames(30);
    EXPECT_EQ(cells(), std::make_pair(1, 3));

    // Collect takes the cans first, then the items into the loot list, then offers a resend.
    const std::shared_ptr<DataItem> kept = worker.slotOutside.foundItems[0];
    const std::size_t lootBefore = loot.Items().size();
    cans = income->currentCans;
    popup->CollectCans();
    EXPECT_EQ(income->currentCans, cans + 5);
    EXPECT_EQ(worker.slotOutside.foundItems.size(), 1u);
    EXPECT_TRUE(worker.ui->headFogItems->IsActiveSelf()) << "the items icon once the cans are in";
    popup->CollectCans();
    EXPECT_TRUE(worker.slotOutside.foundItems.empty());
    ASSERT_EQ(loot.Items().size(), lootBefore + 1);
    // New loot is appended, so the kept item is last.
    EXPECT_EQ(loot.Items().back(), kept);
    EXPECT_TRUE(popup->midButtonResend->gameObject().IsActiveSelf());
}

}  // namespace
