#include "hobos/ThisPanelItems.h"

#include <algorithm>
#include <stdexcept>

#include "framework/camera/ManagerCamera.h"
#include "framework/content/ContentDataTable.h"
#include "framework/registries/Static_Managers.h"
#include "framework/audio/ManagerSounds.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/ThisTabItem.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "hobos/FactoryItems.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemsDetails.h"
#include "hobos/ThisPanel_ScrollItems.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shelter/ManagerIncome.h"
#include "shelter/ManagerResource.h"
#include "shelter/ManagerTokens.h"
#include "shelter/ThisPanelRoom.h"
#include "shelter/ThisPanelSchool.h"

using platform::GameObject;

namespace {
constexpr int LOCKED_ROWS = ThisPanelItems::ITEMS_COUNT - 1;
constexpr std::array<const char*, ThisPanelItems::TABS_COUNT> TAB_NAMES{"HATS", "JACKETS", "TROUSERS"};

void PlaySound(ManagerSounds::Sound sound) {
    if (ManagerSounds* sounds = ManagerSounds::GetInstance()) sounds->PlaySound(sound);
}

std::optional<Money::Prices> PriceTypeOf(const std::string& name) {
    if (name == "cans") return Money::Prices::cans;
    if (name == "tokens") return Money::Prices::tokens;
    return std::nullopt;
}

std::string LockRow(int k) { return "lock_" + std::to_string(k); }

void SetInteractable(platform::ui::Button* button, bool value) {
    if (button) button->SetInteractable(value);
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(platform::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
}  // namespace

// ---- Set-up and content -----------------------------------------------------------------------

void ThisPanelItems::ValidateLockedItems(const ContentDataTable& table) {
    for (int k = 0; k < LOCKED_ROWS; ++k) {
        const ContentRow* row = table.GetRow(LockRow(k));
        const std::string where = "Content table \"" + table.name + "\", row \"" + LockRow(k) + "\"";
        if (!row) throw std::runtime_error(where + " is missing.");
        if (!PriceTypeOf(row->at("priceType").ToText()))
            throw std::runtime_error(where + ": \"priceType\" must be \"cans\" or \"tokens\", not \"" +
                                     row->at("priceType").ToText() + "\".");
        if (row->at("priceValue").ToInt() < 1) throw std::runtime_error(where + ": \"priceValue\" must be at least 1.");
    }
}

void ThisPanelItems::Init() {
    if (!lockedItemsData) throw std::runtime_error("The inventory has no locked-cells table.");
    ValidateLockedItems(*lockedItemsData);
    for (int t = 0; t < TABS_COUNT; ++t) {
        if (!panelCellItems[t]) continue;
        const auto& cells = panelCellItems[t]->cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]) continue;
            if (i == 0) {
                AddEmptySlot(*cells[i]);
                continue;
            }
            const ContentRow& row = *lockedItemsData->GetRow(LockRow(static_cast<int>(i) - 1));
            AddLockedSlot(*cells[i], {0, row.at("priceValue").ToInt(), *PriceTypeOf(row.at("priceType").ToText())});
        }
    }
    _managerCamera = Static_Managers::ManagerCamera();
}

GameObject& ThisPanelItems::Replace(GameObject& cell, const std::string& templateName) {
    // The old content leaves at once, so that the cell's first child is the new one.
    for (platform::Transform* child : cell.transform().Children())
        if (_selectedSlot.Get() == &child->gameObject()) _selectedSlot = nullptr;
    DestroyChildrenNow(cell.transform());
    return platform::World::Get().Instantiate(templateName, &cell.transform());
}

void ThisPanelItems::AddEmptySlot(GameObject& cell) {
    GameObject& made = Replace(cell, templateEmpty);
    if (auto* empty = made.GetComponent<ThisPanelItem_Empty>(); empty && empty->button)
        empty->tapAction = empty->button->onClick.Subscribe([this, empty] {
            if (Answerable()) ShowPanelSlotEmpty(*empty);
        });
}

