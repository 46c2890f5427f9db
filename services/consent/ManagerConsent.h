#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ConsentDialog;
class ContentDataTable;

// The ad-personalisation consent step of the loading scene: asks once where the
// rules apply, passes the decision on, and then lets the main scene activate.
class ManagerConsent : public platform::Component {
public:
    static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";
    enum class State { Undecided = 0, No = 1, Yes = 2 };

    // Editor-set.
    std::function<void()> onDecided;   // the loading step's gate: the main scene may activate
    platform::Ref<ConsentDialog> dialog;
    const ContentDataTable* settings = nullptr;   // the privacy-policy addresses
    bool rulesApply = true;                        // the desktop game asks everyone

    // The decision passed to the ads: whether ads may be personalised.
    static bool AdsPersonalized() { return adsPersonalized; }

    void OnCreate() override;
    void OnFirstFrame() override;

    bool IsApplicable() const { return rulesApply; }
    bool GetConsent() const;
    void SetConsent(bool consent);

    // The stored decision for a section (a preference, read again at every start).
    static State StoredState(const std::string& section);
    static void Store(const std::string& section, State state);

private:
    void ShowGDPRDialog();
    friend class Static_Managers;  // the game reaches the live copy through the registry
    static inline platform::Ref<ManagerConsent> live;
    static inline bool adsPersonalized = false;
};
