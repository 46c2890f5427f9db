#include <gtest/gtest.h>

#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "hobos/ManagerObjectHumans.h"
#include "scavenging/FactoryLogs.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class RegistryTest : public testsupport::WorldTest {};

TEST_F(RegistryTest, PublishesItsFieldsWhenCreatedAndReadsNullOnceTheyAreGone) {
    auto& scripts = headless.Create("ManagerScripts");
    auto& humans = scripts.AddComponent<ManagerObjectHumans>();
    auto& logs = scripts.AddComponent<FactoryLogs>();
    auto& trash = headless.Create("Trash");
    {
        platform::World::CreationBatch batch(world());   // as a scene load: fields are set before creation
        auto& managers = scripts.AddComponent<Static_Managers>();
        managers.managerObjectHumans = &humans;
        scripts.AddComponent<Static_Factories>().factoryLogs = &logs;
        scripts.AddComponent<Static_Objects>().trash = &trash;
        EXPECT_EQ(Static_Managers::ManagerObjectHumans(), nullptr);   // not before its creation step
    }
    EXPECT_EQ(Static_Managers::ManagerObjectHumans(), &humans);
    EXPECT_EQ(Static_Factories::s_factoryLogs.Get(), &logs);
    EXPECT_EQ(Static_Objects::s_trash.Get(), &trash);
    EXPECT_EQ(Static_Managers::ManagerUI(), nullptr);   // a field left empty gives null
    world().Destroy(&scripts);
    headless.Step();
    EXPECT_EQ(Static_Managers::ManagerObjectHumans(), nullptr);
}

} // namespace