void ThisPanelItems::AddSelectedSlot(GameObject& cell, std::shared_ptr<DataItem> item) {
    GameObject& made = Replace(cell, templateItem);
    auto* slot = made.GetComponent<ThisPanelItem_Selected>();
    if (!slot) return;
    slot->SetUpItem(std::move(item));
    if (slot->button)
        slot->tapAction = slot->button->onClick.Subscribe([this, slot] {
            if (Answerable()) ShowPanelSlotSelected(*slot);
        });
}

void ThisPanelItems::AddLockedSlot(GameObject& cell, const DataLocked& data) {
    GameObject& made = Replace(cell, templateLocked);
    auto* lock = made.GetComponent<ThisPanelItem_Locekd>();
    if (!lock) return;
    lock->SetUpSlot(data, spritesBackroundLocked);
    if (lock->button)
        lock->tapAction = lock->button->onClick.Subscribe([this, lock] {
            if (Answerable()) ShowPanelSlotLocked(*lock);
        });
}

void ThisPanelItems::ClearAllCells() {
    for (const auto& grid : panelCellItems)
        if (grid)
            for (const auto& cell : grid->cells)
                if (cell) DestroyChildrenNow(cell->transform());
    _selectedSlot = nullptr;
}

GameObject* ThisPanelItems::CellOf(const platform::Component& content) const {
    platform::Transform* parent = content.transform().GetParent();
    return parent ? &parent->gameObject() : nullptr;
}

ThisHuman* ThisPanelItems::SelectedHuman() const {
    if (!selectedHumanPanel || !selectedHumanPanel->human) return nullptr;
    return selectedHumanPanel->human->GetComponent<ThisHuman>();
}

// ---- Opening and closing ----------------------------------------------------------------------

void ThisPanelItems::PanelOpen() {
    if (IsShown() && !IsClosing() && !selectedHumanPanel) return;
    if (!selectedHumanPanel) {
        if (ThisPanelHoboStats* card = ThisPanelHoboStats::Instance(); card && card->gameObject().IsActiveSelf())
            card->ButtonClosePanel();
        if (ThisPanelSchool* school = ThisPanelSchool::Instance()) school->PanelClose();
        if (ThisPanelRoom* room = ThisPanelRoom::Instance()) room->PanelClose();
        TabShow(0);
    }
    if (!_managerCamera) _managerCamera = Static_Managers::ManagerCamera();
    if (_managerCamera) _managerCamera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    gameObject().SetActive(true);
}

void ThisPanelItems::HumanShowItem(int tabIndex, ThisPanelHoboStats& card) {
    selectedHumanPanel = &card;
    PanelOpen();
    TabShow(tabIndex);
}

void ThisPanelItems::PanelClose() {
    if (!IsShown()) return;
    if (!m_dissapearEffect) {
        PanelCloseAction();
        return;
    }
    closer.Close(*m_dissapearEffect, [self = platform::Ref<ThisPanelItems>(this)] {
        if (self) self->PanelCloseAction();
    });
}

void ThisPanelItems::PanelCloseAction() {
    if (_managerCamera) {
        _managerCamera->SwallowTouch();
        _managerCamera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
    }
    selectedHumanPanel = nullptr;
    gameObject().SetActive(false);
}

// ---- Tabs ---------------------------------------------------------------------------------------

void ThisPanelItems::TabShow(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= TABS_COUNT)
        throw std::out_of_range("Tab show of index: " + std::to_string(tabIndex) + "out of range.");
    if (tabName) tabName->SetText(TAB_NAMES[static_cast<std::size_t>(tabIndex)]);
    PanelItemsShow(tabIndex);
    TabSelect(tabIndex);
    HeaderOrder(tabIndex);
    selectedTabIndex = tabIndex;
    SetUpPanelSlotEmptyOrEquipedItem();
    Tab_Loot_Hide();
    PlaySound(ManagerSounds::Sound::OPEN);
}

void ThisPanelItems::TabShowWithLoot(int index) {
    if (index < 0 || index >= TABS_COUNT) throw std::out_of_range("Index of Tab don't exists.");
    HeaderOrder(index);
    TabSelect(index);
    selectedTabIndex = index;
    PanelItemsShow(index);
}

