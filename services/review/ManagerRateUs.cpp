/*
 * Turns a growing hobo count into review prompts. OnCreate reads the listed counts and puts in the
 * logging service if none was given, LoadDone sets the highest count so far and arms the prompt,
 * and OnHoboCountChange passes a new listed high on to ReviewFlow. Until LoadDone has run, count
 * changes are ignored. ShowRateUs goes straight to ReviewFlow, armed or not.
 */
#include "services/review/ManagerRateUs.h"

#include <algorithm>
#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "platform/core/Log.h"

std::vector<int> ManagerRateUs::ReadCounts(const ContentDataTable& table) {
    const nlohmann::json& value = table.SettingValue("rateUsHoboCount").Json();
    std::vector<int> counts;
    if (!value.is_array())
        throw std::runtime_error("Content table \"" + table.name + "\", row \"rateUsHoboCount\": a list of hobo counts is expected.");
    for (const nlohmann::json& count : value) {
        // The range is checked as long long, so a number too big for int fails here and is not cut
        // down by the get<int> below.
        if (!count.is_number_integer() || count.get<long long>() < 1 || count.get<long long>() > 1'000'000)
            throw std::runtime_error("Content table \"" + table.name + "\", row \"rateUsHoboCount\": " + count.dump() +
                                     " is not a hobo count.");
        counts.push_back(count.get<int>());
    }
    return counts;
}

void ManagerRateUs::OnCreate() {
    if (settings) requiredHobos = ReadCounts(*settings);
    if (!reviewManager) reviewManager = std::make_shared<DesktopReviewService>();
}

void ManagerRateUs::LoadDone(int hobos) {
    maxOwnedHobos = hobos;
    armed = true;
}

void ManagerRateUs::OnHoboCountChange(int count) {
    if (!armed || count <= maxOwnedHobos) return;
    // The mark moves up even for a count that is not listed. A fall from 10 to 8 and a climb back
    // to 10 therefore asks once.
    maxOwnedHobos = count;
    if (std::find(requiredHobos.begin(), requiredHobos.end(), count) != requiredHobos.end()) ReviewFlow();
}

void ManagerRateUs::ShowRateUs() { ReviewFlow(); }

void ManagerRateUs::ReviewFlow() {
    if (!reviewManager) return;
    // Counted before the service answers, so failed requests are included.
    ++requested;
    if (const auto error = reviewManager->RequestReviewFlow()) {
        platform::Log::Error("The review flow could not be requested: " + *error);
        return;
    }
    if (const auto error = reviewManager->LaunchReviewFlow())
        platform::Log::Error("The review flow could not be launched: " + *error);
}

std::optional<std::string> DesktopReviewService::RequestReviewFlow() {
    platform::Log::Message("review: a review flow is requested (no store on the desktop)");
    return std::nullopt;
}

std::optional<std::string> DesktopReviewService::LaunchReviewFlow() {
    platform::Log::Message("review: the review flow is launched");
    return std::nullopt;
}
