// A rebuild that fails part way: the player's file is kept whole and nothing saves over it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "combat/ShelterAttackManager.h"
#include "framework/registries/Static_Managers.h"
#include "platform/storage/Files.h"
#include "tests/save/SaveSceneWorld.h"

namespace {

using savetest::SaveSceneTest;

// A fight resumed from the save that fails, as any late rebuild step may.
class ThrowingSimulator : public IAttackSimulator {
public:
    void SimulateAttack(const std::vector<std::shared_ptr<FighterStats>>&) override {
        throw std::runtime_error("the fight cannot be resumed");
    }
    bool FireAttackEvent() override { return false; }
    ThisRoom* GetRoomToAttack() override { return nullptr; }
};

// The scene's attack manager, which survives scene loads, with the failing simulator for the police.
ShelterAttackManager& AttackWith(IAttackSimulator& simulator) {
    ShelterAttackManager* attack = Static_Managers::ShelterAttackManager();
    EXPECT_NE(attack, nullptr);
    attack->EnemyAttackSimulators[EnemyType::Policeman] = &simulator;
    return *attack;
}

// A policeman as a fight under way keeps him in the save.
FighterStats SavedPoliceman() {
    return FighterStats(FighterStatsTemplate{FighterType::Policeman1, 10, 1, 1, 1, "", "", EnemyType::Policeman});
}

std::vector<std::filesystem::path> KeptAside(const std::string& reason) {
    std::vector<std::filesystem::path> kept;
    const std::filesystem::path save = SaveFile::Path();
    for (const auto& entry : std::filesystem::directory_iterator(save.parent_path()))
        if (entry.path().filename().string().starts_with(save.filename().string() + "." + reason))
            kept.push_back(entry.path());
    return kept;
}

TEST_F(SaveSceneTest, ARebuildStepThatThrowsLeavesThePlayersFileUntouchedAfterFocusLossAndQuit) {
    building->BuildRoom({3, 4}, {0, 0}, Rooms::Room::production_0, 1);
    world().SendFocus(false);
    SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    DataAll all = *saved.data;
    all.dataShelterAttack.FighterStatsList.push_back(SavedPoliceman());
    SaveFile::Write(SaveFile::Path(), all);
    const std::optional<std::string> original = platform::Files::Read(SaveFile::Path(), 1u << 26);
    ASSERT_TRUE(original);

    ThrowingSimulator simulator;
    AttackWith(simulator);
    world().SetStartupFailureStops(true);
    Restart();

    EXPECT_NE(world().StartupFailure().find("The save could not be rebuilt (the fight cannot be resumed)"),
              std::string::npos)
        << world().StartupFailure();
    EXPECT_TRUE(world().QuitRequested()) << "the game stops instead of playing on half rebuilt";
    world().SendFocus(false);
    world().SendFocus(true);
    world().Shutdown();

    EXPECT_FALSE(platform::Files::Exists(SaveFile::Path())) << "nothing was saved over the player's game";
    const std::vector<std::filesystem::path> kept = KeptAside("not-rebuilt");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(platform::Files::Read(kept[0].string(), 1u << 26), original) << "the player's bytes, whole";
}

TEST_F(SaveSceneTest, AGameThatPlaysOnAfterAFailedRebuildStillNeverSaves) {
    world().SendFocus(false);
    SaveFile::Result saved = SaveFile::Load(SaveFile::Path());
    ASSERT_EQ(saved.status, SaveFile::Status::Loaded);
    saved.data->dataShelterAttack.FighterStatsList.push_back(SavedPoliceman());
    SaveFile::Write(SaveFile::Path(), *saved.data);

    ThrowingSimulator simulator;
    AttackWith(simulator);
    Restart();  // an engine that logs the failure and goes on
    world().SendFocus(false);
    world().Shutdown();
    EXPECT_FALSE(platform::Files::Exists(SaveFile::Path()));
    EXPECT_EQ(KeptAside("not-rebuilt").size(), 1u);
}

}  // namespace
