/*
 * Builds the list of room cards from content tables and runs the panel that shows it. Init creates
 * the cards; ShowOrHideBuildingPanel opens or closes the panel and refreshes locks and
 * affordability on opening. A card's button closes the panel and hands the card object to build
 * mode. Closing can pass through an effect, and m_isClosing stays set until PanelCloseAction hides
 * the object. Toasts and the tutorial reach the panel through subscriptions made in the
 * constructor.
 */
#include "shelter/ThisPanelBuilding.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ScrollSwipeHandler.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "hobos/ThisPanelHoboStats.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/tutorial/TutorialActionSelectBuildPanel.h"
#include "shelter/ManagerBuildMode.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ThisCardBuild.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelSchool.h"
#include "toasts/ThisNotification.h"

using platform::GameObject;

namespace {
std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Searches the row for the column first, so a kind whose row lacks it gets no line instead of an
// empty one. With "+" as the prefix, a cell of 20 shows as "+20".
void InfoLine(ThisCardBuild& card, const ContentRow& type, const char* column, const std::string& label,
              const std::string& before) {
    const auto cell = std::find_if(type.begin(), type.end(), [&](const auto& c) { return c.first == column; });
    if (cell != type.end()) card.AddTextInfo(label, Upper(before + cell->second.ToText()));
}
}  // namespace

ThisPanelBuilding::ThisPanelBuilding()
    : toastAsked(ThisNotification::BuildPanelAsked.Subscribe([this] { ShowOrHideBuildingPanel(); })),
      cardAsked(TutorialActionSelectBuildPanel::CardAsked.Subscribe([this](BuildCardRequest& request) {
          // A request is left untaken when the panel is not visible or has no card of that name.
          // Marking it as taken makes other subscribers with the same test pass it by.
          if (request.taken || !gameObject().IsActiveInHierarchy() || !content ||
              !content->transform().Find(request.card))
              return;
          request.taken = true;
          GoToCard(request.card, request.onArrived, request.locked);
      })) {}

// The cards go in first, so the swipe handler is set up on a list that is already filled.
void ThisPanelBuilding::Init() {
    AddBuildCards();
    if (swipeHandler && content)
        swipeHandler->InitializeSwipeHandler(platform::ui::RectTransform::Of(*content), scrollbar.Get(), 3, 0);
}

void ThisPanelBuilding::AddBuildCards() {
    if (!buildCardNames || !content) throw std::runtime_error("The build panel has no card table or no card list.");
    // Indexes the rows of all type tables by id. The map holds pointers into the tables, and an id
    // found twice throws, since a card could not tell which row describes it.
    std::map<std::string, const ContentRow*, std::less<>> types;
    for (const ContentDataTable* table : buildCardTypes)
        for (const ContentRow& row : table->data)
            if (!types.emplace(row["id"].ToText(), &row).second)
                throw std::runtime_error("The room kind \"" + row["id"].ToText() + "\" has two build card types.");

    std::vector<const ContentRow*> rows;
    for (const ContentRow& row : buildCardNames->data) rows.push_back(&row);
    // Sorts pointers, leaving the table itself in its order. The sort is stable: requirements of
    // 5, 0, 5 become 0, then the two fives in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const ContentRow* a, const ContentRow* b) {
        return a->at("requiredHumans").ToInt() < b->at("requiredHumans").ToInt();
    });
    for (const ContentRow* row : rows) {
        const ContentRow* type = nullptr;
        // Type tables are optional as a whole: with none set, cards have just their TYPE line.
        // Once one is set, each card must have a type row.
        if (!buildCardTypes.empty()) {
            const auto found = types.find(row->at("id").ToText());
            if (found == types.end())
                throw std::runtime_error("The build card \"" + row->at("id").ToText() + "\" has no type row.");
            type = found->second;
        }
        FillCard(gameObject().GetWorld().Instantiate(buildCard, &content->transform()), *row, type);
    }
}

void ThisPanelBuilding::FillCard(GameObject& object, const ContentRow& row, const ContentRow* type) {
    auto* card = object.GetComponent<ThisCardBuild>();
    auto* locked = object.GetComponent<ThisCardBuildLocked>();
    // Both faces must sit on the template's root object, because CheckAndAllowForBuying switches
    // between them from there.
    if (!card || !locked) throw std::runtime_error("The build card template lacks a face.");
    locked->humansRequired = row["requiredHumans"].ToInt();
    card->SetUpPrice(row);
    const std::string id = row["id"].ToText();

    const ContentRow* names = roomNames ? roomNames->GetRow(id) : nullptr;
    // This name is also the lookup key: the constructor's Find and GoToCard match cards by it. A
    // tutorial request must therefore use the displayed name, or the id where roomNames has no
    // row.
    object.name = names ? (*names)["name"].ToText() : id;
    if (card->nameText) card->nameText->SetText(object.name);
    if (locked->nameText) locked->nameText->SetText(object.name);

    const auto& sprites = object.GetWorld().GetService<platform::SpriteLibrary>();
    if (card->mainImage) card->mainImage->sprite = sprites.Find(iconPrefix + id);
    if (locked->mainImage) locked->mainImage->sprite = sprites.Find(iconPrefix + id);

    if (card->button) {
        // The click handler holds the card through a Ref and tests it at the click, so a card that
        // is gone by then is ignored.
        platform::Ref<GameObject> target = &object;
        card->buttonClick = card->button->onClick.Subscribe([this, target] {
            if (!buildMode || !target) return;
            // The panel slides away over the free places the pick shows.
            ShowOrHideBuildingPanel();
            buildMode->FreePlacesForBuildingShow(*target);
        });
    }
    // Takes the id up to its first underscore, so "abc_2" shows as "ABC". Without an underscore,
    // find returns npos and substr keeps the whole id.
    card->AddTextInfo("TYPE: ", Upper(id.substr(0, id.find('_'))));
    if (!type) return;
    InfoLine(*card, *type, "skill", "SKILL: ", "");
    InfoLine(*card, *type, "baseProduction", "PROD: ", "");
    InfoLine(*card, *type, "baseProductionTime", "PROD TIME: ", "");
    InfoLine(*card, *type, "baseCap", "CAP: ", "+");
}

