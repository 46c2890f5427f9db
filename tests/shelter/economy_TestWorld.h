/*
 * Builds the economy's managers in a headless world and gives the tests handles to them. The
 * constructor installs recording analytics, builds the managers, listens to the resource events
 * and runs one frame at START. After that a test moves the clock with FrameAt and reads stocks
 * from the managers, bus events from the events list and analytics from the recorder. The ad
 * service is a fake whose rewards the test hands out itself.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/clock/ManagerTime.h"
#include "framework/content/ContentLibrary.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/ResourceGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "scenes/MainGameEconomy.h"
#include "scenes/MainGameParts.h"
#include "scenes/MainGameRegistries.h"
#include "services/ads/ManagerIronSource.h"
#include "services/analytics/AnalyticsServices.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerObjectRooms.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerTokens.h"
#include "tests/support/AnalyticsFakes.h"
#include "tests/support/GameClock.h"
#include "tests/support/HeadlessWorld.h"

namespace economytest {

namespace services = Analytics::Integrations;

// An ad service whose answers the test sets; shown videos end only when the test grants them.
class FakeIronSource : public ManagerIronSource {
public:
    bool available = false;
    std::vector<std::string> shown;
    bool IsRewardedVideoAvailable() const override { return available; }
    bool ShowRewardedVideo(const std::string& placement) override {
        if (!available) return false;
        shown.push_back(placement);
        return true;
    }
    // Does not look at shown, so a test can grant a reward twice or for a video that never ran.
    void Grant(const std::string& name) { RewardGranted.Invoke(name); }
};

// The fields of a resource event, copied so that they can be read after the dispatch. The change
// is signed, and current is the stock after it.
struct Dispatched {
    std::string resource;
    float change;
    float current;
};

// The economy's managers on the shipped tables as the main scene builds them, with the game clock
// at START and the first tick (which only stores the time) done.
class EconomyTest : public testsupport::WorldTest {
public:
    static constexpr std::int64_t START = 1'800'000'000;

    EconomyTest() : content(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables") {
        // Installed before the managers exist, so what they send from their creation on reaches
        // the recorder.
        services::AnalyticsServices::Install(analytics, std::make_shared<testsupport::QuietAttribution>(),
                                             std::make_shared<testsupport::QuietSocial>());
        {
            platform::World::CreationBatch batch(world());
            time = &headless.Create("ManagerTime").AddComponent<ManagerTime>();
            time->allowLocalTime = true;
            MainGameRegistries::Build(parts);
            ads = &headless.Create("ManagerIronSource").AddComponent<FakeIronSource>();
            const EconomyParts economy = BuildEconomy(content, *parts.managers, ads);
            income = economy.income;
            resource = economy.resource;
            tokens = economy.tokens;
            rooms = &MainGameRegistries::BuildObjects(parts);
            humans = parts.managers->managerObjectHumans.Get();
            bus = parts.managers->gameObject().GetComponent<GameEventBus>();
        }
        bus->Register(GameEventType::RESOURCE, GameEventCallback::From([this](GameEvent& e) {
            // A static_cast does no check of its own, so the RESOURCE type must go with
            // ResourceGameEvent objects.
            const auto& r = static_cast<ResourceGameEvent&>(e);
            events.push_back({r.resource, r.change, r.current});
        }));
        // The clock is set before the first frame, so that frame stores START as lastUpdateTime
        // and later gaps count from there.
        ClockAt(START);
        headless.Step();
    }

    // A resources table with only these token prices.
    static ContentDataTable TokenPrices(std::initializer_list<std::pair<const char*, const char*>> rows) {
        // The table is returned by value and its address goes to resourcesData, so a test keeps it
        // in a local for as long as it pays.
        ContentDataTable table;
        table.name = "resources";
        const std::vector<std::string> columns{"id", "img", "img_big", "token_price"};
        table.AddTypes(columns, {"Text", "Text", "Text", "Number"});
        for (const auto& [id, price] : rows) table.AddRow(columns, {id, "a", "b", price});
        return table;
    }

    // The services are installed through a static call and would outlast the fixture, so they are
    // replaced here; otherwise later tests could report to this recorder.
    ~EconomyTest() override { services::AnalyticsServices::InstallDesktop(); }

    // The game clock at t, and a frame with it.
    void ClockAt(std::int64_t t) { testsupport::ClockAt(*time, t); }
    void FrameAt(std::int64_t t) { testsupport::FrameAt(headless, *time, t); }

    ContentLibrary content;
    GameScenes::MainGameParts parts;  // the publishers, for the steps a test adds
    std::shared_ptr<testsupport::RecordedMain> analytics = std::make_shared<testsupport::RecordedMain>();
    // Not owned: these point to components on objects that belong to the world.
    ManagerTime* time = nullptr;
    GameEventBus* bus = nullptr;
    ManagerIncome* income = nullptr;
    ManagerResource* resource = nullptr;
    ManagerTokens* tokens = nullptr;
    FakeIronSource* ads = nullptr;
    ManagerObjectRooms* rooms = nullptr;
    ManagerObjectHumans* humans = nullptr;
    std::vector<Dispatched> events;
};

}  // namespace economytest
