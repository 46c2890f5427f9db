/*
 * Times the UI on one big scrolling panel: layout with drawing, layout alone, drawing with
 * changing texts, and finding what lies under a point. Panel builds the whole hierarchy in its
 * constructor, outside the timed loops. The benchmarks then call the canvas or the event system
 * directly and never step the world, so other per-frame work stays out of the figures.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using namespace platform;
using namespace platform::ui;
using platform::ui::Image;  // not the pixel buffer

constexpr int rows = 75;  // four widgets a row: 300

// A scrolling list of rows, each an icon, a label, and a button with a caption, in
// layout groups, on a canvas with a static header: a typical big panel of the game.
class Panel {
public:
    // The world is built from the clock, so clock has to stay declared before it: members are
    // constructed in the order of their declaration, whatever this list says.
    Panel() : world(clock) {
        renderer.SetRecording(false);
        world.GetService<RenderPipeline>().SetRenderer(&renderer);
        GameObject& root = world.CreateGameObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();

        RectTransform& view = Rect("Scroll View", root.transform());
        view.SetSizeDelta({1000, 1600});
        view.gameObject().AddComponent<Image>().color = Color(0.1f, 0.1f, 0.1f);
        view.gameObject().AddComponent<RectMask2D>();
        auto& scroll = view.gameObject().AddComponent<ScrollRect>();

        RectTransform& content = Rect("Content", view.transform());
        // Anchored along the top edge of the view with the pivot at the top, so that the list
        // grows downwards as its height changes.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        scroll.content = &content;
        auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
        list.spacing = 8;
        list.childForceExpandHeight = false;
        // The height follows from the rows: 75 * 120 plus 74 gaps of 8 is 9592, apart from any
        // padding. That is about six times the view's 1600, so most rows lie outside the mask.
        content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;

        for (int i = 0; i < rows; ++i) {
            RectTransform& row = Rect("Row", content.transform());
            auto& line = row.gameObject().AddComponent<HorizontalLayoutGroup>();
            line.spacing = 12;
            // Spare width goes to the label alone, through its flexibleWidth. Icon, button and two
            // gaps take 120 + 240 + 24 = 384, and the label gets the rest of the row.
            line.childForceExpandWidth = false;
            row.gameObject().AddComponent<LayoutElement>().preferredHeight = 120;

            RectTransform& icon = Rect("Icon", row.transform());
            icon.gameObject().AddComponent<Image>();
            icon.gameObject().AddComponent<LayoutElement>().preferredWidth = 120;

            RectTransform& label = Rect("Label", row.transform());
            auto& text = label.gameObject().AddComponent<Text>();
            text.SetText("Hobo number <color=#063200>" + std::to_string(i) + "</color> <sprite=0>");
            // Kept for BM_UiChangingTexts, which rewrites these labels and leaves the button
            // captions as they are.
            labels.push_back(&text);
            label.gameObject().AddComponent<LayoutElement>().flexibleWidth = 1;

            RectTransform& button = Rect("Button", row.transform());
            auto& background = button.gameObject().AddComponent<Image>();
            button.gameObject().AddComponent<Button>().targetGraphic = &background;
            button.gameObject().AddComponent<LayoutElement>().preferredWidth = 240;
            RectTransform& caption = Rect("Text", button.transform());
            // The button has no layout group to size its child, so the caption fills it through
            // its own anchors.
            caption.Stretch();
            auto& captionText = caption.gameObject().AddComponent<Text>();
            captionText.SetText("ASSIGN");
            captionText.alignment = TextAnchor::MiddleCenter;
        }
    }

    RectTransform& Rect(const std::string& name, Transform& parent) {
        return RectTransform::Of(world.CreateGameObject(name, &parent));
    }

    ManualClock clock;
    World world;
    NullRenderer renderer{{1080, 1920}};
    Canvas* canvas = nullptr;
    std::vector<Text*> labels;
};

// Nothing in the panel changes between iterations, so this is the cost of a frame at rest, to set
// against BM_UiChangingTexts.
void BM_UiLayoutAndDraw(benchmark::State& state) {
    Panel panel;
    for (auto _ : state) {
        panel.canvas->Draw(panel.renderer);
        panel.renderer.Present();
    }
    // Read after the loop, so it describes the last frame presented and adds nothing to the
    // timing.
    state.counters["drawCalls"] = panel.renderer.LastFrameStats().DrawCalls();
}
BENCHMARK(BM_UiLayoutAndDraw);

void BM_UiLayoutOnly(benchmark::State& state) {
    Panel panel;
    // The canvas is asked again and again with no change in between, so the figure is mostly that
    // of a repeated layout, not of the first one.
    for (auto _ : state) panel.canvas->UpdateLayout();
}
BENCHMARK(BM_UiLayoutOnly);

// Every label changes every frame, as counters and timers do.
void BM_UiChangingTexts(benchmark::State& state) {
    Panel panel;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The number rises with each frame, so no label gets the text it already has. Building the
        // strings is part of the measured time.
        for (Text* t : panel.labels) t->SetText("Ready in <color=#063200>" + std::to_string(frame) + "s</color>");
        panel.canvas->Draw(panel.renderer);
        panel.renderer.Present();
    }
}
BENCHMARK(BM_UiChangingTexts);

void BM_UiRaycast(benchmark::State& state) {
    Panel panel;
    // One draw before the loop, so that the widgets have been laid out when the first ray is cast.
    panel.canvas->Draw(panel.renderer);
    EventSystem& events = panel.world.GetService<EventSystem>();
    // The point is the middle of the 1080 by 1920 screen.
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll({540, 960}));
}
BENCHMARK(BM_UiRaycast);

}  // namespace
