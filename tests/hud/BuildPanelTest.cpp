/*
 * Drives the build panel and the badge on the build button through the HudTest fixture. The tests
 * write the stocks through the Cans() and Hobos() references, then open the panel, ask it to
 * scroll or recalculate the badge, and read the result from the cards' texts and active flags.
 * Expected prices and thresholds are mostly taken from the cards themselves, so a change of
 * content seldom breaks a test. Frames and animation time are run by hand with StepFrame and
 * RunFor, since scrolls and pulses need time to pass.
 */
#include <stdexcept>

#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/TutorialActionSelectBuildPanel.h"
#include "shelter/ButtonBuild.h"
#include "tests/hud/HudTestWorld.h"

using hudtest::HudTest;
using hudtest::Room;

TEST_F(HudTest, CardsComeInUnlockOrderWithTheirNamesAndPrices) {
    const auto cards = Panel().Cards();
    const auto& rows = content.Table("buildCardNames").data;
    ASSERT_EQ(cards.size(), rows.size());
    // Starting at -1 lets the first card have a threshold of 0 and still pass the ordering check.
    int last = -1;
    for (const ThisCardBuild* card : cards) {
        const auto* locked = card->gameObject().GetComponent<ThisCardBuildLocked>();
        EXPECT_GE(locked->humansRequired, last);
        last = locked->humansRequired;
        EXPECT_EQ(card->buttonText->GetText(), "<sprite=0> " + std::to_string(card->roomPriceBase));
        EXPECT_EQ(card->nameText->GetText(), card->gameObject().name);
    }
    // Equal thresholds keep the table's order.
    EXPECT_EQ(cards[0]->roomId, Room::transport_0);
    EXPECT_EQ(cards[1]->roomId, Room::production_0);
    EXPECT_EQ(cards[2]->roomId, Room::bedroom_0);
    EXPECT_EQ(cards[1]->gameObject().name, "Scrapyard");
    // The description's Text sits two levels down, in the first child of the panel's first child,
    // so the list is checked for entries before info[0] is read.
    const auto& info = cards[1]->panelInfo->transform().Children();
    ASSERT_FALSE(info.empty());
    EXPECT_NE(info[0]->GetChild(0)->gameObject().GetComponent<platform::ui::Text>()->GetText().find("PRODUCTION"),
              std::string::npos);
}

TEST_F(HudTest, OpeningThePanelLocksAndPricesTheCards) {
    ThisCardBuild& lift = CardOf(Room::transport_0);
    ThisCardBuild& alcohol = CardOf(Room::production_1);
    const int needed = alcohol.gameObject().GetComponent<ThisCardBuildLocked>()->humansRequired;
    // A threshold of at least 1 keeps needed - 1 from going negative and makes sure the card
    // really starts locked.
    ASSERT_GT(needed, 0);
    // Both stocks sit one below their limit, which separates the two rules: the lift is unlocked
    // but cannot be bought, while the other card is still locked.
    Hobos() = needed - 1;
    Cans() = lift.roomPirceCurrent - 1;
    Panel().ShowOrHideBuildingPanel();

    EXPECT_TRUE(lift.thisCardPanel->IsActiveSelf());
    EXPECT_FALSE(lift.button->IsInteractable()) << "one can short";
    EXPECT_FALSE(alcohol.thisCardPanel->IsActiveSelf());
    EXPECT_TRUE(alcohol.thisCardPanelLocked->IsActiveSelf());
    // The text reads held/needed, so a threshold of 5 with 4 hobos shows "4/5".
    EXPECT_EQ(alcohol.gameObject().GetComponent<ThisCardBuildLocked>()->humansText->GetText(),
              std::to_string(needed - 1) + "/" + std::to_string(needed));

    // The call toggles the panel. This one closes it, and the second that follows lets the closing
    // finish, so the next call opens it again with the new stocks.
    Panel().ShowOrHideBuildingPanel();
    RunFor(1);
    // Both limits are inclusive: exactly the threshold unlocks a card and exactly the price makes
    // it buyable.
    Hobos() = needed;
    Cans() = lift.roomPirceCurrent;
    Panel().ShowOrHideBuildingPanel();
    EXPECT_TRUE(lift.button->IsInteractable());
    EXPECT_TRUE(alcohol.thisCardPanel->IsActiveSelf());
    EXPECT_FALSE(alcohol.thisCardPanelLocked->IsActiveSelf());
}

