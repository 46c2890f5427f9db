#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

class ContentDataTable;
class FactoryItems;

// Writes every line of a trip's log as rich text: the hobo's distance from the shelter in the
// time colour, his name, and what happened.
class FactoryLogs : public platform::Component {
public:
    // Editor-set.
    const ContentDataTable* eventsInfoDoc = nullptr;  // "info" (text), "positive" (truth value)
    platform::Color timeTextColor{1, 0.85f, 0.35f, 1};
    platform::Ref<FactoryItems> factoryItems;  // the rarity colours; white without it

    std::vector<std::string> eventInfoPositive;
    std::vector<std::string> eventInfoNegative;

    // Builds the two phrase lists from the table, once; fails when either stays empty.
    void Init();

    std::string CreateRanbdomEventInfo(bool positive) const;
    std::string CreateScavengerInfoBase(float time, const std::string& name) const;
    static std::string CreateScavengerInfoCans(int cans);
    std::string CreateScavengerInfoItem(const std::string& itemName, int rarity) const;
    std::string CreateLogReturned(float time, const std::string& name) const;
    std::string CreateLogReturning(float time, const std::string& name) const;
    std::string CreateLogCans(float time, const std::string& name, bool positive, int cans) const;
    std::string CreateLogItem(float time, const std::string& name, bool positive, const std::string& itemName,
                              int rarity) const;
    std::string CreateLogCansCollect(float time, int cans) const;
};