void ThisPanelItems::HeaderOrder(int tab) {
    // The other headers behind the body, higher index first; the shown one over it.
    int position = 0;
    for (int other = TABS_COUNT - 1; other >= 0; --other)
        if (other != tab && tabTop[other]) tabTop[other]->transform().SetSiblingIndex(position++);
    if (containerPanelMain) containerPanelMain->transform().SetSiblingIndex(2);
    if (tabTop[tab]) tabTop[tab]->transform().SetSiblingIndex(3);
}

void ThisPanelItems::PanelItemsShow(int tabIndex) {
    for (int t = 0; t < TABS_COUNT; ++t)
        if (panelCellItems[t]) panelCellItems[t]->gameObject().SetActive(t == tabIndex);
}

void ThisPanelItems::TabSelect(int indexTab) {
    const platform::Color grey{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 1};
    const platform::Color greyItem{150 / 255.0f, 150 / 255.0f, 150 / 255.0f, 150 / 255.0f};
    for (int t = 0; t < TABS_COUNT; ++t) {
        ThisTabItem* tab = tabTop[t].Get();
        if (!tab) continue;
        const bool shown = t == indexTab;
        if (tab->imageTab) tab->imageTab->color = shown ? platform::Color::White() : grey;
        if (tab->imageTabItem) {
            tab->imageTabItem->color = shown ? platform::Color::White() : greyItem;
            const float s = shown ? 1.2f : 1;
            tab->imageTabItem->transform().localScale = {s, s, s};
        }
    }
}

void ThisPanelItems::Tab_Loot_Show() {
    if (!Answerable()) return;
    if (tabRightLoot) SetShown(tabRightLoot->tabGrey.Get(), false);
    SetShown(containerMain.Get(), false);
    SetShown(containerLoot.Get(), true);
    SetShown(lootInfoOnUI.Get(), false);
    if (tabRightLoot) tabRightLoot->transform().SetSiblingIndex(1);
    if (panelMain) panelMain->transform().SetSiblingIndex(0);
    UnselectSelectedSlot();
    if (panelScroolItems) panelScroolItems->ShowLoot();
    PlaySound(ManagerSounds::Sound::OPEN);
}

void ThisPanelItems::Tab_Loot_Hide() {
    if (tabRightLoot) SetShown(tabRightLoot->tabGrey.Get(), true);
    if (tabRightLoot) tabRightLoot->transform().SetSiblingIndex(0);
    if (panelMain) panelMain->transform().SetSiblingIndex(1);
    SetShown(containerMain.Get(), true);
    SetShown(containerLoot.Get(), false);
}

// ---- Selection and details ----------------------------------------------------------------------

void ThisPanelItems::SetSelectedSlot(GameObject* cell) {
    if (GameObject* old = _selectedSlot.Get()) old->transform().localScale = {1, 1, 1};
    _selectedSlot = cell;
    if (cell) cell->transform().localScale = {SELECTED_SCALE, SELECTED_SCALE, SELECTED_SCALE};
}

void ThisPanelItems::ShowDetail(GameObject* detail, bool gridPage) {
    SetShown(panelSlotSelected ? &panelSlotSelected->gameObject() : nullptr, detail && panelSlotSelected &&
                                                                                 detail == &panelSlotSelected->gameObject());
    SetShown(panelSlotLocked ? &panelSlotLocked->gameObject() : nullptr,
             detail && panelSlotLocked && detail == &panelSlotLocked->gameObject());
    SetShown(panelSlotEmpty.Get(), detail && detail == panelSlotEmpty.Get());
    if (gridPage) Tab_Loot_Hide();
}

