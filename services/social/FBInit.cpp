/*
 * Brings the social SDK up when the component is created and reports an activation then and at
 * each return from a pause. Both paths go through Resume, which initialises the SDK first if that
 * has not happened yet.
 */
#include "services/social/FBInit.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {
class DesktopSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> done) override {
        platform::Log::Message("social: the SDK is initialised");
        initialized = true;
        if (done) done();
    }
    void ActivateApp() override { platform::Log::Message("social: app activated"); }

private:
    bool initialized = false;
};
}  // namespace

std::shared_ptr<SocialSdk>& FBInit::Sdk() {
    static std::shared_ptr<SocialSdk> sdk = std::make_shared<DesktopSocialSdk>();
    return sdk;
}

void FBInit::OnCreate() {
    live = this;
    Resume();
    gameObject().GetWorld().DontDestroyOnLoad(gameObject());
}

void FBInit::OnPause(bool paused) {
    if (!paused) Resume();
}

void FBInit::Resume() {
    const std::shared_ptr<SocialSdk> sdk = Sdk();
    if (!sdk) return;
    if (sdk->IsInitialized()) sdk->ActivateApp();
    else sdk->Init([sdk] { sdk->ActivateApp(); });
}
