/*
 * Keeps the list of pending phone notifications and writes what a phone would be told to a log
 * file. OnFirstFrame empties the list and loads the texts of each kind from the content table;
 * until then scheduling finds no texts and leaves the notification out. ScheduleMobileNotification
 * checks delay and texts, replaces a pending notification of the same kind unless several are
 * allowed, then logs and stores the new one. LogBatch objects share a counter and a text buffer
 * with PhoneLog, so that the lines of one batch reach the file together. TableProblems checks a
 * table without loading it.
 */
#include "services/notifications/MobileNotificationsManager.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/content/ContentDataTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/time/Time.h"

namespace {

// A desktop has no phone: what would be handed to it goes, one JSON object a line, to
// <data folder>/phone-notifications.log, which starts afresh past a megabyte (the last one kept as .old).
// Lines logged while a batch is open wait and go out in one append when it closes.
int openBatches = 0;
// Neither this text nor the counter has a lock, so logging and batches belong on one thread.
std::string batched;

void AppendToPhoneLog(const std::string& lines) {
    // This also runs from the LogBatch destructor, where an escaping exception would end the
    // program, as destructors are noexcept by default.
    try {
        const std::string path = platform::DataFolder::Root() + "/phone-notifications.log";
        platform::Files::CreateDirectories(platform::DataFolder::Root());
        std::error_code error;
        // When the file is missing, file_size returns the largest possible number and sets error,
        // so the size alone would ask for a rename of nothing. The size is taken before the
        // append, so the file can end up somewhat over the limit.
        if (std::filesystem::file_size(path, error) > (1u << 20) && !error) platform::Files::Rename(path, path + ".old");
        std::ofstream(path, std::ios::app) << lines;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("The phone notification log could not be written: ") + e.what());
    }
}

// ordered_json keeps the keys in the order they are written here; plain json would sort them.
void PhoneLog(const nlohmann::ordered_json& line) {
    if (openBatches == 0) return AppendToPhoneLog(line.dump() + '\n');
    batched += line.dump();
    batched += '\n';
}

// Device-local seconds as "YYYY-MM-DD HH:MM:SS".
std::string LocalTimeText(std::int64_t localSeconds) {
    const std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm parts{};
    // The offset to local time is already in the number, so it is split up as if it were UTC;
    // localtime_r would add the offset again.
    gmtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

}  // namespace

MobileNotificationsManager::LogBatch::LogBatch() { ++openBatches; }

// Batches may nest: closing an inner one takes the counter from 2 to 1 and writes nothing, and
// only the outermost one appends the text.
MobileNotificationsManager::LogBatch::~LogBatch() {
    if (--openBatches > 0 || batched.empty()) return;
    AppendToPhoneLog(batched);
    batched.clear();
}

void MobileNotificationsManager::OnCreate() {
    // A second copy removes its own object and leaves the first one in charge.
    if (live && live != this) {
        gameObject().GetWorld().Destroy(&gameObject());
        return;
    }
    live = this;
    gameObject().GetWorld().DontDestroyOnLoad(gameObject());
}

void MobileNotificationsManager::OnFirstFrame() {
    // A copy turned away in OnCreate must not cancel or log anything, should its first frame still
    // come.
    if (live != this) return;
    pending.clear();
    PhoneLog({{"cancelledAll", true}});
    if (!channelRegistered) {
        platform::Log::Message(std::string("Notification channel ") + ChannelId + " registered.");
        PhoneLog({{"channel", ChannelId}, {"name", "Notifications Channel"}, {"description", "Game event notifications"},
                  {"importance", 3}});
        channelRegistered = true;
    }
    // Emptied first, as otherwise a second run would take every row for a duplicate. Without a
    // table the map stays empty.
    _mobileNotifications.clear();
    if (!notificationsData) return;
    for (const ContentRow& row : notificationsData->data) {
        const std::string id = row["id"].ToText();
        const std::optional<MobileNotificationType> type = ParseMobileNotificationType(id);
        // A wrong table stops loading here, while ScheduleMobileNotification only logs a kind that
        // has no texts.
        if (!type) throw std::runtime_error("Unknown phone notification kind \"" + id + "\".");
        if (!_mobileNotifications.emplace(*type, MobileNotificationData{row["Title"].ToText(), row["Text"].ToText()})
                 .second)
            throw std::runtime_error("The phone notification kind \"" + id + "\" is listed twice.");
    }
}

