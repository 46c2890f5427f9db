/*
 * Checks that the static registries give out objects only while those objects live in the world.
 * An object gets there in one of three ways: through a field of a registry component, by
 * publishing itself when created, or as a popup that is known while still hidden. The tests hold
 * creation back with a batch to see the moment of publishing, then destroy the owners and run a
 * frame before expecting null.
 */
#include <gtest/gtest.h>

#include "framework/registries/Static_Factories.h"
#include "framework/registries/Static_Managers.h"
#include "framework/registries/Static_Objects.h"
#include "framework/registries/Static_Panels.h"
#include "hobos/ManagerObjectHumans.h"
#include "scavenging/FactoryLogs.h"
#include "services/ads/ManagerIronSource.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisPanel_MaterialBuy.h"
#include "tests/support/HeadlessWorld.h"

namespace {

class RegistryTest : public testsupport::WorldTest {};

TEST_F(RegistryTest, PublishesItsFieldsWhenCreatedAndReadsNullOnceTheyAreGone) {
    auto& scripts = headless.Create("ManagerScripts");
    auto& humans = scripts.AddComponent<ManagerObjectHumans>();
    auto& logs = scripts.AddComponent<FactoryLogs>();
    auto& trash = headless.Create("Trash");
    {
        // The batch holds creation back until the end of this scope, so the fields set below are
        // in place when the registries publish them.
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
    // This takes the registries and the managers they point to together, since all of them sit on
    // one object.
    world().Destroy(&scripts);
    headless.Step();
    EXPECT_EQ(Static_Managers::ManagerObjectHumans(), nullptr);
}

TEST_F(RegistryTest, AManagerPublishesItselfWhenCreatedAndOnlyTheLiveCopyIsRead) {
    ManagerTokens* first = nullptr;
    {
        platform::World::CreationBatch batch(world());
        // The address is kept outside the scope, because the batch must end before the published
        // value can be compared with it.
        first = &headless.Create("Tokens").AddComponent<ManagerTokens>();
        EXPECT_EQ(Static_Managers::ManagerTokens(), nullptr);   // not before its creation step
    }
    auto& ads = headless.Create("Ads").AddComponent<ManagerIronSource>();
    EXPECT_EQ(Static_Managers::ManagerTokens(), first);
    EXPECT_EQ(Static_Managers::ManagerIronSource(), &ads);   // a service, read out through the same door

    // A second copy replaces the first as soon as it is created, while the first is still alive.
    auto& second = headless.Create("Tokens").AddComponent<ManagerTokens>();
    EXPECT_EQ(Static_Managers::ManagerTokens(), &second);
    // Removing the replaced copy must not clear the entry, which by now belongs to the second one.
    world().Destroy(&first->gameObject());
    headless.Step();
    EXPECT_EQ(Static_Managers::ManagerTokens(), &second);   // the earlier copy going leaves the later one
    world().Destroy(&second.gameObject());
    world().Destroy(&ads.gameObject());
    headless.Step();
    EXPECT_EQ(Static_Managers::ManagerTokens(), nullptr);
    EXPECT_EQ(Static_Managers::ManagerIronSource(), nullptr);
}

TEST_F(RegistryTest, AHiddenPopupIsKnownBeforeItIsCreated) {
    auto& holder = headless.Create("PanelMaterialBuy");
    // Hidden before the component is added, so the popup is published without its object ever
    // having been active with it.
    holder.SetActive(false);
    auto& popup = holder.AddComponent<ThisPanel_MaterialBuy>();
    EXPECT_EQ(Static_Panels::s_panelMaterialBuy.Get(), &popup);
    world().Destroy(&holder);
    headless.Step();
    EXPECT_EQ(Static_Panels::s_panelMaterialBuy.Get(), nullptr);
}

} // namespace
