#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class ContentDataTable;

// The app store's in-app review service. Each step gives the name of its error code, or nothing.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual std::optional<std::string> RequestReviewFlow() = 0;
    virtual std::optional<std::string> LaunchReviewFlow() = 0;
};

// Asks for a review when the hobo count first reaches one of the listed counts ("rateUsHoboCount").
// Armed when the game has loaded, a new game as well as a saved one.
class ManagerRateUs : public platform::Component {
public:
    const ContentDataTable* settings = nullptr;  // editor-set: the row "rateUsHoboCount"
    std::vector<int> requiredHobos;
    int maxOwnedHobos = 0;  // the highest count seen since the game loaded
    std::shared_ptr<ReviewService> reviewManager;

    void OnCreate() override;

    // The game loaded with this many hobos: the prompt is armed from here on.
    void LoadDone(int hobos);
    void OnHoboCountChange(int count);
    void ShowRateUs();
    bool IsArmed() const { return armed; }
    int ReviewsRequested() const { return requested; }

    // The row's "value" must be a list of whole numbers; fails naming the row otherwise.
    static std::vector<int> ReadCounts(const ContentDataTable& settings);

private:
    void ReviewFlow();
    bool armed = false;
    int requested = 0;
};

// The desktop has no store: each request is logged.
class DesktopReviewService final : public ReviewService {
public:
    std::optional<std::string> RequestReviewFlow() override;
    std::optional<std::string> LaunchReviewFlow() override;
};