std::vector<ThisCardBuild*> ThisPanelBuilding::Cards() const {
    return content ? ThisCardBuild::Under(*content) : std::vector<ThisCardBuild*>{};
}

// Without an income manager both counts are 0, so a card that requires more than 0 hobos shows its
// locked face.
void ThisPanelBuilding::CheckAndAllowForBuying() {
    const ManagerIncome* income = buildMode ? buildMode->managerIncome.Get() : nullptr;
    const int cans = income ? income->currentCans : 0;
    const int hobos = income ? income->currentHumansCount : 0;
    for (ThisCardBuild* card : Cards()) {
        const auto* locked = card->gameObject().GetComponent<ThisCardBuildLocked>();
        // A card without a locked face is open. So when open is false, locked cannot be null, and
        // the last step below relies on that.
        const bool open = !locked || hobos >= locked->humansRequired;
        if (card->thisCardPanel) card->thisCardPanel->SetActive(open);
        if (card->thisCardPanelLocked) card->thisCardPanelLocked->SetActive(!open);
        // Cans equal to the price are enough. The button of a locked card keeps its previous
        // state.
        if (open && card->button) card->button->SetInteractable(cans >= card->roomPirceCurrent);
        if (!open && locked->humansText)
            locked->humansText->SetText(std::to_string(hobos) + "/" + std::to_string(locked->humansRequired));
    }
}

void ThisPanelBuilding::ShowOrHideBuildingPanel() {
    if (managerCamera) managerCamera->ChangeToMainCM();
    if (managerCamera) managerCamera->SwallowTouch();
    if (gameObject().IsActiveSelf()) {
        // Type and owner must match those given to AddLock on opening. The lock goes at once,
        // before a closing effect has finished.
        if (managerCamera) managerCamera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
        ClosePanel();
        return;
    }
    if (managerCamera) managerCamera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    // Picking a card hid the backlight so the panel could slide away over the free places.
    if (buildMode && buildMode->backlightPanel) buildMode->backlightPanel->SetActive(true);
    gameObject().SetActive(true);
    // GoToCard may have switched scrolling off for a locked request; opening the panel restores
    // it.
    if (scrollRect) scrollRect->SetEnabled(true);
    CheckAndAllowForBuying();
    // The panel takes the screen: what was open under it goes.
    if (ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get(); card && card->IsShown()) card->ButtonClosePanel();
    if (ThisPanelRoom* room = Static_Panels::s_panelRoom.Get(); room && room->IsShown()) room->PanelClose();
    if (ThisPanelSchool* school = Static_Panels::s_panelSchool.Get(); school && school->IsShown()) school->PanelClose();
}

void ThisPanelBuilding::ClosePanel() {
    // The object stays active while the effect plays, so another toggle lands here again. The flag
    // keeps it from starting a second effect.
    if (m_isClosing) return;
    m_isClosing = true;
    if (m_dissapearEffect)
        m_dissapearEffect->StartAnimation([this] { PanelCloseAction(); });
    else
        PanelCloseAction();
}

void ThisPanelBuilding::PanelCloseAction() {
    // Without this reset ClosePanel would return early at the next closing and the panel would
    // stay open.
    m_isClosing = false;
    gameObject().SetActive(false);
}

void ThisPanelBuilding::NextCardR() {
    if (swipeHandler) swipeHandler->ScrollToNextElement();
}

void ThisPanelBuilding::NextCardL() {
    if (swipeHandler) swipeHandler->ScrollToPreviousElement();
}

// With locked set, the player's scrolling stays off after the call. The callback goes to the swipe
// handler along with the scroll, so it is not passed on when no card has the name.
void ThisPanelBuilding::GoToCard(const std::string& cardName, std::function<void()> callback, bool locked) {
    if (scrollRect) {
        if (scrollRect->onValueChanged.Count() > 0) scrollRect->onValueChanged.Invoke({0, 0});
        scrollRect->SetEnabled(!locked);
    }
    if (!content || !swipeHandler) return;
    const auto& children = content->transform().Children();
    // Scrolls to the element before the named card: index 4 asks for element 3, while index 0
    // stays at 0 rather than going negative.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->gameObject().name == cardName)
            swipeHandler->ScrollToElement(i > 0 ? static_cast<int>(i) - 1 : 0, callback);
}