void ThisPanelItems::ShowItemDetail(const DataItem& item, const std::string& name) {
    ThisPanelSlot_Selected& detail = *panelSlotSelected;
    ShowDetail(&detail.gameObject());
    if (detail.textName) detail.textName->SetText(name);
    ThisPanelItem_Selected::ShowItem(item, detail.imageItem.Get(), detail.imageBack.Get());
    for (int s = 0; s < STATS_COUNT; ++s) {
        const auto it = item.slotStats.find(static_cast<People::Stats>(s));
        const int points = it != item.slotStats.end() ? it->second : 0;
        if (detail.sliderStat[s]) detail.sliderStat[s]->SetValueWithoutNotify(static_cast<float>(points));
        if (detail.textStat[s]) detail.textStat[s]->SetText(std::to_string(points) + "/10");
    }
    detail.ButtonsRemoveAllListenersl();
}

namespace {
std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
}  // namespace

void ThisPanelItems::ShowPanelSlotSelected(ThisPanelItem_Selected& slot) {
    if (!panelSlotSelected || !slot.dataItem) return;
    SetSelectedSlot(&slot.gameObject());
    ShowItemDetail(*slot.dataItem, Upper(slot.slotName));
    ThisPanelSlot_Selected& detail = *panelSlotSelected;
    detail.ButtonsSwap(false);
    platform::Ref<ThisPanelItem_Selected> cell = &slot;
    if (detail.buttonSell)
        detail.sell = detail.buttonSell->onClick.Subscribe([this, cell] {
            if (Answerable() && cell) ItemSell(*cell);
        });
    if (detail.buttonEquip)
        detail.equip = detail.buttonEquip->onClick.Subscribe([this, cell] {
            if (!Answerable() || !cell) return;
            ItemWear(*cell);
            PlaySound(ManagerSounds::Sound::CLOTHES);
        });
    SetInteractable(detail.buttonEquip.Get(), SelectedHuman() != nullptr);
}

void ThisPanelItems::ShowPanelSlotSelectedItemEquiped(const std::shared_ptr<DataItem>& item) {
    if (!panelSlotSelected || !item) return;
    ShowItemDetail(*item, Upper(item->slotName) + " (EQUIPED)");
    ThisPanelSlot_Selected& detail = *panelSlotSelected;
    detail.ButtonsSwap(true);
    if (detail.buttonSellEquiped)
        detail.sellEquiped = detail.buttonSellEquiped->onClick.Subscribe([this] {
            if (Answerable()) ItemSellEquiped();
        });
    if (detail.buttonUnequip)
        detail.unequip = detail.buttonUnequip->onClick.Subscribe([this, item] {
            if (!Answerable()) return;
            ItemWearUndo(item);
            PlaySound(ManagerSounds::Sound::CLOTHES);
        });
    const int tab = static_cast<int>(item->slotType);
    SetInteractable(detail.buttonUnequip.Get(),
                    tab >= 0 && tab < TABS_COUNT && panelCellItems[tab] && panelCellItems[tab]->GetFreeCell());
}

void ThisPanelItems::ShowPanelSlotEmpty(ThisPanelItem_Empty& slot) {
    ShowDetail(panelSlotEmpty.Get());
    SetSelectedSlot(&slot.gameObject());
}

void ThisPanelItems::ShowPanelSlotLocked(ThisPanelItem_Locekd& cell) {
    if (!panelSlotLocked) return;
    ThisPanelSlot_Locked& detail = *panelSlotLocked;
    ShowDetail(&detail.gameObject());
    if (detail.valuePrice) detail.valuePrice->SetText(std::to_string(cell.priceValue));
    if (detail.backgroundLocked && cell.imageBackground) detail.backgroundLocked->sprite = cell.imageBackground->sprite;
    const auto type = static_cast<std::size_t>(cell.priceType);
    if (detail.priceType && type < spritesPriceTypes.size()) detail.priceType->sprite = spritesPriceTypes[type];
    SetSlotAvaliableForBuy(cell);
    SetSelectedSlot(&cell.gameObject());
}

void ThisPanelItems::UnselectSelectedSlot() {
    // The page stays: the loot tab unselects as it opens.
    ShowDetail(panelSlotEmpty.Get(), false);
    SetSelectedSlot(nullptr);
}

