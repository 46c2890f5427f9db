/*
 * Settles whether ads may be personalised, from the stored decision or by asking the player.
 * OnFirstFrame either settles at once or opens the dialog, and both ways end in SetConsent. That
 * sets the shared flag, tells the main analytics service and calls onDecided, which lets loading
 * go on.
 */
#include "services/consent/ManagerConsent.h"

#include "framework/content/ContentDataTable.h"
#include "platform/core/World.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/consent/ConsentDialog.h"

namespace {
std::string KeyOf(const std::string& section) { return "consent_" + section; }
} // namespace

void ManagerConsent::OnCreate() {
    live = this;
    platform::World::Get().DontDestroyOnLoad(gameObject());
}

ManagerConsent::State ManagerConsent::StoredState(const std::string& section) {
    const int v = platform::Preferences::GetInt(KeyOf(section), 0);
    // The numbers must match the enum values that Store writes. A missing preference reads as 0,
    // and it and any other number count as undecided.
    return v == 1 ? State::No : v == 2 ? State::Yes : State::Undecided;
}

void ManagerConsent::Store(const std::string& section, State state) {
    platform::Preferences::SetInt(KeyOf(section), static_cast<int>(state));
}

bool ManagerConsent::GetConsent() const {
    return !IsApplicable() || StoredState(ADS_PERSONALIZATION_CONSENT) == State::Yes;
}

void ManagerConsent::OnFirstFrame() {
    // With an undecided player and no dialog, GetConsent gives false and loading still goes on.
    // Nothing is stored, so the question stays open for the next start.
    if (!IsApplicable() || StoredState(ADS_PERSONALIZATION_CONSENT) != State::Undecided || !dialog) {
        SetConsent(GetConsent());
        return;
    }
    ShowGDPRDialog();
}

void ManagerConsent::ShowGDPRDialog() {
    std::vector<ConsentDialog::Link> links;
    if (settings) {
        links.push_back({"Privacy policy (search)", settings->GetRow("privacyPolicySearchUrl")->at("value").ToText()});
        links.push_back({"Privacy policy (ads)", settings->GetRow("privacyPolicyAdsUrl")->at("value").ToText()});
    }
    dialog->Show("Ads Personalization",
                 "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, "
                 "but they will no longer be tailored toward you.",
                 true, std::move(links), [this](bool on) {
                     // Stored first, because GetConsent reads the preference back; the other way
                     // round it would still find Undecided and give false after a yes.
                     Store(ADS_PERSONALIZATION_CONSENT, on ? State::Yes : State::No);
                     SetConsent(GetConsent());
                 });
}

void ManagerConsent::SetConsent(bool consent) {
    adsPersonalized = consent;
    Analytics::Integrations::AnalyticsServices::Main().SetUserProperty("allow_personalized_ads", consent ? "true" : "false");
    // Called last, so that whatever it starts already finds AdsPersonalized() up to date.
    if (onDecided) onDecided();
}
