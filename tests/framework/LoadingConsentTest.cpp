#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentLibrary.h"
#include "framework/registries/Static_Managers.h"
#include "framework/startup/ManagerLoading.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/GameScenes.h"
#include "scenes/UiKit.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/consent/ConsentDialog.h"
#include "services/consent/ManagerConsent.h"
#include "tests/support/AnalyticsFakes.h"
#include "tests/support/HeadlessWorld.h"

using namespace Analytics::Integrations;

namespace {

using State = ManagerConsent::State;

// "LoadGame" and "MainGame" as the game builds them, entered directly; frames are a
// quarter second, so the device clock moves by whole milliseconds. Each case of a table
// gets a world and data folder of its own.
class LoadingConsentTest : public ::testing::Test {
protected:
    static constexpr double frame = 0.25;

    std::shared_ptr<testsupport::RecordedMain> main;
    ContentLibrary content{SHELTER_CONTENT_DIR "/tables"};
    std::optional<testsupport::HeadlessWorld> headless;
    platform::Ref<ManagerLoading> loading;
    platform::Ref<ConsentDialog> dialog;

    void TearDown() override {
        headless.reset();
        AnalyticsServices::InstallDesktop();
    }

    // Enters the loading scene of a new world; its components have been created, their
    // first frames are due.
    void EnterLoading(bool rulesApply, State stored) {
        headless.reset();
        headless.emplace();
        main = std::make_shared<testsupport::RecordedMain>();
        AnalyticsServices::Install(main, std::make_shared<testsupport::QuietAttribution>(),
                                   std::make_shared<testsupport::QuietSocial>());
        // The main scene freezes on an invalid clock; the device clock keeps that out of the way.
        headless->Create("ManagerTime").AddComponent<ManagerTime>().allowLocalTime = true;
        GameScenes::Register(headless->world(), content, {});

        ManagerConsent::Store(ManagerConsent::ADS_PERSONALIZATION_CONSENT, stored);
        headless->world().LoadScene("LoadGame");
        loading = headless->world().FindObjectOfType<ManagerLoading>();
        dialog = headless->world().FindObjectOfType<ConsentDialog>(/*includeInactive=*/true);
        ASSERT_TRUE(loading && dialog && Static_Managers::ManagerConsent());
        Static_Managers::ManagerConsent()->rulesApply = rulesApply;
    }
    void Step(int frames = 1) { headless->StepFrames(frames, frame); }
    bool InMainScene() { return headless->world().ActiveScene().Name() == "MainGame"; }
    // Frames until the main scene is in (it is built a step a frame), at most a limit.
    int StepUntilMainScene(int limit = 40) {
        int frames = 0;
        for (; frames < limit && !InMainScene(); ++frames) Step();
        return frames;
    }
    bool DialogOpen() const { return dialog && dialog->gameObject().IsActiveInHierarchy() && dialog->IsOpen(); }
    std::string Percent() const { return loading->textLoad->GetText(); }