void ThisPanelItems::SetUpPanelSlotEmptyOrEquipedItem() {
    UnselectSelectedSlot();
    ThisHuman* hobo = SelectedHuman();
    if (!hobo) return;
    const auto& worn = hobo->itemsWear()[static_cast<std::size_t>(selectedTabIndex)];
    if (worn && worn->dataInited) ShowPanelSlotSelectedItemEquiped(worn);
}

// ---- Adding and sorting -------------------------------------------------------------------------

bool ThisPanelItems::TryAddItem(std::shared_ptr<DataItem> item, bool newItem, GameObject* fromPlace) {
    if (!item) return false;
    const int tab = static_cast<int>(item->slotType);
    if (tab < 0 || tab >= TABS_COUNT || !panelCellItems[tab]) return false;
    GameObject* target = panelCellItems[tab]->GetFreeCell();
    if (!target) {
        if (fromPlace) AnimationAddItemFail(tab);
        return false;
    }
    const std::shared_ptr<DataItem> flying = item;
    AddSelectedSlot(*target, std::move(item));
    if (fromPlace) {
        TabShowWithLoot(tab);
        // Only the picture flies: the cell holds the item already, so a save meanwhile keeps it and
        // a second item finds the next cell.
        if (!templateFly.empty() && canvasUI) {
            GameObject& icon = platform::World::Get().Instantiate(templateFly, &canvasUI->transform());
            if (auto* ui = icon.GetComponent<ThisItemUI>()) ui->SetItemUI(*flying, *fromPlace);
            platform::Ref<GameObject> iconRef = &icon;
            // From the loot page the grid is hidden: the picture flies to its tab's header instead.
            const GameObject* landing = target->IsActiveInHierarchy() || !tabTop[tab] ? target : &tabTop[tab]->gameObject();
            platform::TransformTweens::Move(icon.transform(), landing->transform().GetPosition(), FLY_TIME)
                .SetEase(platform::Ease::InOutCubic)
                .SetTarget(icon)
                .OnKill([iconRef] {
                    if (iconRef) platform::World::Get().Destroy(iconRef.Get());
                });
        }
    }
    if (newItem) ItemAdded.Invoke();
    return true;
}

void ThisPanelItems::AnimationAddItemFail(int tab) {
    TabShowWithLoot(tab);
    for (ThisPanelItem_Locekd* lock : panelCellItems[tab]->GetLockedCells()) {
        if (!lock->imageLock) continue;
        platform::Transform& icon = lock->imageLock->transform();
        platform::Tweens::Kill(icon.gameObject(), true);
        platform::TransformTweens::ShakeRotation(icon, 1, 90, 5, 90, true).SetEase(platform::Ease::OutCubic);
    }
}

int ThisPanelItems::GetHighestItemRarity(int indexTab) const {
    if (indexTab < 0 || indexTab >= TABS_COUNT || !panelCellItems[indexTab]) return 0;
    int highest = 0;
    for (const auto& cell : panelCellItems[indexTab]->cells)
        if (auto* item = ThisPanelItems_Cells::Content<ThisPanelItem_Selected>(cell.Get()))
            highest = std::max(highest, static_cast<int>(item->slotRarity));
    return highest;
}

void ThisPanelItems::SortAllCellsInItemsTab(int tab) {
    if (tab < 0 || tab >= TABS_COUNT || !panelCellItems[tab]) return;
    const auto& cells = panelCellItems[tab]->cells;
    std::vector<platform::Transform*> items, empties, locked;
    for (const auto& cell : cells) {
        if (!cell || cell->transform().ChildCount() == 0) continue;
        platform::Transform* child = cell->transform().GetChild(0);
        if (child->gameObject().GetComponent<ThisPanelItem_Selected>()) items.push_back(child);
        else if (child->gameObject().GetComponent<ThisPanelItem_Empty>()) empties.push_back(child);
        else locked.push_back(child);
    }
    // Cans before tokens, then by price; grid order on ties.
    std::ranges::stable_sort(locked, [](platform::Transform* a, platform::Transform* b) {
        const auto* la = a->gameObject().GetComponent<ThisPanelItem_Locekd>();
        const auto* lb = b->gameObject().GetComponent<ThisPanelItem_Locekd>();
        if (!la || !lb) return false;
        if (la->priceType != lb->priceType) return la->priceType < lb->priceType;
        return la->priceValue < lb->priceValue;
    });
    std::vector<platform::Transform*> order = items;
    order.insert(order.end(), empties.begin(), empties.end());
    order.insert(order.end(), locked.begin(), locked.end());
    for (std::size_t i = 0; i < order.size() && i < cells.size(); ++i) {
        if (!cells[i]) continue;
        order[i]->SetParent(&cells[i]->transform(), false);
        order[i]->localPosition = {};
    }
}

