/*
 * Checks what the single hobo card displays and how its buttons act on the hobo, the camera and
 * the selection. Each test places hobos with the fixture's helpers, shows one on the shared card
 * and reads the widgets back. Buttons are pressed through onClick or by calling the card's own
 * methods. Since one card serves all hobos in turn, a check holds for the hobo shown last, and
 * some need a frame or a finished closing effect first.
 */
#include <gtest/gtest.h>

#include "hobos/FactoryItems.h"
#include "hobos/ManagerFeaturesBlocker.h"
#include "hobos/Static_Variables.h"
#include "hobos/ThisHumanUI.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/hobocards/HoboCardTestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using hobocards::HoboCardTest;

class CardContentTest : public HoboCardTest {
protected:
    // Builds a jacket whose one stat is the given alcohol bonus. Each call returns a separate
    // item, while the picture is shared by all of them through the sprite library.
    static std::shared_ptr<DataItem> Jacket(My_Enums::ItemRarity rarity, int alcohol) {
        auto item = std::make_shared<DataItem>();
        item->slotType = My_Enums::ItemType::jacket;
        item->slotName = "Jacket";
        item->slotRarity = rarity;
        item->slotStats = {{People::Stats::alcohol, alcohol}};
        item->slotItemSpriteName = "test_jacket";
        const std::string picture = std::string(FactoryItems::PATH_ITEM_SMALL) + item->SpriteName();
        // The library is reached through a global accessor, so an earlier call may have added this
        // name already; the lookup keeps it from being added twice. One white pixel is enough,
        // because the tests check the sprite's name and not its look.
        if (!platform::SpriteLibrary::Get().Find(picture))
            platform::SpriteLibrary::Get().Add(picture, platform::Image{1, 1, {255, 255, 255, 255}});
        item->slotBackColorHex = "3366CC";
        item->dataInited = true;
        return item;
    }
};

// Final over cap with the base beside it: a jacket's bonus shows in the final value only, and
// never beyond the cap.
TEST_F(CardContentTest, ShowsEachStatAgainstTheCapLevelAndExperience) {
    ThisHuman& hobo = ShelterHobo("Gus", {2, 8, 1, 9, 4});
    hobo.CurrentExp = 5;
    hobo.ItemWear(My_Enums::ItemType::jacket, Jacket(My_Enums::ItemRarity::rare, 3));
    card->ShowPanel(hobo.gameObject());
    EXPECT_EQ(ui->selectedHuman.Get(), &hobo.gameObject());
    EXPECT_EQ(card->hoboName->GetText(), "Gus");
    // The jacket raises the second stat to 8 + 3 = 11, which is held at the cap of 9, while its
    // base slider stays at 8. The fourth stat reaches 9 without a bonus, and the remaining rows
    // have equal base and final values.
    const struct {
        int base, final;
        const char* text;
    } rows[] = {{2, 2, "2/9"}, {8, 9, "9/9"}, {1, 1, "1/9"}, {9, 9, "9/9"}, {4, 4, "4/9"}};
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(card->statsFinalSliders[k]->GetValue(), static_cast<float>(rows[k].final));
        EXPECT_FLOAT_EQ(card->statsFinalSliders[k]->GetMaxValue(), 9);
        EXPECT_FLOAT_EQ(card->statsSliders[k]->GetValue(), static_cast<float>(rows[k].base));
        EXPECT_EQ(card->statsValues[k]->GetText(), rows[k].text);
    }
    EXPECT_EQ(card->m_levelText->GetText(), "LVL 4");
    EXPECT_EQ(card->m_expText->GetText(), "5/20") << "levels past the table take its last row";
    // 5 of the 20 points needed fill 5 / 20 = 0.25 of the bar.
    EXPECT_FLOAT_EQ(card->m_expSlider->GetValue(), 0.25f);

    // The card follows the hobo every frame while it is shown.
    hobo.IncreaseStat(People::Stats::tabaco);
    // The third stat goes from 1 to 2 without another ShowPanel; this frame is what lets the card
    // pick up the change.
    headless.Step();
    EXPECT_EQ(card->statsValues[2]->GetText(), "2/9");
}

