/*
 * Puts the review prompt on the managers' object and links it to the game through
 * ReviewPromptEvents. That component listens on the event bus for the end of loading and for
 * changes in the hobo count, and passes plain numbers on to ManagerRateUs.
 */
#include "scenes/MainGameServices.h"

#include "framework/content/ContentLibrary.h"
#include "framework/events/GameEventBus.h"
#include "framework/events/HoboCountGameEvent.h"
#include "framework/registries/Static_Managers.h"
#include "hobos/ManagerObjectHumans.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/MainGameParts.h"
#include "services/review/ManagerRateUs.h"

namespace {

// Hands the game's events to the review prompt, which knows no event bus.
class ReviewPromptEvents : public platform::Component {
public:
    // Set after the component is added, so both handlers test it before use.
    platform::Ref<ManagerRateUs> rateUs;

    void OnCreate() override {
        if (GameEventBus* bus = Static_Managers::GameEventBus()) {
            bus->Register(GameEventType::LOAD_DONE, GameEventCallback::Bind(this, &ReviewPromptEvents::LoadDone));
            bus->Register(GameEventType::HOBO_COUNT_CHANGE, GameEventCallback::Bind(this, &ReviewPromptEvents::CountChanged));
        }
    }
    void OnDestroy() override {
        if (GameEventBus* bus = Static_Managers::GameEventBus()) {
            // Mirrors OnCreate pair by pair; an event left registered would keep a callback into a
            // destroyed component.
            bus->Unregister(GameEventType::LOAD_DONE, GameEventCallback::Bind(this, &ReviewPromptEvents::LoadDone));
            bus->Unregister(GameEventType::HOBO_COUNT_CHANGE, GameEventCallback::Bind(this, &ReviewPromptEvents::CountChanged));
        }
    }

private:
    // Armed when the game has loaded, a new game included, with the count it starts at.
    void LoadDone(GameEvent&) {
        // Without a humans manager the prompt is armed with a count of 0.
        const ManagerObjectHumans* humans = Static_Managers::ManagerObjectHumans();
        if (rateUs) rateUs->LoadDone(humans ? humans->GetTotalHumansCount() : 0);
    }
    void CountChanged(GameEvent& e) {
        // An event of another class under this type fails the cast and is ignored.
        if (const auto* count = dynamic_cast<const HoboCountGameEvent*>(&e); count && rateUs) rateUs->OnHoboCountChange(count->count);
    }
};

}  // namespace

void MainGameServices::Build(const ContentLibrary& content, GameScenes::MainGameParts& parts) {
    platform::GameObject& scripts = parts.managers->gameObject();
    auto& rateUs = scripts.AddComponent<ManagerRateUs>();
    // Points into the content library, which has to outlive the prompt.
    rateUs.settings = &content.Table("reviewSettings");
    ManagerRateUs::ReadCounts(*rateUs.settings);  // a bad list stops the start here
    scripts.AddComponent<ReviewPromptEvents>().rateUs = &rateUs;
}