// ---- Selling, wearing ---------------------------------------------------------------------------

void ThisPanelItems::ItemSell(ThisPanelItem_Selected& slot) {
    GameObject* cell = CellOf(slot);
    if (!cell || !slot.dataItem) return;
    const int price = slot.dataItem->slotPrice;
    const platform::Vector3 from = slot.transform().GetPosition();
    AddEmptySlot(*cell);
    // Credited at once; only the cans' picture flies.
    if (ManagerResource* resource = Static_Managers::ManagerResource())
        resource->CollectCansUIFromCanvas(from, price, SELL_FLIGHT);
    SortAllCellsInItemsTab(selectedTabIndex);
    SetUpPanelSlotEmptyOrEquipedItem();
}

void ThisPanelItems::ItemWear(ThisPanelItem_Selected& slot) {
    ThisHuman* hobo = SelectedHuman();
    GameObject* cell = CellOf(slot);
    if (!hobo || !cell || !slot.dataItem) return;
    const auto type = static_cast<My_Enums::ItemType>(selectedTabIndex);
    const std::shared_ptr<DataItem> previous = hobo->itemsWear()[static_cast<std::size_t>(selectedTabIndex)];
    hobo->ItemWear(type, slot.dataItem);
    // A swap: the worn item takes the new one's cell.
    if (previous && previous->dataInited) AddSelectedSlot(*cell, previous);
    else AddEmptySlot(*cell);
    SetUpPanelSlotEmptyOrEquipedItem();
    SortAllCellsInItemsTab(selectedTabIndex);
    ClothChangedUpdateHuman(*hobo);
    ItemEquipped.Invoke();
}

void ThisPanelItems::ItemWearUndo(const std::shared_ptr<DataItem>& item) {
    ThisHuman* hobo = SelectedHuman();
    if (!hobo || !item) return;
    // Only the item he still wears comes off.
    if (hobo->itemsWear()[static_cast<std::size_t>(selectedTabIndex)] != item) return;
    if (!TryAddItem(item, false, nullptr)) return;
    SortAllCellsInItemsTab(selectedTabIndex);
    UnselectSelectedSlot();
    hobo->ItemWearUndo(static_cast<My_Enums::ItemType>(selectedTabIndex));
    ClothChangedUpdateHuman(*hobo);
}

void ThisPanelItems::ItemSellEquiped() {
    ThisHuman* hobo = SelectedHuman();
    if (!hobo) return;
    const auto worn = hobo->itemsWear()[static_cast<std::size_t>(selectedTabIndex)];
    if (!worn || !worn->dataInited) return;
    hobo->ItemWearUndo(static_cast<My_Enums::ItemType>(selectedTabIndex));
    ClothChangedUpdateHuman(*hobo);
    const platform::Vector3 from = panelSlotSelected && panelSlotSelected->imageItem
                                       ? panelSlotSelected->imageItem->transform().GetPosition()
                                       : transform().GetPosition();
    UnselectSelectedSlot();
    if (ManagerResource* resource = Static_Managers::ManagerResource())
        resource->CollectCansUIFromCanvas(from, worn->slotPrice, SELL_FLIGHT);
}

void ThisPanelItems::ClothChangedUpdateHuman(ThisHuman& hobo) {
    if (selectedHumanPanel) {
        selectedHumanPanel->SetSlotsAll();
        selectedHumanPanel->UpdateStatsAll(hobo);
    }
    hobo.HumanSelect();
}