TEST_F(HudTest, SavedCountsSetThePricesAndNeverGoBelowZero) {
    const std::size_t n = Panel().Cards().size();
    // One count for each card, in the order of Cards(), so counts[1] belongs to the card read as
    // scrap below.
    std::vector<int> counts(n, 0);
    counts[1] = 2;
    counts[2] = -3;  // a damaged save
    building->SetUpBuildedRoomsCount(counts);
    const ThisCardBuild& scrap = *Panel().Cards()[1];
    EXPECT_EQ(scrap.buildedRooms(), 2);
    // Each room already built raises the price by the same step: with 2 built, the next one costs
    // the base price plus twice roomAddPrice.
    EXPECT_EQ(scrap.roomPirceCurrent, scrap.roomPriceBase + 2 * scrap.roomAddPrice);
    EXPECT_EQ(Panel().Cards()[2]->buildedRooms(), 0);
    EXPECT_EQ(Panel().Cards()[2]->roomPirceCurrent, Panel().Cards()[2]->roomPriceBase);

    try {
        // One entry too many, each of them 5. Had part of the list been applied before the throw,
        // scrap would show 5 instead of 2 at the end.
        building->SetUpBuildedRoomsCount(std::vector<int>(n + 1, 5));
        FAIL() << "a list of the wrong length must fail";
    } catch (const std::runtime_error& e) {
        // The message is compared in full, so any change to its wording has to be made here as
        // well.
        EXPECT_STREQ(e.what(), "Setting build room cards count of builded room error - length missmatch.");
    }
    EXPECT_EQ(scrap.buildedRooms(), 2) << "the counts stay as they were";
}

TEST_F(HudTest, GoToCardScrollsToThePageBeforeTheCard) {
    Panel().ShowOrHideBuildingPanel();
    const auto cards = Panel().Cards();
    struct Case {
        std::size_t card;
        int page;
    };
    // The page is the card's index less one, held at 0: 3 gives 2, 4 gives 3, and both 0 and 1
    // give 0. The order matters too: card 0 needs a scroll back from page 2, and card 1 asks for
    // the page already shown, where the callback must still come.
    for (const Case c : {Case{3, 2}, Case{0, 0}, Case{1, 0}, Case{4, 3}}) {
        SCOPED_TRACE(c.card);
        bool arrived = false;
        Panel().GoToCard(
            cards[c.card]->gameObject().name, [&] { arrived = true; }, true);
        RunFor(1);
        EXPECT_TRUE(arrived);
        EXPECT_EQ(Panel().swipeHandler->CurrentElement().Index, c.page);
        EXPECT_FALSE(Panel().scrollRect->IsEnabled()) << "a locked list cannot be dragged";
    }
    // No callback is a valid argument, and a request without the lock makes the list draggable
    // again at once, before any frame is run.
    Panel().GoToCard(cards[0]->gameObject().name, nullptr, false);
    EXPECT_TRUE(Panel().scrollRect->IsEnabled());
}