void MobileNotificationsManager::ScheduleMobileNotification(MobileNotificationType notificationType,
                                                            float timeToPushNotification, bool allowMultiple) {
    // Written as a negated comparison so that NaN, for which every such comparison is false,
    // leaves here together with zero and negative delays.
    if (!(timeToPushNotification > 0)) return;
    // A delay from damaged numbers (infinite, or past any clock time) would overflow the fire time.
    constexpr float kLongestDelaySeconds = 1e12f;
    if (!(timeToPushNotification <= kLongestDelaySeconds)) {
        platform::Log::Error("The phone notification " + std::string(ToString(notificationType)) +
                             " has no usable delay (" + std::to_string(timeToPushNotification) + " s) and is left out.");
        return;
    }
    const auto texts = _mobileNotifications.find(notificationType);
    // A kind without texts would show an empty notification: leave it out, the save goes on.
    if (texts == _mobileNotifications.end()) {
        platform::Log::Error("No texts for the phone notification " + std::string(ToString(notificationType)) + ".");
        return;
    }
    // Part seconds are rounded up: a delay of 0.2 s becomes 1 s, and 90 s stays 90.
    const std::int64_t utc = platform::Time::UtcNowSeconds() + static_cast<std::int64_t>(std::ceil(timeToPushNotification));
    // The offset is asked for the moment of firing, not for now, so a delay that crosses a clock
    // change still gives the right local time.
    Notification notification{notificationType, std::nullopt, texts->second.Title, texts->second.Text,
                              timeToPushNotification, utc + platform::Time::LocalOffsetSeconds(utc)};
    if (!allowMultiple) {
        // A single notification takes its kind's number as id, 4 for HoboReturned. Those scheduled
        // with allowMultiple have no id, so the removal below passes over them and the log shows
        // their id as null.
        notification.id = static_cast<int>(notificationType);
        // A second save before the player came back: the newer time stands.
        if (std::erase_if(pending, [&](const Notification& n) { return n.id == notification.id; }) > 0)
            PhoneLog({{"cancelled", ToString(notificationType)}, {"id", *notification.id}});
    }
    const auto seconds = static_cast<std::int64_t>(std::ceil(timeToPushNotification));
    platform::Log::Message("Phone notification " + std::string(ToString(notificationType)) + " in " +
                           std::to_string(seconds) + " s.");
    PhoneLog({{"scheduled", std::string(ToString(notificationType))},
              {"id", notification.id ? nlohmann::ordered_json(*notification.id) : nlohmann::ordered_json()},
              {"channel", ChannelId},
              {"title", notification.title},
              {"text", notification.text},
              {"inSeconds", seconds},
              {"fireTimeLocal", LocalTimeText(notification.fireTimeLocal)}});
    // Moved only now, because the log line above still reads the title and text.
    pending.push_back(std::move(notification));
}

void MobileNotificationsManager::CancelAllNotifications() {
    // Without a live manager there is no list to empty, and no line is logged either.
    if (!live) return;
    live->pending.clear();
    PhoneLog({{"cancelledAll", true}});
}

// Applies the rules of OnFirstFrame but collects every problem instead of throwing at the first,
// and also asks for a row for each kind. An empty result means that the table meets these rules.
std::vector<std::string> MobileNotificationsManager::TableProblems(const ContentDataTable& table) {
    std::vector<std::string> problems;
    const std::string file = "content file \"" + table.name + ".json\"";
    std::map<MobileNotificationType, int> rows;
    for (std::size_t i = 0; i < table.data.size(); ++i) {
        const ContentRow& row = table.data[i];
        // Searched by hand so that a row without an id cell goes on to the kind check instead of
        // ending the scan.
        const auto cell = std::ranges::find_if(row, [](const auto& c) { return c.first == "id"; });
        const std::string id = cell != row.end() ? cell->second.ToText() : "";
        const std::optional<MobileNotificationType> type = ParseMobileNotificationType(id);
        // Row numbers in the messages start at 1. A repeated kind is reported when its count
        // reaches 2, so three rows of one kind give one message.
        if (!type)
            problems.push_back(file + ", row " + std::to_string(i + 1) + ": \"" + id + "\" is no phone notification kind");
        else if (++rows[*type] == 2)
            problems.push_back(file + ": the kind \"" + id + "\" has more than one row");
    }
    // Relies on the enum values running from 0 without gaps up to the count.
    for (int k = 0; k < MobileNotificationTypeCount; ++k)
        if (!rows.contains(static_cast<MobileNotificationType>(k)))
            problems.push_back(file + ": the kind \"" + std::string(ToString(static_cast<MobileNotificationType>(k))) +
                               "\" has no row");
    return problems;
}
