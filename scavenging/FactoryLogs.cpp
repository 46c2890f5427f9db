/*
 * Builds the lines of a trip's log from small rich text pieces: a base with the coloured time and
 * the name, then a fixed text or a random phrase, then a part for cans or an item. Init sorts the
 * table's phrases into good and bad news and has to run before any line with a random phrase is
 * made. The finished strings are returned and not kept here.
 */
#include "scavenging/FactoryLogs.h"

#include <cstdlib>
#include <stdexcept>

#include "framework/content/ContentDataTable.h"
#include "framework/helpers/Conversion.h"
#include "hobos/FactoryItems.h"
#include "platform/math/Random.h"

namespace {
constexpr const char* CANS_FONT = "<font=\"LondrinaSolid-Regular-Outline SDF\">";
}  // namespace

void FactoryLogs::Init() {
    if (!eventsInfoDoc) throw std::runtime_error("The scavenger log has no phrase table.");
    // Clearing first lets a second Init rebuild the lists instead of doubling them.
    eventInfoPositive.clear();
    eventInfoNegative.clear();
    // The conditional yields the member list itself, not a copy, so the phrase is stored in it.
    for (const ContentRow& row : eventsInfoDoc->data)
        (row["positive"].ToBool() ? eventInfoPositive : eventInfoNegative).push_back(row["info"].ToText());
    if (eventInfoPositive.empty() || eventInfoNegative.empty())
        throw std::runtime_error("The scavenger log's phrase table needs good and bad news, at least one of each.");
}

std::string FactoryLogs::CreateRanbdomEventInfo(bool positive) const {
    const std::vector<std::string>& phrases = positive ? eventInfoPositive : eventInfoNegative;
    if (phrases.empty()) throw std::runtime_error("The scavenger log has no phrases: Init was not called.");
    // The index relies on the integer Range leaving out its upper bound.
    return phrases[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(phrases.size())))];
}

std::string FactoryLogs::CreateScavengerInfoBase(float time, const std::string& name) const {
    return "<color=#" + Conversion::ConvertColorToHex(timeTextColor) + ">" + Conversion::ConvertSecondsToDate(time, false) +
           "</color>" + ": " + name;
}

// The sign picks the colour and is then dropped: -12 gives a red 12, 7 a green 7, and 0 counts as
// green.
std::string FactoryLogs::CreateScavengerInfoCans(int cans) {
    return std::string(CANS_FONT) + "<color=" + (cans < 0 ? "red" : "green") + ">" + std::to_string(std::abs(cans)) +
           "</color></font> <sprite=0>";
}

std::string FactoryLogs::CreateScavengerInfoItem(const std::string& itemName, int rarity) const {
    const platform::Color colour = factoryItems ? factoryItems->ItemGetRarityColor(static_cast<My_Enums::ItemRarity>(rarity))
                                              : platform::Color{1, 1, 1, 1};
    return "<color=#" + Conversion::ConvertColorToHex(colour) + ">" + itemName + "</color>";
}

std::string FactoryLogs::CreateLogReturned(float time, const std::string& name) const {
    return CreateScavengerInfoBase(time, name) + " " + "returned to shelter" + ".";
}

std::string FactoryLogs::CreateLogReturning(float time, const std::string& name) const {
    return CreateScavengerInfoBase(time, name) + " " + "starts returning to shelter" + ".";
}

// The kind of phrase and the sign of the cans are separate: a loss needs positive as false and a
// negative count, since neither is derived from the other.
std::string FactoryLogs::CreateLogCans(float time, const std::string& name, bool positive, int cans) const {
    return CreateScavengerInfoBase(time, name) + " " + CreateRanbdomEventInfo(positive) + " " +
           CreateScavengerInfoCans(cans) + ".";
}

std::string FactoryLogs::CreateLogItem(float time, const std::string& name, bool positive, const std::string& itemName,
                                       int rarity) const {
    return CreateScavengerInfoBase(time, name) + " " + CreateRanbdomEventInfo(positive) + " " +
           CreateScavengerInfoItem(itemName, rarity) + ".";
}

// This line names no hobo, so the base gets an empty name. The amount is written in black with its
// own sign, not through CreateScavengerInfoCans, which would colour it as a gain or a loss.
std::string FactoryLogs::CreateLogCansCollect(float time, int cans) const {
    return CreateScavengerInfoBase(time, "") + " " + "Collected " + CANS_FONT + "<color=black>" + std::to_string(cans) +
           "</color></font> <sprite=0>" + ".";
}
