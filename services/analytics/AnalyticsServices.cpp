/*
 * Holds the three analytics services in use and supplies the desktop ones, which write events as
 * JSON lines. The accessors go through Require, so the first use without an earlier Install sets
 * up the desktop set. Install replaces all three together and drops the gate, and the next
 * GetInstance then runs a start-up check on the new main service.
 */
#include "services/analytics/AnalyticsServices.h"

#include <fstream>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "services/analytics/FirebaseIntegration.h"

namespace Analytics::Integrations {

namespace {

struct Installed {
    std::shared_ptr<MainAnalyticsService> main;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<SocialService> social;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// Appends one JSON object per event to <data folder>/analytics/<service>.log.
class EventLog {
public:
    explicit EventLog(std::string service) : service(std::move(service)) {}
    void Append(const nlohmann::json& line) {
        // The lock keeps two threads from mixing their lines in the file of this log.
        std::lock_guard lock(mutex);
        // Errors end in the log rather than in the game code that reports; dump, for example,
        // throws on text that is not valid UTF-8.
        try {
            const std::string folder = platform::DataFolder::Root() + "/analytics";
            platform::Files::CreateDirectories(folder);
            std::ofstream out(folder + "/" + service + ".log", std::ios::app);
            out << line.dump() << '\n';
        } catch (const std::exception& e) {
            platform::Log::Error("Analytics log " + service + " could not be written: " + e.what());
        }
    }

private:
    std::string service;
    std::mutex mutex;
};

nlohmann::json ToJson(const std::variant<std::string, std::int64_t, double>& v) {
    // The generic visitor keeps the held type: an integer 3 is written as 3, a double 3 as 3.0.
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

class DesktopMain final : public MainAnalyticsService {
public:
    // There is nothing to wait for, so done runs before this call returns and the gate is open
    // before it gets its first event.
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void LogEvent(const std::string& name) override { log.Append({{"event", name}}); }
    void LogEvent(const std::string& name, const std::vector<MainParameter>& parameters) override {
        nlohmann::json params = nlohmann::json::array();
        for (const auto& p : parameters) params.push_back({{"id", p.id}, {"value", ToJson(p.value)}});
        log.Append({{"event", name}, {"parameters", params}});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        log.Append({{"userProperty", name}, {"value", value}});
    }

private:
    EventLog log{"main"};
};

class DesktopAttribution final : public AttributionService {
public:
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        log.Append({{"event", name}, {"values", values}});
    }

private:
    EventLog log{"attribution"};
};

class DesktopSocial final : public SocialService {
public:
    void LogAppEvent(const std::string& name, const std::map<std::string, SocialValue>& values) override {
        // Starting from an object makes an event without values log {} instead of null.
        nlohmann::json v = nlohmann::json::object();
        for (const auto& [k, x] : values) v[k] = std::visit([](const auto& y) { return nlohmann::json(y); }, x);
        log.Append({{"event", name}, {"values", v}});
    }

private:
    EventLog log{"social"};
};

template <class T>
T& Require(const std::shared_ptr<T>& service) {
    // The parameter is a reference to the pointer inside Current(), so after InstallDesktop has
    // filled that slot the same reference yields the new service. A copy of the pointer would
    // still be null here.
    if (!service) AnalyticsServices::InstallDesktop();
    return *service;
}

} // namespace

void AnalyticsServices::Install(std::shared_ptr<MainAnalyticsService> main, std::shared_ptr<AttributionService> attribution,
                                std::shared_ptr<SocialService> social) {
    // A set with a gap is refused, since Require would later meet the empty slot and replace the
    // whole set with the desktop one.
    if (!main || !attribution || !social) throw std::invalid_argument("Every analytics service must be given.");
    Current() = {std::move(main), std::move(attribution), std::move(social)};
    // Events still queued in the old gate go with it, and a check that ends late finds its weak
    // pointer expired.
    FirebaseIntegration::Slot().reset();
}

void AnalyticsServices::InstallDesktop() {
    Install(std::make_shared<DesktopMain>(), std::make_shared<DesktopAttribution>(), std::make_shared<DesktopSocial>());
}

MainAnalyticsService& AnalyticsServices::Main() { return Require(Current().main); }
AttributionService& AnalyticsServices::Attribution() { return Require(Current().attribution); }
SocialService& AnalyticsServices::Social() { return Require(Current().social); }

} // namespace Analytics::Integrations