// The tutorial's ask for a card is taken by the open panel that holds the card, which then goes there;
// a hidden panel or a card it does not hold leaves the ask untaken.
TEST_F(HudTest, OnlyTheOpenPanelWithTheCardTakesTheTutorialsAsk) {
    const std::string card = Panel().Cards()[3]->gameObject().name;
    struct Case {
        const char* name;
        bool open;
        std::string card;
        bool taken;
    };
    // The taken case comes last, so the page and the lock checked after the loop are the ones it
    // left behind.
    for (const Case& c : {Case{"hidden", false, card, false}, Case{"unknown card", true, "Castle", false},
                          Case{"open with the card", true, card, true}}) {
        SCOPED_TRACE(c.name);
        // Toggled only when the state differs, because a second call on an open panel would close
        // it.
        if (Panel().gameObject().IsActiveSelf() != c.open) Panel().ShowOrHideBuildingPanel();
        StepFrame();
        bool arrived = false;
        BuildCardRequest request{c.card, true, [&] { arrived = true; }};
        TutorialActionSelectBuildPanel::CardAsked.Invoke(request);
        // The answer is read from the request right after Invoke, with no frame in between: a
        // listener has to mark it taken during the call.
        EXPECT_EQ(request.taken, c.taken);
        RunFor(1);
        // An ask that nobody took must not report an arrival either, even after a second.
        EXPECT_EQ(arrived, c.taken);
    }
    EXPECT_EQ(Panel().swipeHandler->CurrentElement().Index, 2) << "the page before the card";
    EXPECT_FALSE(Panel().scrollRect->IsEnabled()) << "asked locked";
}

TEST_F(HudTest, TheBadgeCountsUnlockedAffordableCards) {
    auto& badge = *buildMode->buildButton->GetComponent<ButtonBuild>();
    // With no hobos only the cards with a threshold of 0 are unlocked, which is why the loop below
    // counts just those.
    Hobos() = 0;
    int affordable = 0;
    const int cansHeld = 160;
    for (const ThisCardBuild* card : Panel().Cards())
        if (card->gameObject().GetComponent<ThisCardBuildLocked>()->humansRequired == 0 &&
            card->roomPirceCurrent <= cansHeld)
            ++affordable;
    // Guards against an empty check: if no unlocked card cost 160 or less, the badge would rightly
    // be hidden and the test would show nothing.
    ASSERT_GT(affordable, 0);
    badge.Recalculate(cansHeld, false);
    EXPECT_EQ(badge.roomsToBuild, affordable);
    EXPECT_TRUE(badge.notification->IsActiveSelf());
    EXPECT_EQ(badge.amountText->GetText(), std::to_string(affordable));
    badge.Recalculate(0, false);
    EXPECT_FALSE(badge.notification->IsActiveSelf());
}

TEST_F(HudTest, TheBadgePulsesOnlyWhenACansGainRaisesTheCount) {
    auto& badge = *buildMode->buildButton->GetComponent<ButtonBuild>();
    platform::Transform& mark = badge.notification->transform();
    // Sends the change over the bus as the game does. The income's own cans are not written, so
    // the new stock reaches the badge through the event's current value.
    auto raise = [&](float change, float current) {
        ResourceGameEvent e("can", change, current);
        Static_Managers::GameEventBus()->Dispatch(e);
        StepFrame();
    };
    raise(1000, 1000);
    EXPECT_GT(badge.roomsToBuild, 0);
    // Sampled while the pulse is still running; a second later the scale must be back at exactly
    // 1.
    RunFor(0.15);
    EXPECT_GT(mark.localScale.x, 1.1f) << "a gain that opens cards pulses";
    RunFor(1);
    EXPECT_FLOAT_EQ(mark.localScale.x, 1);

    const int open = badge.roomsToBuild;
    raise(-900, 100);
    EXPECT_LT(badge.roomsToBuild, open);
    // An event with a change of 0 leaves the count as it is. The wait after it is as long as the
    // one that caught the pulse above, so a wrong pulse would be visible here.
    raise(0, 100);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(mark.localScale.x, 1) << "a loss does not pulse";
    // Another resource's event must leave the badge's text in step with its count.
    ResourceGameEvent other("pill", 5, 5);
    Static_Managers::GameEventBus()->Dispatch(other);
    EXPECT_EQ(badge.amountText->GetText(), std::to_string(badge.roomsToBuild));
}
