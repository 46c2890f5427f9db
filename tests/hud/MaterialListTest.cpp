// The HUD's side list of material counters: it rolls into its first entry and unrolls, and shows
// the token entry in the first entry's place while the buy popup is open.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Transform.h"
#include "shelter/ThisPanel_Material.h"
#include "shelter/ThisPanel_Materials.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::GameObject;
using Material = Rooms::Material;

// Three entries a hundred apart (entry 0 on top, the last child), each with its plus and arrow.
class MaterialListTest : public testsupport::WorldTest {
protected:
    MaterialListTest() {
        {
            // The batch stays open until the list has its fields and its entries, and the step
            // after the block is the first to run with everything in place.
            platform::World::CreationBatch batch(world());
            GameObject& root = headless.Create("PanelMaterials");
            list = &root.AddComponent<ThisPanel_Materials>();
            list->panelBack = &headless.Create("PanelBack", &root.transform());
            list->panelMaterialBack = &headless.Create("Back", &root.transform());
            GameObject& holder = headless.Create("Materials", &root.transform());
            list->materials = &holder;
            const Material kinds[] = {Material::token, Material::pill, Material::water};
            // The children are created from the bottom up: token at -200, pill at -100, water at
            // 0. Each is inserted at the front of entries, so entries[0] is water at the top and
            // entries[2] is the token.
            for (int i = 0; i < 3; ++i) {
                GameObject& o = headless.Create("Entry", &holder.transform());
                o.transform().localPosition = {0, -100.0f * static_cast<float>(2 - i), 0};
                auto& entry = o.AddComponent<ThisPanel_Material>();
                entry.materialType = kinds[i];
                entry.plus = &headless.Create("Plus", &o.transform());
                entry.arrow = &headless.Create("Arrow", &o.transform());
                entries.insert(entries.begin(), &entry);
            }
        }
        headless.Step();
    }
    // The height in the world, not within the list, so a move of the whole list shows up in it.
    float Height(int i) const { return entries[static_cast<std::size_t>(i)]->transform().GetPosition().y; }
    bool Shown(int i) const { return entries[static_cast<std::size_t>(i)]->gameObject().IsActiveSelf(); }
    // Rolled up, the entries lie on top of each other at height 0 and only the first is shown,
    // with its arrow in place of its plus. The background is flattened to a height scale of 0.
    void ExpectRolled() {
        EXPECT_FALSE(list->isPanelOpen);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Height(i), 0) << "entry " << i << " on entry 0";
        EXPECT_TRUE(Shown(0));
        EXPECT_FALSE(Shown(1));
        EXPECT_FALSE(Shown(2));
        EXPECT_TRUE(entries[0]->arrow->IsActiveSelf());
        EXPECT_FALSE(entries[0]->plus->IsActiveSelf());
        EXPECT_FALSE(list->panelBack->IsActiveSelf());
        EXPECT_FLOAT_EQ(list->panelMaterialBack->transform().localScale.y, 0);
    }
    // Unrolled, the entries stand at 0, -100 and -200, and the first one shows its plus instead of
    // its arrow.
    void ExpectUnrolled() {
        EXPECT_TRUE(list->isPanelOpen);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(Height(i), -100.0f * static_cast<float>(i)) << "entry " << i;
            EXPECT_TRUE(Shown(i));
        }
        EXPECT_FALSE(entries[0]->arrow->IsActiveSelf());
        EXPECT_TRUE(entries[0]->plus->IsActiveSelf());
        EXPECT_TRUE(list->panelBack->IsActiveSelf());
        EXPECT_FLOAT_EQ(list->panelMaterialBack->transform().localScale.y, 1);
    }

    ThisPanel_Materials* list = nullptr;
    std::vector<ThisPanel_Material*> entries;  // entry 0 first
};

TEST_F(MaterialListTest, StartsRolledAndRollsAndUnrollsInItsAnimationTime) {
    ASSERT_EQ(list->panelMaterial.size(), 3u);
    // The list takes its entries from the holder's children in reverse order, which this pins down
    // because the other checks count from entry 0.
    EXPECT_EQ(list->panelMaterial[0].Get(), entries[0]) << "entry 0 is the last child";
    ExpectRolled();
    // With false the list moves over ANIMATION_TIME; with true it is in place at once, as the
    // later tests use it.
    list->PanelOpen(false);
    headless.RunFor(ThisPanel_Materials::ANIMATION_TIME / 2);
    // Halfway through, the lowest entry must lie strictly between its start at 0 and its goal at
    // -200.
    EXPECT_LT(Height(2), 0);
    EXPECT_GT(Height(2), -200) << "still on its way";
    headless.RunFor(ThisPanel_Materials::ANIMATION_TIME / 2 + 0.1);
    ExpectUnrolled();
    list->PanelBack();
    // Hiding the entries at the start of the roll would make them vanish instead of sliding under
    // the first one.
    EXPECT_TRUE(Shown(2)) << "hidden only once it arrives";
    headless.RunFor(ThisPanel_Materials::ANIMATION_TIME + 0.1);
    ExpectRolled();
}

// Unrolled again before the roll ends, the entries stay shown.
TEST_F(MaterialListTest, AnUnrollDuringTheRollKeepsTheEntries) {
    list->PanelOpen(true);
    list->PanelClose(false);
    headless.RunFor(ThisPanel_Materials::ANIMATION_TIME / 2);
    list->PanelOpen(false);
    // Long enough to pass the moment when the interrupted roll would have ended. If its ending
    // still ran, it would hide entries 1 and 2.
    headless.RunFor(ThisPanel_Materials::ANIMATION_TIME + 0.1);
    ExpectUnrolled();
}

TEST_F(MaterialListTest, TheTokenEntryStandsInForTheFirstWhileBuying) {
    // The token is entry 2, which is hidden while the list is rolled, so it has to be shown and
    // the first entry hidden in exchange.
    list->MaterialOtherShow(Material::token);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(2));
    EXPECT_FLOAT_EQ(Height(2), 0) << "in entry 0's place, the list rolled";
    // The plus is hidden for as long as the entry stands in and must come back once the popup
    // closes.
    EXPECT_FALSE(entries[2]->plus->IsActiveSelf());
    list->MaterialOtherHide();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(entries[2]->plus->IsActiveSelf());
    // Without an entry standing in there is nothing to put back, so the first one must not be
    // hidden or swapped again.
    list->MaterialOtherHide();
    EXPECT_TRUE(Shown(0)) << "a second hide changes nothing";
}

// The buy popup can open while the list still rolls: the token entry arrives and stays.
TEST_F(MaterialListTest, TheTokenEntryShownDuringARollStays) {
    list->PanelOpen(true);
    list->PanelClose(false);
    list->MaterialOtherShow(Material::token);
    // The roll ends within this time, and its ending normally shows the first entry and hides the
    // others. Here it has to leave the token visible and entry 0 hidden.
    headless.RunFor(ThisPanel_Materials::ANIMATION_TIME + 0.1);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(0));
    // Closing the popup leads back to the rolled look, with only the first entry visible.
    list->MaterialOtherHide();
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(2));
}

// The list follows a moved HUD: the heights it unrolls to shift with entry 0.
TEST_F(MaterialListTest, AMovedListUnrollsFromWhereItStands) {
    // Moved after the first step, so heights remembered from the start would give 0, -100 and -200
    // instead of the expected -40, -140 and -240.
    list->transform().localPosition = {0, -40, 0};
    list->PanelOpen(true);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Height(i), -40 - 100.0f * static_cast<float>(i));
}

}  // namespace
