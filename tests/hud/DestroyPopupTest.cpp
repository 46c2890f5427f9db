/*
 * Tests the popup that confirms the destruction of a room: the refund it shows, the token it
 * takes, and the action it runs. The fixture builds two rooms of one kind and opens the popup on
 * the first with a callback that only counts, so most tests check the popup without removing a
 * room. The last test goes the whole way, from the lift's destroy button through the confirmation
 * to the emptied cell and the repaid cans.
 */
#include "framework/widgets/ThisButtonAdd.h"
#include "platform/ui/Text.h"
#include "shelter/ThisPanelDestroyBuilding.h"
#include "tests/hud/HudTestWorld.h"

using hudtest::HudTest;
using hudtest::Room;

namespace {
class DestroyPopup : public HudTest {
protected:
    // The cans are plentiful so that both purchases go through. Two rooms of the kind are needed
    // for the price of the last one to differ from the base price.
    DestroyPopup() {
        Cans() = 10000;
        for (int x : {3, 5}) {
            Pick(Room::production_0);
            TapPlace(x, 0);
        }
    }
    ThisPanelDestroyBuilding& Popup() { return *Panels().panelDestroyBuilding; }
    void Show() {
        Popup().ShowPanel([this] { ++destroyed; }, &RoomAt(3, 0)->gameObject());
        StepFrame();
    }
    int destroyed = 0;
};
}  // namespace

TEST_F(DestroyPopup, ShowsTheRefundOfTheLastRoomOfTheKind) {
    const ThisCardBuild& card = CardOf(Room::production_0);
    ASSERT_EQ(card.buildedRooms(), 2);
    // Without a token the button's label carries sprite 0; the next test holds two tokens and
    // expects sprite 1.
    income->currentTokens(0);
    Show();
    EXPECT_TRUE(Popup().gameObject().IsActiveSelf());
    EXPECT_TRUE(Popup().backlightPanel->IsActiveSelf());
    EXPECT_EQ(Popup().room(), &RoomAt(3, 0)->gameObject());
    // The first room cost the base price and the second one step more. The refund follows that
    // second price although the popup was opened on the first room.
    const float paidLast = static_cast<float>(card.roomPriceBase + card.roomAddPrice);
    // The cast drops the fraction: a price of 115 at 50 percent would give 57, not 57.5.
    const int refund = static_cast<int>(paidLast * grid().giveBackCansPrecentage / 100.0f);
    EXPECT_EQ(Popup().cansText->GetText(), std::to_string(refund));
    EXPECT_EQ(Popup().buttonAdd->buttonTextSet, "DESTROY   <sprite=0>");
}

TEST_F(DestroyPopup, ConfirmingPaysATokenThenDestroysAndCloses) {
    income->currentTokens(2);
    Show();
    EXPECT_EQ(Popup().buttonAdd->buttonTextSet, "DESTROY   <sprite=1>");
    Popup().buttonAdd->button->onClick.Invoke();
    EXPECT_EQ(income->currentTokens(), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(Popup().gameObject().IsActiveSelf());
    EXPECT_FALSE(Popup().backlightPanel->IsActiveSelf());
}

TEST_F(DestroyPopup, AnUnpaidOrClosedPopupDestroysNothing) {
    income->currentTokens(0);  // and no video to watch
    Show();
    Popup().buttonAdd->button->onClick.Invoke();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(Popup().gameObject().IsActiveSelf()) << "it stays open for another try";

    Popup().HidePanel();
    EXPECT_FALSE(Popup().gameObject().IsActiveSelf());
    EXPECT_EQ(destroyed, 0);
    // A second showing replaces the first one's action.
    income->currentTokens(1);
    Show();
    Popup().buttonAdd->button->onClick.Invoke();
    // One, not two: had the first showing's action been kept beside the second, both would have
    // counted.
    EXPECT_EQ(destroyed, 1);
}

TEST_F(DestroyPopup, TheLowestLiftCanBeDestroyedThroughItsButton) {
    // The lifts are stacked in column 0, where a larger y lies lower, so the one at y 2 is the
    // bottom of the shaft.
    Pick(Room::transport_0);
    TapPlace(0, 1);
    Pick(Room::transport_0);
    TapPlace(0, 2);
    ThisRoom* upper = RoomAt(0, 1);
    ThisRoom* lower = RoomAt(0, 2);
    ASSERT_TRUE(upper && lower && upper != lower);

    // The selection is set directly in place of a tap; the button's visibility depends on which
    // lift is selected.
    ui->selectedRoom = &upper->gameObject();
    buildMode->ShowDestroyButtonLift(true);
    EXPECT_FALSE(buildMode->buttonDestroyLift->IsActiveSelf()) << "a lift with one below it stays";

    ui->selectedRoom = &lower->gameObject();
    buildMode->ShowDestroyButtonLift(true);
    ASSERT_TRUE(buildMode->buttonDestroyLift->IsActiveSelf());
    const ThisCardBuild& card = CardOf(Room::transport_0);
    const int refund = static_cast<int>(static_cast<float>(card.roomPriceBase + card.roomAddPrice) *
                                        grid().giveBackCansPrecentage / 100.0f);
    // Taken after both lifts were bought, so the difference at the end is the refund alone. The
    // confirmation is paid with the token, not with cans.
    const int before = Cans();
    income->currentTokens(1);
    buildMode->buttonDestroyLift->GetComponent<platform::ui::Button>()->onClick.Invoke();
    ASSERT_TRUE(Popup().gameObject().IsActiveSelf());
    EXPECT_EQ(Popup().cansText->GetText(), std::to_string(refund));

    Popup().buttonAdd->button->onClick.Invoke();
    StepFrame();
    // The cell is only required to hold no lift any more; what stands there instead is left open.
    EXPECT_NE(grid().Cell(0, 2).roomId, Room::transport_0);
    EXPECT_EQ(Cans(), before + refund);
    EXPECT_EQ(card.buildedRooms(), 1);
    EXPECT_FALSE(Popup().gameObject().IsActiveSelf());

    buildMode->ShowDestroyButtonLift(false);
    EXPECT_FALSE(buildMode->buttonDestroyLift->IsActiveSelf());
}
