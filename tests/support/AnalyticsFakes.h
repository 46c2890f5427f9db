/*
 * Implements the three service interfaces with in-memory recording or empty bodies, so that code
 * under test can run its analytics calls without a real service behind them. The recording structs
 * append to public vectors in the order of the calls, and a test reads those vectors afterwards.
 * Nothing is merged or cleared, so a name sent twice gives two entries. The vectors have no lock,
 * so calls and reads must not overlap between threads.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsServices.h"

namespace testsupport {

// Stand-ins for the three outside analytics services: the recorded ones keep what they are sent,
// the quiet ones drop it. The main service passes its start-up check at once.
struct RecordedMain : Analytics::Integrations::MainAnalyticsService {
    std::vector<std::pair<std::string, std::vector<Analytics::Integrations::MainParameter>>> events;
    std::vector<std::pair<std::string, std::string>> properties;
    // The callback runs before CheckDependencies returns, so whatever it relies on must be ready
    // before the call.
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    // An event without parameters is stored with an empty list, so it looks the same as one logged
    // with an empty parameter list.
    void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
    void LogEvent(const std::string& name, const std::vector<Analytics::Integrations::MainParameter>& p) override {
        events.push_back({name, p});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.push_back({name, value});
    }
};

struct QuietMain : Analytics::Integrations::MainAnalyticsService {
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<Analytics::Integrations::MainParameter>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

struct RecordedAttribution : Analytics::Integrations::AttributionService {
    // The values are kept sorted by key, so the order in which the sender added them cannot be
    // checked.
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        events.push_back({name, values});
    }
};

struct QuietAttribution : Analytics::Integrations::AttributionService {
    void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

struct RecordedSocial : Analytics::Integrations::SocialService {
    std::vector<std::pair<std::string, std::map<std::string, Analytics::Integrations::SocialValue>>> events;
    void LogAppEvent(const std::string& name,
                     const std::map<std::string, Analytics::Integrations::SocialValue>& values) override {
        events.push_back({name, values});
    }
};

struct QuietSocial : Analytics::Integrations::SocialService {
    void LogAppEvent(const std::string&, const std::map<std::string, Analytics::Integrations::SocialValue>&) override {}
};

}  // namespace testsupport