// ---- Locked cells -------------------------------------------------------------------------------

void ThisPanelItems::SetSlotAvaliableForBuy(ThisPanelItem_Locekd& cell) {
    if (!panelSlotLocked) return;
    ThisPanelSlot_Locked& detail = *panelSlotLocked;
    detail.unlock = {};
    detail.add = {};
    SetShown(detail.buttonUnlock.Get(), false);
    if (detail.buttonAdd) detail.buttonAdd->gameObject().SetActive(false);
    platform::Ref<ThisPanelItem_Locekd> target = &cell;
    if (cell.priceType == Money::Prices::cans) {
        SetShown(detail.buttonUnlock.Get(), true);
        ManagerIncome* income = Static_Managers::ManagerIncome();
        const bool affordable = income && income->currentCans >= cell.priceValue;
        SetInteractable(detail.buttonUnlock.Get(), affordable);
        if (detail.buttonUnlock)
            detail.unlock = detail.buttonUnlock->onClick.Subscribe([this, target] {
                if (Answerable() && target) BuySlotByCans(*target);
            });
        return;
    }
    if (!detail.buttonAdd) return;
    detail.buttonAdd->gameObject().SetActive(true);
    SetUpTokensButtonUsage(cell);
    if (detail.buttonAdd->button) {
        detail.buttonAdd->button->SetInteractable(true);
        detail.add = detail.buttonAdd->button->onClick.Subscribe([this, target] {
            if (!Answerable() || !target) return;
            ManagerTokens* tokens = ManagerTokens::GetInstance();
            if (!tokens) return;
            tokens->PayFor("BuySlot", &target->gameObject(), [self = platform::Ref<ThisPanelItems>(this), target] {
                if (self && target) self->BuyItemSlotApply(*target);
            });
        });
    }
    ManagerIncome* income = Static_Managers::ManagerIncome();
    if (!income || income->currentTokens() <= 0) detail.buttonAdd->CheckAvailabilityAdd("");
}

void ThisPanelItems::SetUpTokensButtonUsage(ThisPanelItem_Locekd& cell) {
    if (!panelSlotLocked || !panelSlotLocked->buttonAdd) return;
    ManagerIncome* income = Static_Managers::ManagerIncome();
    const int k = income && income->currentTokens() >= 1 ? 1 : 0;
    panelSlotLocked->buttonAdd->SetButtonText("UNLOCK  " + std::to_string(cell.adsVatched) + "/" +
                                              std::to_string(cell.priceValue) + " <sprite=" + std::to_string(k) + ">");
}

void ThisPanelItems::BuySlotByCans(ThisPanelItem_Locekd& cell) {
    if (cell.priceType != Money::Prices::cans) return;
    ManagerResource* resource = Static_Managers::ManagerResource();
    // Checked again as it pays: the cans may have gone since the button was set.
    if (!resource || !resource->Pay("can", static_cast<float>(cell.priceValue), "item_slot")) {
        SetSlotAvaliableForBuy(cell);
        return;
    }
    UnlockSlot(cell);
}

void ThisPanelItems::BuyItemSlotApply(ThisPanelItem_Locekd& cell) {
    cell.adsVatched = std::min(cell.adsVatched + 1, cell.priceValue);
    if (cell.adsVatched >= cell.priceValue) {
        UnlockSlot(cell);
        return;
    }
    SetSlotAvaliableForBuy(cell);
}

void ThisPanelItems::UnlockSlot(ThisPanelItem_Locekd& cell) {
    GameObject* holder = CellOf(cell);
    if (!holder) return;
    AddEmptySlot(*holder);
    SortAllCellsInItemsTab(selectedTabIndex);
    UnselectSelectedSlot();
}

// ---- Save ---------------------------------------------------------------------------------------

