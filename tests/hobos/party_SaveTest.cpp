// Parties and pills kept by the save of the game's own main scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/save/ManagerSaveLoad.h"
#include "hobos/ThisHumanUI.h"
#include "tests/hobos/party_Scene.h"

namespace {

class PartySaveTest : public partytest::PartyScene {
protected:
    ThisHuman* Named(const std::string& name) {
        for (const auto& object : humans->humansInShelter())
            if (ThisHuman* hobo = object ? object->GetComponent<ThisHuman>() : nullptr; hobo && hobo->humanName == name)
                return hobo;
        return nullptr;
    }
    // The game's own alcohol bar at this fill, which the next start reads on its load frame.
    void FillTheGamesBar(float normalized) {
        ThisBar& real = *income->barAlcohol;
        income->currentAlcohol(normalized * real.virtualCap * real.demand());
    }
    // The next start, up to its load frame, then with the test's bar.
    void RestartAndRewire() {
        LoadAgain();
        Rewire();
    }
};

// The partiers come back at their party places, in order, and the pill user under his pill.
TEST_F(PartySaveTest, PartiersAndPillUsersComeBack) {
    Fill(1.35f);
    headless.StepFrames(5);
    ASSERT_EQ(Partying(), 3);
    ThisHuman& sober = *alcohol->humansOnParty[1];
    ASSERT_TRUE(alcohol->HumanUsePill(sober));
    const std::int64_t pillAt = sober.pillUsedTime;
    std::vector<std::string> names;
    for (const auto& hobo : alcohol->humansOnParty) names.push_back(hobo->humanName);
    const std::string soberName = sober.humanName;
    FillTheGamesBar(1.35f);
    world().SendFocus(false);

    RestartAndRewire();
    Fill(1.35f);  // the party keeps its size: nobody joins or leaves
    ASSERT_EQ(alcohol->humansOnParty.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        ThisHuman& hobo = *alcohol->humansOnParty[i];
        EXPECT_EQ(hobo.humanName, names[i]);
        EXPECT_EQ(hobo.roomParty.Get(), &Bedroom().gameObject());
        EXPECT_TRUE(SignShown(hobo));
    }
    ASSERT_EQ(alcohol->humansPillUsed.size(), 1u);
    EXPECT_EQ(alcohol->humansPillUsed[0]->humanName, soberName);
    EXPECT_EQ(alcohol->humansPillUsed[0]->pillUsedTime, pillAt);
    EXPECT_TRUE(alcohol->humansPillUsed[0]->ui->particlePills->IsActiveSelf());
    headless.StepFrames(3);
    EXPECT_EQ(alcohol->GetCurrentPartySize(), 3);
    EXPECT_TRUE(Errors().empty());
}

// A damaged party list: unknown ids and a hobo listed twice are left out, and partiers beyond
// the party places stay at work, each with a line in the log.
TEST_F(PartySaveTest, ADamagedPartyListIsMendedAtLoad) {
    FillTheGamesBar(1.95f);
    world().SendFocus(false);
    std::optional<DataAll> saved = ManagerSaveLoad::LoadAll(SaveFile::Path());
    ASSERT_TRUE(saved);
    std::vector<int> sheltered;
    for (const DataRoom& room : saved->dataAllRooms)
        if (room.lvl == 1) sheltered.insert(sheltered.end(), room.people.begin(), room.people.end());
    ASSERT_GE(sheltered.size(), 8u);
    saved->dataEventsAlcohol.humansOnParty = {sheltered.begin(), sheltered.begin() + 7};  // 6 party places
    saved->dataEventsAlcohol.humansOnParty.push_back(424242);
    saved->dataEventsAlcohol.humansOnParty.push_back(sheltered[0]);
    SaveFile::Write(SaveFile::Path(), *saved);
    world().SendFocus(true);

    RestartAndRewire();
    EXPECT_EQ(alcohol->humansOnParty.size(), 6u);
    EXPECT_EQ(Bedroom().peopleOnParty.size(), 6u);
    const auto errors = Errors();
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& e) { return e.find("424242") != std::string::npos; }));
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& e) { return e.find("no party place") != std::string::npos; }));
    int atWork = 0;
    for (const auto& object : humans->humansInShelter())
        if (ThisHuman* hobo = object->GetComponent<ThisHuman>(); !hobo->IsOnTheParty()) ++atWork;
    EXPECT_EQ(atWork, 4);
}

}  // namespace
