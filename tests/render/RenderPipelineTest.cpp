/*
 * Runs whole frames of a world against a recording null renderer and checks which draw calls come
 * out, in which order and with which rectangles, colours and textures. The fixture places one main
 * camera; a test then adds quads and layers, and Frame() steps the world and turns the recorded
 * calls into a list of short names. Quads are told apart by their red channel and layers by the
 * text they draw, so a single list comparison covers both what was drawn and its order. The
 * renderer and its connection to the pipeline come from the base fixture.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/render/RenderTest.h"

using namespace platform;
using testing::ElementsAre;
using Kind = NullRenderer::CallKind;

namespace {

// A layer that draws one text naming itself, so the order shows in the calls.
class NamedLayer : public DrawLayer {
public:
    // In the initialisers the parameters hide the members of the same name, so the string is moved
    // out of the parameter into the member.
    NamedLayer(std::string name, int order) : name(std::move(name)), order(order) {}
    // Reads the field on each call, which lets a test change the order of a layer that is already
    // added.
    int DrawOrder() const override { return order; }
    void Draw(Renderer& r) override {
        // Throws before any drawing, so a failing layer leaves no text call in the frame.
        if (fail) throw std::runtime_error("no paint");
        r.DrawText(name, {}, {0, 0}, Color::White());
    }
    std::string name;
    int order;
    bool fail = false;
};

class RenderPipelineTest : public rendertest::RenderTest {
protected:
    // The base constructor has already connected the renderer, so the screen size is known here.
    // An orthographic size of 6 is half the view's height: 960 pixels / 12 units = 80 pixels per
    // unit.
    RenderPipelineTest() {
        auto& o = headless.Create("Main Camera");
        o.tag = "MainCamera";
        o.transform().SetPosition({0, 0, -10});
        camera = &o.AddComponent<Camera>();
        camera->orthographicSize = 6;   // 80 pixels per unit on 540x960
        camera->backgroundColor = Color::Blue();
    }

    // The component is enabled as it is added, so the order of Quad() calls is also the enable
    // order that breaks ties in sorting. Without a sprite or rotation a quad shows up as a
    // FillRect.
    SpriteRenderer& Quad(const std::string& name, Vector3 at, Color color, int order = 0) {
        auto& o = headless.Create(name);
        o.transform().SetPosition(at);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.color = color;
        s.sortingOrder = order;
        return s;
    }

    // Each frame's calls, named: "clear", a fill's red channel as an index, a text's string.
    std::vector<std::string> Frame() {
        headless.Step();
        std::vector<std::string> out;
        for (const auto& c : renderer.LastFrameCalls()) {
            switch (c.kind) {
            case Kind::Clear: out.push_back("clear"); break;
            // Undoes Tag(): 0.3 * 10 + 0.5 is cut to 3. The added half keeps a product that lands
            // just under a whole number from being read as the number below.
            case Kind::FillRect: out.push_back("fill" + std::to_string(static_cast<int>(c.color.r * 10 + 0.5f))); break;
            case Kind::Texture: out.push_back("texture"); break;
            case Kind::TextureRegion: out.push_back("region"); break;
            case Kind::Text: out.push_back(c.text); break;
            }
        }
        return out;
    }

    // Points at the component on the "Main Camera" object; the world owns it.
    Camera* camera;
};

// Gives a colour that Frame() reports as "fill" plus n. The red channel is n / 10, so n has to
// stay within 0 to 10.
Color Tag(int n) { return {n / 10.0f, 0, 0, 1}; }

// The layers are added out of order to show that DrawOrder() decides, not the order of adding. The
// negative order puts "back" ahead of the other layers but still after the world sprite.
TEST_F(RenderPipelineTest, WorldSpritesComeBeforeLayersAndLayersGoByOrder) {
    Quad("a", {0, 0, 0}, Tag(1));
    NamedLayer hud("hud", 10), popup("popup", 20), back("back", -5);
    // The subscriptions are declared after the layers, so at the end of the test they are
    // destroyed first, while the layers still exist.
    auto s1 = pipeline().AddLayer(popup);
    auto s2 = pipeline().AddLayer(hud);
    auto s3 = pipeline().AddLayer(back);
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill1", "back", "hud", "popup"));
    EXPECT_EQ(renderer.LastFrameCalls().front().color, Color::Blue());
    EXPECT_EQ(renderer.FramesPresented(), 1);

    // Orders are read every frame, and an ended subscription stops the layer.
    popup.order = -10;
    s2.Reset();
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill1", "popup", "back"));
}

// Sorting order comes first: "back" is the quad nearest to the camera, yet its order -1 draws it
// first. Among those of order 0 the camera at z -10 is 12 units from "far" and 9 from "near" and
// its twin, so "far" is drawn first and the twins keep their enable order.
TEST_F(RenderPipelineTest, SpritesSortByOrderThenFarthestFirstThenEnableOrder) {
    Quad("near", {0, 0, -1}, Tag(1));
    Quad("far", {0, 0, 2}, Tag(2));
    Quad("front", {0, 0, 5}, Tag(3), 1);
    Quad("back", {0, 0, -5}, Tag(4), -1);
    Quad("near twin", {0, 0, -1}, Tag(5));
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill4", "fill2", "fill1", "fill5", "fill3"));
}

TEST_F(RenderPipelineTest, InactiveDisabledAndDestroyedSpritesAreNotDrawn) {
    auto& a = Quad("a", {0, 0, 0}, Tag(1));
    auto& b = Quad("b", {0, 0, 0}, Tag(2));
    // The quad "c" stays enabled throughout; only its parent's active state takes it out of the
    // frame and brings it back.
    auto& parent = headless.Create("parent");
    auto& c = Quad("c", {0, 0, 0}, Tag(3));
    c.transform().SetParent(&parent.transform());
    // A fully transparent quad must leave no call: the list below has room for the frame's clear
    // and three fills, nothing more.
    Quad("clear", {0, 0, 0}, Color::Clear());
    // Deactivated before the component is added, so this renderer starts out on an inactive
    // object.
    auto& hidden = headless.Create("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<SpriteRenderer>();
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill1", "fill2", "fill3"));

    a.SetEnabled(false);
    parent.SetActive(false);
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill2"));
    world().Destroy(&b.gameObject());
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill2"));   // destroyed at the end of that frame
    EXPECT_THAT(Frame(), ElementsAre("clear"));
    a.SetEnabled(true);
    parent.SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill1", "fill3"));
}

// At 80 pixels per unit the size 2 x 0.5, scaled by 1 x 2, becomes 160 x 80 pixels. The position
// (1, -2) puts the centre at 270 + 80 = 350 and 480 + 160 = 640, as screen y grows downwards.
// Taking off half the size gives the corner (270, 600).
TEST_F(RenderPipelineTest, SpritesAreProjectedThroughTheMainCamera) {
    auto& s = Quad("a", {1, -2, 0}, Tag(1));
    s.size = {2, 0.5f};
    s.transform().localScale = {1, 2, 1};
    Frame();
    // Call 0 is the clear, so the quad is call 1.
    const auto& fill = renderer.LastFrameCalls().at(1);
    EXPECT_EQ(fill.screen, Rect(270, 600, 160, 80));

    // Off the view it is skipped; moving the camera brings it back.
    s.transform().SetPosition({50, 0, 0});
    EXPECT_THAT(Frame(), ElementsAre("clear"));
    camera->transform().SetPosition({50, 0, -10});
    EXPECT_THAT(Frame(), ElementsAre("clear", "fill1"));
}

TEST_F(RenderPipelineTest, SpritesDrawTheirTextureAndRotatedPlainQuadsUseAWhitePixel) {
    // 2 x 2 pixels of 4 bytes each need the 16 bytes given here.
    Image image{2, 2, std::vector<std::uint8_t>(16, 200)};
    auto sprite = std::make_shared<const Sprite>("crate", image);
    auto& textured = Quad("textured", {0, 0, 0}, Color::Green());
    textured.sprite = sprite;
    textured.transform().localRotation = 30;
    auto& plain = Quad("plain", {0, 0, 0}, Tag(7));
    plain.transform().localRotation = 45;
    EXPECT_THAT(Frame(), ElementsAre("clear", "texture", "texture"));
    const auto& calls = renderer.LastFrameCalls();
    EXPECT_EQ(calls[1].texture, sprite->Texture(renderer));
    EXPECT_EQ(calls[1].color, Color::Green());
    EXPECT_FLOAT_EQ(calls[1].rotation, 30);
    // A plain quad that is turned can't go out as a FillRect, so it is drawn as a 1 x 1 texture
    // with the rotation passed along.
    EXPECT_EQ(renderer.TextureSize(calls[2].texture), Vector2(1, 1));
    EXPECT_FLOAT_EQ(calls[2].rotation, 45);

    // Textures are made once, not every frame.
    int textures = renderer.LiveTextures();
    Frame();
    EXPECT_EQ(renderer.LiveTextures(), textures);
}

// The two cameras stand 100 units apart, so each sees just one quad. With size 1 the portrait view
// is 2 units high on 256 pixels, 128 per unit: its unit quad fills 128 x 128 pixels and starts at
// 64, centred in the texture.
TEST_F(RenderPipelineTest, TargetCamerasRenderIntoTheirTextureBeforeTheScreen) {
    auto& o = headless.Create("Portrait Camera");
    o.transform().SetPosition({100, 0, -10});
    auto& portrait = o.AddComponent<Camera>();
    portrait.orthographicSize = 1;
    portrait.SetTargetSize(256, 256);
    portrait.backgroundColor = Color::Clear();
    Quad("hobo", {100, 0, 0}, Tag(1));
    Quad("room", {0, 0, 0}, Tag(2));

    EXPECT_THAT(Frame(), ElementsAre("clear", "fill1", "clear", "fill2"));
    const auto& calls = renderer.LastFrameCalls();
    TextureId target = portrait.TargetTexture(renderer);
    EXPECT_EQ(calls[0].target, target);
    EXPECT_EQ(calls[0].screen, Rect(0, 0, 256, 256));
    EXPECT_EQ(calls[1].target, target);
    EXPECT_EQ(calls[1].screen, Rect(64, 64, 128, 128));
    EXPECT_EQ(calls[2].target, NoTexture);
    EXPECT_EQ(calls[3].target, NoTexture);
    // One switch into the texture and one back to the screen.
    EXPECT_EQ(renderer.LastFrameStats().targetSwitches, 2);
    EXPECT_EQ(renderer.RenderTarget(), NoTexture);

    // Without target cameras there is no switching at all.
    portrait.SetEnabled(false);
    Frame();
    EXPECT_EQ(renderer.LastFrameStats().targetSwitches, 0);
}

// With no enabled main camera there is no background colour to take, so the pipeline's own
// clearColor is used and world sprites are left out.
TEST_F(RenderPipelineTest, WithoutAMainCameraOnlyLayersAreDrawn) {
    pipeline().clearColor = Color::Red();
    camera->SetEnabled(false);
    Quad("a", {0, 0, 0}, Tag(1));
    NamedLayer hud("hud", 0);
    auto s = pipeline().AddLayer(hud);
    EXPECT_THAT(Frame(), ElementsAre("clear", "hud"));
    EXPECT_EQ(renderer.LastFrameCalls().front().color, Color::Red());
}

TEST_F(RenderPipelineTest, WithoutARendererNothingHappens) {
    Quad("a", {0, 0, 0}, Tag(1));
    pipeline().SetRenderer(nullptr);
    headless.StepFrames(3);
    EXPECT_EQ(renderer.FramesPresented(), 0);
    EXPECT_TRUE(renderer.Calls().empty());
}

// The exception ends only the layer that threw it: the next layer is still drawn, the frame is
// presented and the message reaches the log.
TEST_F(RenderPipelineTest, AFailingLayerIsLoggedAndTheFrameGoesOn) {
    NamedLayer bad("bad", 1), good("good", 2);
    bad.fail = true;
    auto s1 = pipeline().AddLayer(bad);
    auto s2 = pipeline().AddLayer(good);
    EXPECT_THAT(Frame(), ElementsAre("clear", "good"));
    EXPECT_TRUE(headless.log().ContainsError("no paint"));
    EXPECT_EQ(renderer.FramesPresented(), 1);
}

TEST_F(RenderPipelineTest, TheScreenSizeFollowsTheRenderer) {
    // Takes effect without a step, whereas the resize below is picked up by the next frame.
    UseScreen(1080, 1920);
    EXPECT_EQ(Screen::Width(), 1080);
    renderer.SetScreenSize({800, 600});   // as a window resize would
    headless.Step();
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Height(), 600);
    EXPECT_FLOAT_EQ(camera->Aspect(), 800.0f / 600.0f);
}

// The other world, and the pipeline in it, is gone when Reset() runs, so ending the subscription
// must not depend on the pipeline still being there.
TEST_F(RenderPipelineTest, ALayerSubscriptionMayOutliveThePipeline) {
    NamedLayer hud("hud", 0);
    Subscription s;
    {
        testsupport::HeadlessWorld other;
        s = other.world().GetService<RenderPipeline>().AddLayer(hud);
    }
    s.Reset();
    // There is no value to compare; getting this far is the result.
    SUCCEED();
}

} // namespace