TEST_F(CardContentTest, SlotsShowTheWornItemsAndOnlyAnAssignedHoboCanUseThem) {
    ThisHuman& hobo = ShelterHobo("Gus", {1, 1, 1, 1, 1});
    hobo.ItemWear(My_Enums::ItemType::jacket, Jacket(My_Enums::ItemRarity::rare, 1));
    card->ShowPanel(hobo.gameObject());
    // Both references point into the card itself, not to a copy for this hobo. Their checks must
    // therefore come before the card is shown for the queued hobo further down.
    const ThisPanelHoboStats::Slot& hat = *card->slots[0];
    const ThisPanelHoboStats::Slot& jacket = *card->slots[1];
    EXPECT_EQ(jacket.currentItemType, 1);
    EXPECT_EQ(jacket.currentItemRarity, static_cast<int>(My_Enums::ItemRarity::rare));
    EXPECT_EQ(jacket.currentSpriteItem->sprite->Name(), "Graphics/Panel_Items/Items_Small/test_jacket");
    // The blue part CC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(jacket.currentSpriteBack->color.b, 0.8f, 0.01f) << "the rarity colour #3366CC";
    EXPECT_EQ(hat.currentItemType, ThisPanelHoboStats::Slot::NO_ITEM);
    EXPECT_EQ(hat.currentSpriteItem->sprite, Static_Variables::Published().item[0]) << "the empty hat picture";
    EXPECT_EQ(hat.currentSpriteBack->sprite, Static_Variables::Published().back);
    // An empty slot is still usable for a hobo of the shelter, which is why it carries an opaque
    // plus icon.
    EXPECT_TRUE(hat.intercatible());
    EXPECT_EQ(hat.currentSpriteAddIcon->sprite, Static_Variables::Published().addPlus);
    EXPECT_FLOAT_EQ(hat.currentSpriteAddIcon->color.a, 1);

    // A queued hobo's slots cannot be used: no add icon.
    ThisHuman& queued = Hobo("Queued", {1, 1, 1, 1, 1});
    Whereabouts::ToQueue(queued, nullptr, humans);
    card->ShowPanel(queued.gameObject());
    for (const auto& slot : card->slots) {
        EXPECT_FALSE(slot->intercatible());
        EXPECT_FALSE(slot->button->IsInteractable());
        EXPECT_FLOAT_EQ(slot->currentSpriteAddIcon->color.a, 0);
    }
    // However often the card is filled, a slot tap runs its one action once: it ends assigning.
    card->ShowPanel(hobo.gameObject());
    card->ShowPanel(hobo.gameObject());
    // Assigning must be running before the slot is tapped, otherwise the tap would have nothing to
    // end and the check after it would prove nothing.
    card->bottomButtonAssign->onClick.Invoke();
    EXPECT_TRUE(camera->Assigning());
    EXPECT_TRUE(card->bottomButtonCancel->gameObject().IsActiveSelf());
    card->slots[2]->button->onClick.Invoke();
    EXPECT_FALSE(camera->Assigning());
    EXPECT_TRUE(card->bottomButtonAssign->gameObject().IsActiveSelf());
    // The card has been filled four times by now, three times for this hobo and once for the
    // queued one. A listener added on each fill would make this count 4.
    EXPECT_EQ(card->slots[2]->button->onClick.Count(), 1u) << "one tap action";
}