DataItems ThisPanelItems::ItemsData() const {
    DataItems data;
    data.tabsWithSelectedSlots.resize(TABS_COUNT);
    data.tabsWithLockedSlots.resize(TABS_COUNT);
    data.tabsWithEmptySlots.assign(TABS_COUNT, 0);
    for (int t = 0; t < TABS_COUNT; ++t) {
        if (!panelCellItems[t]) continue;
        for (const auto& cell : panelCellItems[t]->cells) {
            if (auto* item = ThisPanelItems_Cells::Content<ThisPanelItem_Selected>(cell.Get()))
                data.tabsWithSelectedSlots[t].push_back(item->dataItem);
            else if (ThisPanelItems_Cells::Content<ThisPanelItem_Empty>(cell.Get()))
                ++data.tabsWithEmptySlots[t];
            else if (auto* lock = ThisPanelItems_Cells::Content<ThisPanelItem_Locekd>(cell.Get()))
                data.tabsWithLockedSlots[t].push_back(lock->dataLocked());
        }
    }
    return data;
}

namespace {
// Why a saved layout cannot be rebuilt, or empty when it can; items are mended on the way.
std::string LayoutProblem(DataItems& data, const FactoryItems* factory) {
    constexpr int tabs = ThisPanelItems::TABS_COUNT;
    if (data.tabsWithSelectedSlots.size() != tabs || data.tabsWithLockedSlots.size() != tabs ||
        data.tabsWithEmptySlots.size() != tabs)
        return "it does not have three tabs";
    for (int t = 0; t < tabs; ++t) {
        const std::string tab = "tab " + std::to_string(t);
        const auto& items = data.tabsWithSelectedSlots[t];
        const auto& locked = data.tabsWithLockedSlots[t];
        const int empty = data.tabsWithEmptySlots[t];
        if (empty < 0 || items.size() > ThisPanelItems::ITEMS_COUNT || locked.size() > ThisPanelItems::ITEMS_COUNT ||
            static_cast<long>(items.size()) + static_cast<long>(locked.size()) + empty != ThisPanelItems::ITEMS_COUNT)
            return tab + " does not make " + std::to_string(ThisPanelItems::ITEMS_COUNT) + " cells";
        for (const auto& item : items) {
            if (!item || !item->dataInited || static_cast<int>(item->slotType) != t) return tab + " holds an item of another tab or none";
            if (factory) {
                if (const std::string problem = factory->MendItem(*item); !problem.empty()) return tab + ": " + problem;
            }
        }
        for (const DataLocked& lock : locked) {
            const int type = static_cast<int>(lock.priceType);
            if (type != static_cast<int>(Money::Prices::cans) && type != static_cast<int>(Money::Prices::tokens))
                return tab + " has a locked cell of price type " + std::to_string(type);
            if (lock.priceValue < 1) return tab + " has a locked cell of price " + std::to_string(lock.priceValue);
        }
    }
    return {};
}
}  // namespace

void ThisPanelItems::RebuildItemsPanel(const DataItems& itemsData) {
    DataItems data = itemsData;
    if (const std::string problem = LayoutProblem(data, factoryItems.Get()); !problem.empty()) {
        platform::Log::Error("The saved inventory is not used (" + problem + "); it starts as in a new game.");
        ClearAllCells();
        Init();
        for (int t = 0; t < TABS_COUNT; ++t) SortAllCellsInItemsTab(t);
        return;
    }
    ClearAllCells();
    for (int t = 0; t < TABS_COUNT; ++t) {
        if (!panelCellItems[t]) continue;
        const auto& cells = panelCellItems[t]->cells;
        std::size_t next = 0;
        for (const auto& item : data.tabsWithSelectedSlots[t])
            if (next < cells.size() && cells[next]) AddSelectedSlot(*cells[next++], item);
        for (int i = 0; i < data.tabsWithEmptySlots[t]; ++i)
            if (next < cells.size() && cells[next]) AddEmptySlot(*cells[next++]);
        for (DataLocked lock : data.tabsWithLockedSlots[t]) {
            lock.adsVatched = std::clamp(lock.adsVatched, 0, lock.priceValue - 1);
            if (next < cells.size() && cells[next]) AddLockedSlot(*cells[next++], lock);
        }
        SortAllCellsInItemsTab(t);
    }
}
