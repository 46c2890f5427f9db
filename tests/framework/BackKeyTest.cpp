#include <string>
#include <vector>

#include "tests/framework/SettingsFixture.h"

namespace {

// What a panel that closes on the back key does: it marks the key as used.
class KeyConsumer : public platform::Component {
public:
    void OnFrame() override {
        if (platform::Input::GetKeyDown(platform::Key::Escape)) SettingsView::SetEscapePressedThisFrame();
    }
};

class BackKeyTest : public settingstest::SettingsTest {};

TEST_F(BackKeyTest, OnePressOpensTheSettingsOrTheConfirmationOrNothing) {
    struct Case {
        Tutorial tutorial;
        bool consumed;
        bool settingsOpen;
        bool settingsAfter;
        bool exitAfter;
    };
    const Case cases[] = {
        // tutorial            used    open    -> settings  exit
        {Tutorial::Finished, false, false, true, false},
        {Tutorial::Finished, true, false, false, false},
        {Tutorial::Finished, false, true, false, false},  // its close button takes the key: no reopening
        {Tutorial::Finished, true, true, false, false},
        {Tutorial::None, false, false, true, false},  // no tutorial manager: none runs
        {Tutorial::None, true, false, false, false},
        {Tutorial::Running, false, false, false, true},
        {Tutorial::Running, true, false, false, true},  // the confirmation does not look at the mark
        {Tutorial::Running, false, true, true, true},
        {Tutorial::Running, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tutorial " << static_cast<int>(c.tutorial) << " used " << c.consumed
                                        << " open " << c.settingsOpen);
        Build(c.tutorial);
        if (c.consumed) headless.Create("RoomPanel").AddComponent<KeyConsumer>();
        Step();
        if (c.settingsOpen) settingsView->OpenView();
        Step();
        PressBack();
        EXPECT_EQ(SettingsShown(), c.settingsAfter);
        EXPECT_EQ(ExitShown(), c.exitAfter);
        EXPECT_EQ(camera->locker.Holds(CameraLocker::LockType::POPUP), c.settingsAfter);
        // The next frame without a press changes nothing: the mark lasted one frame only.
        Step();
        EXPECT_EQ(SettingsShown(), c.settingsAfter);
        Clear();
    }
}

TEST_F(BackKeyTest, APopupClosedByTheKeyDoesNotAlsoOpenTheSettings) {
    Build(Tutorial::Finished);
    auto& popup = headless.Create("BuyPopup");
    auto& closeButton = MakeButton("Close", popup);
    std::vector<std::string> clicks;
    auto closing = closeButton.onClick.Subscribe([&] {
        clicks.push_back("close");
        popup.SetActive(false);
    });
    closeButton.SetInteractable(false);  // pressed by the key all the same
    popup.AddComponent<UseButtonOnKeyPress>();
    Step();

    PressBack();
    EXPECT_EQ(clicks, std::vector<std::string>{"close"});
    EXPECT_FALSE(popup.IsActiveSelf());
    EXPECT_FALSE(SettingsShown());

    PressBack();  // nothing left to close: now the settings open
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(SettingsShown());

    PressBack();  // the settings' own close button takes the key and closes them
    EXPECT_FALSE(SettingsShown());
}

// A popup holding the screen that does nothing with the key keeps the settings from opening under it.
TEST_F(BackKeyTest, APopupThatOwnsTheScreenKeepsTheKey) {
    Build(Tutorial::Finished);
    const int popup = 0;
    camera->locker.AddLock(CameraLocker::LockType::POPUP, &popup);
    Step();
    PressBack();
    EXPECT_FALSE(SettingsShown());
    camera->locker.RemoveLock(CameraLocker::LockType::POPUP, &popup);
    Step();
    PressBack();
    EXPECT_TRUE(SettingsShown());
}

TEST_F(BackKeyTest, TheKeyPressesAButtonOnlyWhenAllowed) {
    struct Case {
        const char* name;
        Tutorial tutorial;
        bool ignoreTutorial;
        bool blockShown;
        platform::Key key;
        bool pressed;
    };
    const Case cases[] = {
        {"tutorial over", Tutorial::Finished, false, false, platform::Key::Escape, true},
        {"no tutorial manager", Tutorial::None, false, false, platform::Key::Escape, true},
        {"tutorial running", Tutorial::Running, false, false, platform::Key::Escape, false},
        {"tutorial running, ignored", Tutorial::Running, true, false, platform::Key::Escape, true},
        {"a blocking object shown", Tutorial::Finished, false, true, platform::Key::Escape, false},
        {"another key", Tutorial::Finished, false, false, platform::Key::Return, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.tutorial);
        auto& popup = headless.Create("Popup");
        auto& button = MakeButton("Button", popup);
        int presses = 0;
        auto counting = button.onClick.Subscribe([&] { ++presses; });
        auto& block = headless.Create("Block", &headless.Create("BlockParent").transform());
        block.transform().GetParent()->gameObject().SetActive(c.blockShown);
        auto& use = popup.AddComponent<UseButtonOnKeyPress>();
        use.m_key = c.key;
        use.m_ignoreTutorial = c.ignoreTutorial;
        use.m_blockObjects = {&block, nullptr};
        Step();

        PressBack();
        EXPECT_EQ(presses, c.key == platform::Key::Escape && c.pressed ? 1 : 0);
        if (c.key == platform::Key::Return) {
            world().input.KeyDown(platform::Key::Return);
            Step();
            EXPECT_EQ(presses, 1);
        }
        Clear();
    }
}

TEST_F(BackKeyTest, DuringTheTutorialTheKeyOpensAndClosesTheConfirmation) {
    Build(Tutorial::Running);
    Step();
    PressBack();
    EXPECT_TRUE(ExitShown());
    PressBack();  // its no button takes the key; the confirmation disappears and stays closed
    Run(closeSeconds);
    EXPECT_FALSE(ExitShown());
    EXPECT_FALSE(SettingsShown());
}

}  // namespace
