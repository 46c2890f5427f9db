#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Analytics::Integrations {

// One parameter as the main analytics service takes it.
struct MainParameter {
    std::string id;
    std::variant<std::string, std::int64_t, double> value;
};

// A value of the social service's map.
using SocialValue = std::variant<std::string, double, int, std::int64_t>;

// The three outside analytics services. The game talks to them only through the
// facade; the desktop build logs each to a file of its own, tests install fakes.
class MainAnalyticsService {
public:
    virtual ~MainAnalyticsService() = default;
    // Starts the service's own start-up check; done() may run on any thread.
    virtual void CheckDependencies(std::function<void(bool ok)> done) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<MainParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual void LogAppEvent(const std::string& name, const std::map<std::string, SocialValue>& values) = 0;
};

// The services in use. Installing a new set also starts a new main-service gate.
class AnalyticsServices {
public:
    static void Install(std::shared_ptr<MainAnalyticsService> main, std::shared_ptr<AttributionService> attribution,
                        std::shared_ptr<SocialService> social);
    // The desktop services: one JSON-lines log per service in <data folder>/analytics/.
    static void InstallDesktop();

    static MainAnalyticsService& Main();
    static AttributionService& Attribution();
    static SocialService& Social();
};

} // namespace Analytics::Integrations
