#include "framework/startup/ManagerMenuUI.h"

#include <chrono>
#include <future>
#include <optional>
#include <vector>

#include "framework/content/ContentDataTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/net/HttpDate.h"
#include "platform/net/HttpsClient.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using Answer = std::future<std::optional<std::string>>;

// A check that is stopped (focus came back, the menu was left) must not wait for its
// request: the request is kept here and ends by itself; only the process's end waits.
// That wait runs among the exit clean-ups, so the TLS library is started on the main
// thread before any request (see HttpsClient::Start): its own clean-up then comes after.
struct PendingRequest {
    Answer answer;
    ~PendingRequest() {
        static std::vector<Answer> outstanding;
        std::erase_if(outstanding,
                      [](const Answer& a) { return a.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        if (answer.valid()) outstanding.push_back(std::move(answer));
    }
};

} // namespace

void ManagerMenuUI::OnCreate() {
    lastConnection = false;
    firstRun = true;
    timeNow = platform::HttpDate::Format(platform::HttpDate::MinSeconds);
    waitForConnection = settings->GetRow("waitForConnection")->at("value").ToInt();
    connectivityUrl = settings->GetRow("connectivityUrl")->at("value").ToText();
}

void ManagerMenuUI::OnFirstFrame() {
    firstRun = false;
    if (connectionPanel) connectionPanel->SetActive(checkConnectivity);
    if (const std::string other = platform::Files::NotAFile(savePath); !other.empty())
        platform::Log::Error("There is " + other + " where the save belongs, at " + savePath +
                             ": there is no game to continue, and New game moves it aside.");
    if (!platform::Files::Exists(savePath) && buttonContinue)
        if (auto* button = buttonContinue->GetComponent<platform::ui::Button>()) button->SetInteractable(false);
    if (checkConnectivity) check = StartRoutine(UpdateInternetTime());
}

void ManagerMenuUI::OnFocus(bool hasFocus) {
    if (!hasFocus || firstRun || !checkConnectivity) return;
    waitForTime = true;
    lastConnection = false;
    StartRoutine(WaitForTime());
}

void ManagerMenuUI::OnClick_ButtonPlay() { platform::World::Get().LoadScene("LoadGame"); }

void ManagerMenuUI::OnClick_ButtonNewGame() {
    try {
        if (clearSave)
            clearSave();
        else
            platform::Files::Delete(savePath);
    } catch (const std::exception& e) {
        // The old save stays; the new game would be written over it at its first save.
        platform::Log::Error(std::string("A new game cannot start: ") + e.what());
        return;
    }
    platform::World::Get().LoadScene("LoadGame");
}

void ManagerMenuUI::InternetConnection(bool connection) {
    if (connection) {
        if (connectionPanel) connectionPanel->SetActive(false);
        lastConnection = true;
        waitForTime = false;
        return;
    }
    if (connectionPanel) {
        if (platform::Transform* t = connectionPanel->transform().Find("Text"))
            if (auto* text = t->gameObject().GetComponent<platform::ui::Text>()) text->SetText("No connection.\nRe-trying connect...");
        connectionPanel->SetActive(true);
    }
    lastConnection = false;
    waitForTime = true;
}

void ManagerMenuUI::ApplyAnswer(const std::string* date) {
    // A header that is not an HTTP date counts as no answer, like a missing one.
    const std::optional<std::int64_t> when = date ? platform::HttpDate::Parse(*date) : std::nullopt;
    if (!when) {
        InternetConnection(false);
        platform::Log::Message("No response from request.");
        return;
    }
    const std::optional<std::int64_t> last = platform::HttpDate::Parse(timeNow);
    if (!last || *when >= *last) {
        timeNow = *date;
        platform::Preferences::SetString("timeNow", *date);
        InternetConnection(true);
    } else {
        platform::Log::Message("Wrong DataTime.");
    }
    platform::Log::Message(timeNow);
}

platform::Routine ManagerMenuUI::UpdateInternetTime() {
    for (;;) {
        const std::string url = connectivityUrl;
        const int timeoutMs = waitForConnection * 1000;
        platform::HttpsOptions options;
        options.caFile = caFile;
        try {
            platform::HttpsClient::Start();
        } catch (const std::exception& e) {
            platform::Log::Message(std::string("Connectivity check failed: ") + e.what());
        }
        // The request runs on a worker; an answer without a "date" header, or no answer, is empty.
        PendingRequest request{
            std::async(std::launch::async, [url, timeoutMs, options]() -> std::optional<std::string> {
                try {
                    auto response = platform::HttpsClient::Get(url, timeoutMs, options);
                    if (auto date = response.headers.Find("date")) return date;
                } catch (const std::exception& e) {
                    platform::Log::Message(std::string("Connectivity check failed: ") + e.what());
                }
                return std::nullopt;
            })};
        // The outcome shows as soon as the request ends; the next one waits for the rest of the
        // interval, also after a failure, so a missing network is not asked every frame.
        const double sent = platform::Time::RealtimeSinceStartup();
        co_await platform::WaitUntil(
            [&] { return request.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        const std::optional<std::string> date = request.answer.get();
        ApplyAnswer(date ? &*date : nullptr);
        co_await platform::WaitUntil([&] { return platform::Time::RealtimeSinceStartup() - sent >= waitForConnection; });
    }
}

platform::Routine ManagerMenuUI::WaitForTime() {
    StopRoutine(check);
    InternetConnection(false);
    check = StartRoutine(UpdateInternetTime());
    while (waitForTime) co_await platform::NextFrame();
}