    // The "time" values of the "game_loading" records the main service received.
    std::vector<std::int64_t> LoadingTimes() const {
        std::vector<std::int64_t> times;
        for (const auto& [name, parameters] : main->events) {
            if (name != "game_loading") continue;
            EXPECT_EQ(parameters.size(), 1u);
            EXPECT_EQ(parameters.at(0).id, "time");
            times.push_back(std::get<std::int64_t>(parameters.at(0).value));
        }
        return times;
    }
    using Properties = std::vector<std::pair<std::string, std::string>>;
    static Properties Personalized(bool on) { return {{"allow_personalized_ads", on ? "true" : "false"}}; }
};

TEST_F(LoadingConsentTest, AStoredDecisionOrRulesThatDoNotApplyLetTheMainSceneInWithoutTheDialog) {
    const struct {
        const char* what;
        bool rulesApply;
        State stored;
        bool personalized;
    } cases[] = {
        {"rules do not apply", false, State::Undecided, true},
        {"rules do not apply, stored no", false, State::No, true},
        {"stored yes", true, State::Yes, true},
        {"stored no", true, State::No, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EnterLoading(c.rulesApply, c.stored);
        Step();
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(main->properties, Personalized(c.personalized));   // decided in the first frame
        EXPECT_EQ(ManagerConsent::AdsPersonalized(), c.personalized);
        const int frames = 1 + StepUntilMainScene();
        ASSERT_TRUE(InMainScene());   // as soon as it is built
        EXPECT_EQ(ManagerConsent::StoredState(ManagerConsent::ADS_PERSONALIZATION_CONSENT), c.stored);
        EXPECT_EQ(main->properties.size(), 1u);
        EXPECT_EQ(LoadingTimes(), std::vector<std::int64_t>{frames / 4});   // whole seconds of quarter-second frames
    }
}

TEST_F(LoadingConsentTest, TheDialogHoldsTheLoadAtItsLastPercentageUntilItCloses) {
    for (const bool toggleOn : {true, false}) {
        SCOPED_TRACE(toggleOn ? "closed with the toggle on" : "closed with the toggle off");
        EnterLoading(true, State::Undecided);
        Step();
        ASSERT_TRUE(DialogOpen());
        EXPECT_EQ(dialog->title->GetText(), "Ads Personalization");
        EXPECT_TRUE(dialog->toggle->GetIsOn());
        ASSERT_EQ(dialog->linkButtons.size(), 2u);
        for (const auto& link : dialog->linkButtons) EXPECT_TRUE(link->gameObject().IsActiveInHierarchy());

        // Ten seconds with the dialog open: the load is built and held; its percentage stays.
        std::vector<std::string> shown{Percent()};
        int held = 0;
        for (int i = 1; i < 40; ++i) {
            Step();
            if (Percent() != shown.back()) shown.push_back(Percent());
            held += Percent() == "90%";
        }
        // Up from 0 a step a frame to the held 90, then no more changes.
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown.front(), "0%");
        EXPECT_EQ(shown.back(), "90%");
        for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
        EXPECT_GE(held, 20);
        EXPECT_FLOAT_EQ(loading->sliderLoad->GetValue(), 0.9f);
        EXPECT_FALSE(InMainScene());
        EXPECT_TRUE(main->properties.empty());
        EXPECT_TRUE(LoadingTimes().empty());

        if (!toggleOn) dialog->toggle->SetIsOn(false);
        dialog->closeButton->onClick.Invoke();
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(main->properties, Personalized(toggleOn));
        EXPECT_EQ(ManagerConsent::AdsPersonalized(), toggleOn);
        EXPECT_EQ(ManagerConsent::StoredState(ManagerConsent::ADS_PERSONALIZATION_CONSENT),
                  toggleOn ? State::Yes : State::No);
        Step();
        EXPECT_TRUE(InMainScene());   // at once
        Step(20);
        EXPECT_EQ(LoadingTimes(), std::vector<std::int64_t>{10});   // 10.25 s in the loading scene, once
        EXPECT_EQ(main->properties.size(), 1u);
    }
}

TEST_F(LoadingConsentTest, AnActivationAllowedBeforeTheLoadStartsIsGivenToTheLoad) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed before the first frame" : "never allowed");
        EnterLoading(true, State::Yes);
        Static_Managers::ManagerConsent()->onDecided = nullptr;   // only this test's call counts
        if (allowed) loading->AllowSceneActivation();
        Step();
        ASSERT_TRUE(loading->sceneLoadOperation);
        EXPECT_EQ(loading->sceneLoadOperation->allowSceneActivation, allowed);
        StepUntilMainScene();
        EXPECT_EQ(InMainScene(), allowed);   // without the consent step's call the load waits for ever
    }
}

TEST(ManagerLoadingTest, AHeldLoadShowsNinetyPercentWhateverItsNumberOfSteps) {
    for (const int steps : {1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(std::to_string(steps) + " steps");
        testsupport::HeadlessWorld headless;
        headless.world().RegisterScene(ManagerLoading::MainScene,
                                       std::vector<platform::World::SceneStep>(steps, [](platform::Scene&) {}));
        auto& root = UiKit::Canvas("Canvas").transform();
        auto& loading = headless.Create("ManagerLoading").AddComponent<ManagerLoading>();
        loading.textLoad = &UiKit::Label("TextLoad", root, UiKit::Anchor::Centre(), {}, {400, 90}, "", 60);
        loading.sliderLoad = &UiKit::Bar("SliderLoad", root, UiKit::Anchor::Centre(), {}, {800, 70}, {1, 1, 1, 1});
        headless.StepFrames(steps + 2);
        EXPECT_EQ(loading.textLoad->GetText(), "90%");
        EXPECT_EQ(loading.sliderLoad->GetValue(), 0.9f);
    }
}

} // namespace
