/*
 * Checks the population gates of the feature blocker. The first test moves hobos in and out one at
 * a time and compares every listed feature with its threshold at each count; the second asks for
 * the thresholds of single fighter types.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/hobos/mood_TestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using moodtest::MoodTest;

// Each feature opens at its own population and locks again when hobos go; the entrance queue
// does not count. Thresholds: notifications 1, party 3, fires 4, quitting 2, rats 5, police 6,
// crocodiles 7, deleting from the queue 8.
TEST_F(MoodTest, FeaturesFollowThePopulationBothWays) {
    const Feature features[] = {Feature::Notifications, Feature::Party,        Feature::FireInBuildings,
                                Feature::HobosLeavingWhenBadMood, Feature::RatAttack, Feature::PoliceAttack,
                                Feature::CrocodileAttack, Feature::DeletingHobosFromQueue};
    // Paired with features by index, so both arrays must keep the same order and length.
    const int required[] = {1, 3, 4, 2, 5, 6, 7, 8};
    // The ASSERT leaves only this lambda, so a wrong count skips the feature checks for that
    // population and the test goes on.
    auto check = [&](int population) {
        SCOPED_TRACE(population);
        ASSERT_EQ(humans->GetTotalHumansCount(), population);
        for (std::size_t i = 0; i < std::size(features); ++i)
            EXPECT_EQ(blocker->GetIsFeatureIsUnlocked(features[i]), population >= required[i]) << i;
    };
    for (int i = 0; i < 5; ++i) Queued();
    check(0);
    std::vector<ThisHuman*> living;
    // The remainder picks the whereabouts: 1, 4 and 7 go to a room, 2, 5 and 8 to the back queue,
    // 3 and 6 to the street.
    for (int n = 1; n <= 8; ++n) {
        ThisHuman& human = MakeHobo();
        // Street, back-door queue and shelter all count.
        if (n % 3 == 0) Whereabouts::ToStreet(human, nullptr, humans);
        else if (n % 3 == 1) Whereabouts::ToRoom(human, nullptr, humans);
        else Whereabouts::ToQueueBack(human, nullptr, humans);
        living.push_back(&human);
        check(n);
    }
    // The last to come leaves first, and n is the population left after he has gone, down to 0.
    for (int n = 7; n >= 0; --n) {
        Whereabouts::Leave(*living.back(), false, humans);
        living.pop_back();
        check(n);
    }
    // The population is 0 here, so true cannot come from a threshold being reached.
    EXPECT_TRUE(blocker->GetIsFeatureIsUnlocked(static_cast<Feature>(7))) << "no such feature";
    EXPECT_TRUE(blocker->GetIsFeatureIsUnlocked(static_cast<Feature>(-2)));
}

TEST_F(MoodTest, AnimalAttacksUnlockAtTheirThresholds) {
    EXPECT_EQ(blocker->GetLevelToUnlockAnimalAttack(FighterType::Rat1), 5);
    EXPECT_EQ(blocker->GetLevelToUnlockAnimalAttack(FighterType::Rat2), 5);
    EXPECT_EQ(blocker->GetLevelToUnlockAnimalAttack(FighterType::Crocodile1), 7);
    EXPECT_EQ(blocker->GetLevelToUnlockAnimalAttack(FighterType::Crocodile2), 7);
    for (auto [type, name] : {std::pair{FighterType::Policeman2, "Policeman2"}, std::pair{FighterType::Hobo, "Hobo"},
                              std::pair{FighterType::None, "None"}}) {
        // Caught by hand because the message must match too, with the type's name at its end.
        try {
            blocker->GetLevelToUnlockAnimalAttack(type);
            ADD_FAILURE() << name << " has a threshold";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Unknown AnimalType - ") + name);
        }
    }
}

}  // namespace
