#include <gtest/gtest.h>

#include "hobos/ThisPanelHoboStats_Portrait.h"
#include "platform/render/SpriteLibrary.h"
#include "tests/hobocards/HoboCardTestWorld.h"
#include "hobos/Whereabouts.h"

namespace {

using hobocards::HoboCardTest;

class PortraitTest : public HoboCardTest {};

// One card showing hobo after hobo keeps one target alive: each old one is released as the next
// is made, and showing the same hobo again keeps his texture.
TEST_F(PortraitTest, TheCardReleasesTheTargetOfTheHoboItShowedBefore) {
    ThisHuman& ann = ShelterHobo("Ann", {1, 1, 1, 1, 1});
    ThisHuman& bob = ShelterHobo("Bob", {1, 1, 1, 1, 1});
    card->ShowPanel(ann.gameObject());
    headless.Step();
    ASSERT_EQ(LiveTargets(), 1);
    EXPECT_TRUE(PortraitOf(ann).IsOn());
    const platform::TextureId annTexture = card->RenderTarget()->Texture(renderer);
    ASSERT_TRUE(renderer.IsRenderTarget(annTexture));
    EXPECT_EQ(renderer.TextureSize(annTexture), (platform::Vector2{256, 256}));

    card->ShowPanel(ann.gameObject());
    headless.Step();
    EXPECT_EQ(card->RenderTarget()->Texture(renderer), annTexture) << "the same hobo again: the texture is reused";

    for (int i = 0; i < 20; ++i) {
        card->ShowPanel((i % 2 ? bob : ann).gameObject());
        headless.Step();
        ASSERT_EQ(LiveTargets(), 1) << "after showing hobo " << i;
    }
    EXPECT_TRUE(PortraitOf(bob).IsOn());
    EXPECT_FALSE(PortraitOf(ann).IsOn());
    EXPECT_EQ(PortraitOf(ann).Outputs(), 0);

    card->ButtonClosePanel();
    Settle();
    EXPECT_FALSE(card->IsShown());
    EXPECT_EQ(LiveTargets(), 0) << "a closed card films nobody";
    EXPECT_FALSE(PortraitOf(bob).IsOn());
    EXPECT_EQ(card->human.Get(), &bob.gameObject()) << "the card keeps its hobo";
}

TEST_F(PortraitTest, AHoboOnATripShowsTheNoiseInsteadOfALivePortrait) {
    ThisHuman& away = Hobo("Away", {1, 1, 1, 1, 1});
    Whereabouts::ToStreet(away, nullptr, humans);
    card->ShowPanel(away.gameObject());
    headless.Step();
    EXPECT_EQ(LiveTargets(), 0);
    EXPECT_FALSE(PortraitOf(away).IsOn());
    ASSERT_NE(card->renderImage->Still(), nullptr);
    EXPECT_EQ(card->renderImage->Still()->Name(), "Graphics/noise");
}

// The room button of a list card closes the list and opens the single card for its hobo; the
// list's end must not stop the portrait that card shows.
TEST_F(PortraitTest, ClosingTheListKeepsThePortraitOfTheCardItOpened) {
    ShelterHobo("Ann", {3, 1, 1, 1, 1});
    ThisHuman& bob = ShelterHobo("Bob", {2, 1, 1, 1, 1});
    ThisHuman& cid = ShelterHobo("Cid", {1, 1, 1, 1, 1});
    opener->ShowPanel();
    headless.Step();
    EXPECT_EQ(LiveTargets(), 3);
    for (const ThisPanelHoboStats* c : list->Cards()) EXPECT_TRUE(PortraitOf(*c->human->GetComponent<ThisHuman>()).IsOn());

    list->Cards()[1]->bottomButtonRoom->onClick.Invoke();
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(card->human.Get(), &bob.gameObject());
    Settle();
    EXPECT_FALSE(list->IsShown());
    EXPECT_TRUE(card->IsShown()) << "opening the list closed nothing that could hide the card later";
    EXPECT_TRUE(PortraitOf(bob).IsOn()) << "the single card still films its hobo";
    EXPECT_FALSE(PortraitOf(cid).IsOn());
    EXPECT_EQ(LiveTargets(), 1);
    EXPECT_NE(card->RenderTarget()->Texture(renderer), platform::NoTexture);
}

// Opening and closing the list again and again leaves no target behind.
TEST_F(PortraitTest, ReopeningTheListDoesNotPileUpTargets) {
    for (const char* name : {"A", "B", "C", "D", "E"}) ShelterHobo(name, {1, 1, 1, 1, 1});
    int textures = 0;
    for (int round = 0; round < 10; ++round) {
        opener->ShowPanel();
        headless.Step();
        ASSERT_EQ(LiveTargets(), 5) << "round " << round;
        list->ClosePanel();
        Settle();
        ASSERT_EQ(LiveTargets(), 0) << "round " << round;
        if (round == 0) textures = renderer.LiveTextures();
    }
    // Reopened without closing, by the scavenging panel's opener: the old cards go with their targets.
    opener->ShowPanel();
    headless.Step();
    opener->ShowPanel();
    headless.Step();
    EXPECT_EQ(LiveTargets(), 5);
    opener->ClosePanel();
    headless.Step();
    EXPECT_EQ(LiveTargets(), 0);
    EXPECT_EQ(renderer.LiveTextures(), textures) << "the pictures drawn once stay, nothing more";
}

}  // namespace
