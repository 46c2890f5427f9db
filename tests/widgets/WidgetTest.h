#pragma once

#include <vector>

#include "framework/audio/ManagerSounds.h"
#include "platform/time/Time.h"
#include "services/ads/ManagerIronSource.h"
#include "tests/ui/UiFixture.h"

namespace widgettest {

// Stands in for the sound manager: remembers the ids asked for.
class RecordingSounds : public ManagerSounds {
public:
    std::vector<Sound> played;
    void PlaySound(Sound sound) override { played.push_back(sound); }
};

// Stands in for the ad glue: answers what the test says.
class FakeAds : public ManagerIronSource {
public:
    bool available = false;
    bool IsRewardedVideoAvailable() const override { return available; }
};

// A canvas on the headless world, frames of an eighth of a second (exact in binary,
// so tweens and waits land on their ends), and the stand-ins on request.
class WidgetTest : public UiTest {
protected:
    static constexpr double frame = 0.125;

    RecordingSounds& AddSounds() { return headless.Create("ManagerSounds").AddComponent<RecordingSounds>(); }
    FakeAds& AddAds() { return headless.Create("ManagerIronSource").AddComponent<FakeAds>(); }

    void Run(double seconds) { headless.RunFor(seconds, frame); }
    void Freeze() { platform::Time::SetTimeScale(0); }
    void Thaw() { platform::Time::SetTimeScale(1); }

    platform::ui::Canvas& canvas = MakeCanvas();
};

}  // namespace widgettest
