#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The social SDK's start-up calls.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

// Starts the social SDK and reports an app activation at start and at every resume. Created once;
// survives scene changes.
class FBInit : public platform::Component {
public:
    // The SDK in use; the desktop one logs its calls.
    static std::shared_ptr<SocialSdk>& Sdk();

    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    void Resume();
    friend class Static_Managers;  // the game reaches the live copy through the registry
    static inline platform::Ref<FBInit> live;
};
