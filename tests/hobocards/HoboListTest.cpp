#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "framework/widgets/ScrollSwipeHandler.h"
#include "hobos/ThisPanelAllHobosSkill.h"
#include "platform/ui/Text.h"
#include "tests/hobocards/HoboCardTestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using hobocards::HoboCardTest;

class HoboListTest : public HoboCardTest {};

// Every stat in turn, each time on a freshly opened list: cards in the registry's order, then by
// scrap (which every list starts with), then by the picked stat. Ties keep the order they had.
TEST_F(HoboListTest, SortsTheCardsByEachStatHighestFirstTiesInTheirOrder) {
    // Ann's scrap is 1 of her own and 2 of her hat: the list sorts by the final stat.
    ThisHuman& ann = ShelterHobo("Ann", {1, 2, 5, 1, 4});
    auto hat = std::make_shared<DataItem>();
    hat->slotType = My_Enums::ItemType::hat;
    hat->slotName = "Hat";
    hat->slotStats = {{People::Stats::scrap, 2}};
    hat->dataInited = true;
    ann.ItemWear(My_Enums::ItemType::hat, hat);
    ShelterHobo("Bob", {7, 2, 1, 6, 3});
    ShelterHobo("Cid", {5, 9, 1, 2, 2});
    ShelterHobo("Dan", {7, 1, 8, 6, 1});
    ShelterHobo("Eve", {1, 4, 1, 6, 9});

    const struct {
        int stat;
        const char* label;
        std::vector<std::string> order;
    } rows[] = {
        {0, "SCRAP", {"Bob", "Dan", "Cid", "Ann", "Eve"}},    // 7 7 5 3 1: the two 7s as they were
        {1, "ALCOHOL", {"Cid", "Eve", "Bob", "Ann", "Dan"}},  // 9 4 2 2 1
        {2, "TABACO", {"Dan", "Ann", "Bob", "Cid", "Eve"}},   // 8 5 1 1 1
        {3, "STREET", {"Bob", "Dan", "Eve", "Cid", "Ann"}},   // 6 6 6 2 1
        {4, "STORAGE", {"Eve", "Ann", "Bob", "Cid", "Dan"}},  // 9 4 3 2 1
    };
    std::ostringstream table;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        opener->ShowPanel();
        ASSERT_EQ(CardNames(), (std::vector<std::string>{"Bob", "Dan", "Cid", "Ann", "Eve"})) << "a new list is by scrap";
        list->panelAllHobosSkill->SetSkill(row.stat);
        EXPECT_EQ(CardNames(), row.order);
        EXPECT_EQ(list->panelAllHobosSkill->textSkill->GetText(), row.label);
        EXPECT_FALSE(list->panelAllHobosSkill->panelSKills->IsActiveSelf()) << "picking closes the drop-down";
        table << "  " << row.label << ":";
        for (const ThisPanelHoboStats* c : list->Cards())
            table << " " << c->human->name << "=" << c->statsFinalSliders[static_cast<std::size_t>(row.stat)]->GetValue();
        table << "\n";
        list->ClosePanel();
        Settle();
    }
    std::cout << "The all-hobos list by stat:\n" << table.str();
}

// The list holds the back-door queue, the street and the shelter in that order, and nobody of the
// entrance queue; seven cards three to a page give five pages.
TEST_F(HoboListTest, ListsEveryAssignedHoboAndPagesThemThreeAtATime) {
    ThisHuman& queued = Hobo("Queued", {9, 9, 9, 9, 9});
    Whereabouts::ToQueue(queued, nullptr, humans);
    for (const char* name : {"S1", "S2", "S3", "S4", "S5"}) ShelterHobo(name, {1, 1, 1, 1, 1});
    ThisHuman& back = Hobo("Back", {1, 1, 1, 1, 1});
    Whereabouts::ToQueueBack(back, nullptr, humans);
    ThisHuman& street = Hobo("Street", {1, 1, 1, 1, 1});
    Whereabouts::ToStreet(street, nullptr, humans);

    opener->ShowPanel();
    EXPECT_EQ(CardNames(), (std::vector<std::string>{"Back", "Street", "S1", "S2", "S3", "S4", "S5"}));
    EXPECT_TRUE(camera->locker.Holds(CameraLocker::LockType::POPUP));
    EXPECT_TRUE(list->backlgiht->IsActiveSelf());
    for (const ThisPanelHoboStats* c : list->Cards()) {
        EXPECT_TRUE(c->bottomButtonRoom->gameObject().IsActiveSelf());
        EXPECT_FALSE(c->closeButton->IsInteractable());
    }
    EXPECT_EQ(list->swipeHandler->Elements().size(), 5u);
    EXPECT_EQ(list->m_currentChildCount, 7);

    list->NextCardR();
    EXPECT_EQ(list->swipeHandler->CurrentElement().Index, 1);
    list->ClosePanel();
    EXPECT_FALSE(camera->locker.Holds(CameraLocker::LockType::POPUP)) << "the lock goes as the close starts";
    list->ClosePanel();  // a second close while the first runs changes nothing
    Settle();
    EXPECT_FALSE(list->IsShown());
    EXPECT_FALSE(list->backlgiht->IsActiveSelf());

    opener->ShowPanel();
    EXPECT_EQ(list->swipeHandler->CurrentElement().Index, 0) << "a reopened list starts at its first page";
    EXPECT_EQ(list->Cards().size(), 7u) << "the old cards are gone at once";
}

// The back key closes the topmost panel only: the card over the list first, then the list.
TEST_F(HoboListTest, TheBackKeyClosesTheCardBeforeTheList) {
    ThisHuman& hobo = ShelterHobo("S1", {1, 1, 1, 1, 1});
    opener->ShowPanel();
    card->ShowPanel(hobo.gameObject());
    Settle();
    ASSERT_TRUE(list->IsShown());
    ASSERT_TRUE(card->IsShown());
    auto back = [&] {
        world().input.KeyDown(platform::Key::Escape);
        headless.Step();
        Settle();
    };
    back();
    EXPECT_FALSE(card->IsShown());
    EXPECT_TRUE(list->IsShown()) << "one press closes one panel";
    back();
    EXPECT_FALSE(list->IsShown());
}

TEST_F(HoboListTest, TheDropDownOpensWithABounceAndClosesAgain) {
    ThisPanelAllHobosSkill& skill = *list->panelAllHobosSkill;
    opener->ShowPanel();
    headless.Step();
    const platform::Vector2 size = skill.initSizeDeltea;
    ASSERT_GT(size.y, 0);
    skill.PanelOpenClose();
    EXPECT_TRUE(skill.panelSKills->IsActiveSelf());
    EXPECT_TRUE(skill.backlight->IsActiveSelf());
    EXPECT_FLOAT_EQ(skill.imageArrow->transform().localRotation, 0);
    EXPECT_FLOAT_EQ(skill.rectTransform->GetSizeDelta().y, 0);
    float tallest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        headless.Step();
        tallest = std::max(tallest, skill.rectTransform->GetSizeDelta().y);
    }
    EXPECT_NEAR(tallest, size.y * 1.15f, size.y * 0.02f);
    EXPECT_FLOAT_EQ(skill.rectTransform->GetSizeDelta().y, size.y);
    skill.PanelOpenClose();
    EXPECT_FALSE(skill.panelSKills->IsActiveSelf());
    EXPECT_FLOAT_EQ(skill.imageArrow->transform().localRotation, 90);
}

}  // namespace