TEST_F(CardContentTest, AssignIsRefusedAtAPartyAndTheGoAwayIconShowsForAQueuedHobo) {
    ThisHuman& partying = ShelterHobo("Party", {1, 1, 1, 1, 1});
    // Any object here marks him as being at a party; it needs no room component for this check.
    partying.roomParty = &headless.Create("Bedroom");
    card->ShowPanel(partying.gameObject());
    EXPECT_FALSE(card->bottomButtonAssign->IsInteractable());

    ThisHuman& queued = Hobo("Queued", {1, 1, 1, 1, 1});
    Whereabouts::ToQueue(queued, nullptr, humans);
    ThisHumanUI& widgets = headless.Create("UI", &queued.transform()).AddComponent<ThisHumanUI>();
    queued.ui = &widgets;
    widgets.headFogGoAway = &headless.Create("GoAway", &widgets.transform());
    // The icon starts hidden, so when a later check finds it shown, the card has turned it on.
    widgets.headFogGoAway->SetActive(false);
    // Sending hobos away opens with a population of 2; the shelter holds one.
    const ContentDataRow gateRow = hobotest::NumberRow(
        "featuresSettings", {{"notificationsRequired", 0}, {"partyRequired", 0}, {"fireInBuildingsRequired", 0},
                             {"hoboQuitRequired", 0}, {"ratAttackRequired", 0}, {"policeAttackRequired", 0},
                             {"crocodileAttackRequired", 0}, {"deletingFromQueueRequired", 2}});
    {
        // The settings pointer is assigned after AddComponent, so the batch has to stay open until
        // then. The component keeps the address of gateRow, which therefore has to live as long as
        // the component uses it.
        platform::World::CreationBatch batch(world());
        headless.Create("Gates").AddComponent<ManagerFeaturesBlocker>().m_settings = &gateRow;
    }
    card->ShowPanel(queued.gameObject());
    EXPECT_FALSE(widgets.Shown(ThisHumanUI::Widget::goAway)) << "locked while the shelter is small";
    // The partying hobo is the one counted so far, and the queued hobo does not count. This one
    // brings the population from 1 to the required 2, and the card is shown again to bring the
    // icon up to date.
    ShelterHobo("Second", {1, 1, 1, 1, 1});
    card->ShowPanel(queued.gameObject());
    EXPECT_TRUE(card->bottomButtonAssign->IsInteractable());
    EXPECT_TRUE(widgets.Shown(ThisHumanUI::Widget::goAway));
    // Assigning hides the icon and cancelling brings it back, so the icon depends on the card's
    // mode as well as on the population gate.
    card->bottomButtonAssign->onClick.Invoke();
    EXPECT_FALSE(widgets.Shown(ThisHumanUI::Widget::goAway)) << "dragging him needs no go-away icon";
    card->ButtonHumanCancel();
    EXPECT_TRUE(widgets.Shown(ThisHumanUI::Widget::goAway));
    card->ButtonClosePanel();
    Settle();
    EXPECT_FALSE(widgets.Shown(ThisHumanUI::Widget::goAway));
}

// The card answers the hobo: a tap shows him and selects him; once he cannot be looked after (he
// panics) the card closes and nobody stays selected.
TEST_F(CardContentTest, ATapShowsTheHoboAndHisPanicClosesTheCard) {
    ThisHuman& hobo = ShelterHobo("Gus", {1, 1, 1, 1, 1});
    hobo.HumanClickAction();
    ASSERT_TRUE(card->IsShown());
    EXPECT_EQ(ui->selectedHuman.Get(), &hobo.gameObject());
    hobo.PanicStart();
    // Nothing closes the card by hand here. The frames run by Settle give it time to react to the
    // panic and to finish its closing effect.
    Settle();
    EXPECT_FALSE(card->IsShown());
    EXPECT_EQ(ui->selectedHuman.Get(), nullptr);
}

TEST_F(CardContentTest, TheStreetAssignButtonHandsTheCardToTheScavengingSlot) {
    ThisHuman& hobo = ShelterHobo("Gus", {1, 1, 1, 1, 1});
    card->ShowPanel(hobo.gameObject());
    ThisPanelHoboStats* picked = nullptr;
    // PanelSelected belongs to the class and not to one card, so the callback notes which card
    // announced itself. It captures picked by reference; watch is declared after picked and is
    // thus destroyed before it, an order to keep.
    const platform::Subscription watch = ThisPanelHoboStats::PanelSelected.Subscribe([&](ThisPanelHoboStats& c) { picked = &c; });
    card->AssignHoboToStreet();
    EXPECT_EQ(picked, card);
    EXPECT_TRUE(card->AvailableForScavenging());
    // The flag is set through the card and read back from the hobo, which shows that the card
    // passes it on to him.
    card->SetAvaiableForScavenging(false);
    EXPECT_FALSE(hobo.AvailableForScavenging());
}

}  // namespace
