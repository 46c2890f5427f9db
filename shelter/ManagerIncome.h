#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"

class ContentDataTable;
class ContentRow;
class ThisBar;
class ThisRoom;

namespace platform::ui {
class Text;
}

// The shelter's stocks, capacities, per-minute demand and usage and the production boosts. Ticks
// once per elapsed second of the game clock; the first tick after a pause or a load covers the
// whole gap in one step, which is the shelter's offline progress.
class ManagerIncome : public platform::Component {
public:
    int currentWater = 0;
    int currentPills = 0;
    int currentCans = 0;
    std::int64_t lastUpdateTime = 0;  // clock seconds of the last tick; 0 = none yet

    float boostAlcohol = 0, boosTabaco = 0, boostScrap = 0;  // percent
    float currentScrapCap = 0;
    float currentHumanCap = 0;
    int currentHumansCount = 0;
    float demandAlcoholPerM = 0, demandTabacoPerM = 0, demandScrapPerM = 0;
    float usageAlcoholPerM = 0, usageTabacoPerM = 0, usageScrapPerM = 0;

    // Editor-set.
    platform::Ref<ThisBar> barAlcohol, barTabaco, barScrap;
    platform::Ref<platform::ui::Text> textAmmountBoost, textAmmountHumans, textAmmountCans, textAmmountTokens,
        textAmmountPills, textAmmountWater;
    platform::Ref<platform::ui::Text> textAmmountTokensList;  // the material list's token entry
    const ContentRow* usageData = nullptr;  // "scrapBaseUsage", "scrapUsageSize2", "scrapUsageSize3", "scrapUsageLvl"
    const ContentDataTable* settings = nullptr;
    bool usageLocked = false;  // set by the tutorial while one runs that says so: nothing is used, demand is still counted

    float scrapBaseUsagePerM = 0, scrapUsageSize2 = 0, scrapUsageSize3 = 0, scrapUsageLvl = 0;
    int initHumanCap = 0, initScrapCap = 0;

    // The tick's steps that other systems own, each given dt in seconds; run in this order after
    // the usage step. Without an electricity decision the usage and demand are recomputed
    // directly, as the decision would do after it switched.
    platform::Hook<float> productionTick;
    platform::Hook<float> learnTick;
    std::function<void()> electricityDecision;
    platform::Hook<> openPanelsUpdate;
    // Raised when tokens are written: open collect panels refresh their x2 button.
    platform::Hook<> tokensChanged;

    void OnFirstFrame() override;
    void OnFrame() override;

    float currentAlcohol() const { return _currentAlcohol; }
    void currentAlcohol(float value);
    float currentTabaco() const { return _currentTabaco; }
    void currentTabaco(float value);
    float currentScrap() const { return _currentScrap; }
    void currentScrap(float value);
    int currentTokens() const { return _currentTokens; }
    void currentTokens(int value);

    // Every cans change the player sees: the counter counts up to the new value in one second.
    void ChangeCansValue(int change);
    // The value the cans counter shows now.
    float cansShown() const { return m_cansShown; }

    // One tick for dt seconds; the frame's tick calls it with the elapsed clock seconds.
    void Tick(float dt);
    void MakeAllUsageTicks(float deltaTime);
    void UpdateAllUsageAndDemand();
    // While one lives, UpdateAllUsageAndDemand and UpdateHumanCap only note that they are due, and
    // the last one to end runs them once: a load that moves 200 hobos into 50 bedrooms recounts the
    // economy and sums the bedrooms once instead of for every move.
    class UsageBatch {
    public:
        explicit UsageBatch(ManagerIncome& income);
        ~UsageBatch();
        UsageBatch(const UsageBatch&) = delete;
        UsageBatch& operator=(const UsageBatch&) = delete;

    private:
        platform::Ref<ManagerIncome> income;
    };
    void UpdateHumanCap();
    void UpdateScrapCap();
    void UpdateHumansCount();
    // Writes "count / cap" into the top bar's hobo counter, in the colour when one is given.
    void ShowHumansCount(const std::string& colour = "");
    void UpdateBarsStock();
    void GetAllBoosts();
    void UpdateBoostAmmount();
    bool IsCurrentStockOnFirstBoost() const;
    float CalculateScrapUsageOverall(const ThisRoom& room) const;
    float CalculateScrapUsageNow(const ThisRoom& room) const;

private:
    int usageBatches = 0;
    bool usageDue = false;
    bool capDue = false;

    platform::Routine TextUpdater(float from, float to, float time);
    void ShowCans(float value);
    void AddScrapUsage(const ThisRoom& room);
    void UseStock(const char* key, float& stock, float usagePerM, float deltaTime);
    int SettingInt(const char* key) const;

    int _currentTokens = 0;
    float _currentAlcohol = 0;
    float _currentTabaco = 0;
    float _currentScrap = 0;
    float m_cansShown = 0;
    platform::RoutineHandle m_cansCoroutine;
};
