/*
 * Turns the shelter's income figures into the text rows of the HUD's tooltips. The first frame,
 * and later frames where EveryFrame allows it, lead to UpdateData, which reads the income manager,
 * shapes the numbers with the ToolTipTexts functions and writes them into the fields of the panel
 * holder. Manager and holder are looked up on demand and kept, so Income() and Holder() have to be
 * asked before toolTip is used directly. The stock tooltips add zone rows whose ranges move with
 * the current demand.
 */
#include "shelter/ToolTipContents.h"

#include <cmath>
#include <cstdio>

#include "framework/hud/ThisPanelToolTip.h"
#include "framework/registries/Static_Managers.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisBar.h"

namespace ToolTipTexts {

std::string Whole(float value) { return std::to_string(static_cast<long long>(platform::Mathf::RoundHalfEven(value))); }

namespace {
// A percentage as the bars hold it, without decimals when it has none.
std::string Percent(float value) {
    // A whole value goes through an integer because std::to_string on a float would write 12 as
    // "12.000000"; 12.5 takes the branch below and, with at most six significant digits, gives
    // "12.5".
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
}  // namespace

std::string Boost(float boost) { return (boost >= 0 ? "+" : "") + Percent(boost) + "% <sprite=0>"; }

// Without demand (no hobo, no room using it yet) every range collapses to 0: there is none to show.
std::string ZoneBelow(float left, float demand) { return demand > 0 ? "<" + Whole(left * demand) : NO_ZONE; }

std::string ZoneBetween(float left, float right, float demand) {
    // The margins are factors of the demand, not stocks: 0.5 and 1.5 at a demand of 10 give
    // "5-15".
    return demand > 0 ? Whole(left * demand) + "-" + Whole(right * demand) : NO_ZONE;
}

std::string ZoneAbove(float right, float demand) { return demand > 0 ? ">" + Whole(right * demand) : NO_ZONE; }

std::string TotalBoost(float sum) { return (sum < 0 ? "" : "+") + Percent(sum) + "%"; }

std::string ColouredBoost(float boost) {
    return boost >= 0 ? "<color=green>+" + Percent(boost) + "%</color>" : "<color=red>" + Percent(boost) + "%</color>";
}

std::string Demand(float perMinute, int sprite) {
    char text[48];
    // Rounds in hundredths before printing, so that halves go to even: 0.125 becomes 12.5, then
    // 12, and prints as "0.12".
    std::snprintf(text, sizeof text, "%.2f", platform::Mathf::RoundHalfEven(static_cast<double>(perMinute) * 100) / 100);
    return std::string(text) + " <sprite=" + std::to_string(sprite) + "> /m";
}

}  // namespace ToolTipTexts

void ToolTipContent::OnFirstFrame() { UpdateData(); }

void ToolTipContent::OnFrame() {
    if (EveryFrame()) UpdateData();
}

void ToolTipContent::Write(platform::GameObject* field, const std::string& text) {
    // A tooltip may leave a row unset, or give it no text component; that row is skipped and the
    // others are still written.
    if (!field) return;
    if (auto* label = field->GetComponent<platform::ui::Text>()) label->SetText(text);
}

ManagerIncome* ToolTipContent::Income() {
    // The result is kept for later calls, while a lookup that found nothing is tried again the
    // next time.
    if (!managerIncome) managerIncome = Static_Managers::ManagerIncome();
    return managerIncome.Get();
}

ThisPanelToolTip2* ToolTipContent::Holder() {
    // Once this returns non-null, toolTip itself is set, which is why the callers go on with
    // toolTip-> after testing Holder().
    if (!toolTip) toolTip = gameObject().GetComponent<ThisPanelToolTip2>();
    return toolTip.Get();
}

void ToolTipCans::UpdateData() {
    if (ManagerIncome* income = Income(); income && Holder()) Write(toolTip->value.Get(), std::to_string(income->currentCans));
}

void ToolTipTokens::UpdateData() {
    if (ManagerIncome* income = Income(); income && Holder())
        Write(toolTip->value.Get(), std::to_string(income->currentTokens()));
}

void ToolTipHobo::UpdateData() {
    if (ManagerIncome* income = Income(); income && Holder())
        Write(toolTip->value.Get(),
              std::to_string(income->currentHumansCount) + " / " + ToolTipTexts::Whole(income->currentHumanCap));
}

void ToolTipStock::OnFirstFrame() {
    // The boosts of the zones do not change while it shows.
    if (ShowsBoosts() && Holder())
        if (ThisBar* bar = Bar()) {
            // The boosts are written once here, outside UpdateData, so a change to them while the
            // tooltip is open does not reach these rows.
            Write(toolTip->topInfo1.Get(), ToolTipTexts::Boost(bar->boost1));
            Write(toolTip->topInfo2.Get(), ToolTipTexts::Boost(bar->boost2));
            Write(toolTip->topInfo3.Get(), ToolTipTexts::Boost(bar->boost3));
        }
    // Comes last and runs the first UpdateData, which fills the value and the zone ranges.
    ToolTipContent::OnFirstFrame();
}

void ToolTipStock::UpdateData() {
    // The income test has to come before Value() and Demand(), since the overrides below use
    // Income() without testing it.
    if (!Income() || !Holder()) return;
    Write(toolTip->value.Get(), Value());
    UpdateBarData();
}

void ToolTipStock::UpdateBarData() {
    ThisBar* bar = Bar();
    if (!bar || !Holder()) return;
    // Read once so that the three ranges of a frame share the same demand and meet at the same
    // borders.
    const float demand = Demand();
    Write(toolTip->bottomInfo1.Get(), ToolTipTexts::ZoneBelow(bar->leftMargin, demand));
    Write(toolTip->bottomInfo2.Get(), ToolTipTexts::ZoneBetween(bar->leftMargin, bar->rightMargin, demand));
    Write(toolTip->bottomInfo3.Get(), ToolTipTexts::ZoneAbove(bar->rightMargin, demand));
}

// A bar assigned to the tooltip wins over the manager's own; the result is null when neither is
// there, and the callers test for that.
ThisBar* ToolTipAlcohol::Bar() { return boostBar ? boostBar.Get() : Income() ? Income()->barAlcohol.Get() : nullptr; }
float ToolTipAlcohol::Stock() { return Income()->currentAlcohol(); }
float ToolTipAlcohol::Demand() { return Income()->demandAlcoholPerM; }

ThisBar* ToolTipTabaco::Bar() { return boostBar ? boostBar.Get() : Income() ? Income()->barTabaco.Get() : nullptr; }
float ToolTipTabaco::Stock() { return Income()->currentTabaco(); }
float ToolTipTabaco::Demand() { return Income()->demandTabacoPerM; }

ThisBar* ToolTipScrap::Bar() { return boostBar ? boostBar.Get() : Income() ? Income()->barScrap.Get() : nullptr; }
float ToolTipScrap::Stock() { return Income()->currentScrap(); }
float ToolTipScrap::Demand() { return Income()->demandScrapPerM; }
// Scrap has a cap, so a stock of 40 with room for 100 reads "40/100".
std::string ToolTipScrap::Value() { return ToolTipTexts::Whole(Stock()) + "/" + ToolTipTexts::Whole(Income()->currentScrapCap); }

void ToolTipProduction::UpdateData() {
    ManagerIncome* income = Income();
    if (!income || !Holder()) return;
    // The boosts add up rather than multiply: 10, -5 and 2.5 give "+7.5%".
    Write(toolTip->value.Get(), ToolTipTexts::TotalBoost(income->boostAlcohol + income->boosTabaco + income->boostScrap));
    Write(toolTip->bottomInfo1.Get(), ToolTipTexts::ColouredBoost(income->boostAlcohol));
    Write(toolTip->bottomInfo2.Get(), ToolTipTexts::ColouredBoost(income->boosTabaco));
    Write(toolTip->bottomInfo3.Get(), ToolTipTexts::ColouredBoost(income->boostScrap));
    UpdateBarDataDemand();
}

void ToolTipProduction::UpdateBarDataDemand() {
    ManagerIncome* income = Income();
    if (!income) return;
    // The last argument picks the inline sprite, and its order, alcohol 0, tabaco 1, scrap 2, must
    // match the sprites the text shows.
    Write(demandAlcohol.Get(), ToolTipTexts::Demand(income->demandAlcoholPerM, 0));
    Write(demandTabaco.Get(), ToolTipTexts::Demand(income->demandTabacoPerM, 1));
    Write(demandScrap.Get(), ToolTipTexts::Demand(income->demandScrapPerM, 2));
}
