/*
 * Runs the inventory panel: it draws the inventory's tabs into grids, shows the detail of a chosen
 * cell and carries out selling, wearing and unlocking. Init must come first, as it subscribes the
 * drawing to the inventory's changes. Taps on a cell choose a detail, the detail's buttons change
 * the inventory or the hobo, and the grids follow through DrawCells. selectedHumanPanel is the
 * shared switch: HumanShowItem sets it, PanelCloseAction clears it, and while it is null there is
 * no hobo to dress.
 */
#include "hobos/ThisPanelItems.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "framework/camera/ManagerCamera.h"
#include "framework/registries/Static_Managers.h"
#include "framework/audio/ManagerSounds.h"
#include "framework/registries/Static_Panels.h"
#include "framework/widgets/ThisButtonAdd.h"
#include "framework/widgets/ThisTabItem.h"
#include "framework/widgets/UIAppearEffectBase.h"
#include "hobos/ThisHuman.h"
#include "hobos/ThisPanelHoboStats.h"
#include "hobos/ThisPanelItemCells.h"
#include "hobos/ThisPanelItemsDetails.h"
#include "hobos/ThisPanel_ScrollItems.h"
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
constexpr int TABS_COUNT = Inventory::TABS_COUNT;
// The position is the tab index, which is also cast to and from My_Enums::ItemType below, so the
// order has to follow that enum.
constexpr std::array<const char*, TABS_COUNT> TAB_NAMES{"HATS", "JACKETS", "TROUSERS"};

void PlaySound(ManagerSounds::Sound sound) {
    if (ManagerSounds* sounds = Static_Managers::ManagerSounds()) sounds->PlaySound(sound);
}

void SetInteractable(platform::ui::Button* button, bool value) {
    if (button) button->SetInteractable(value);
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(platform::ui::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// The id of the inventory cell a grid cell's drawing shows; 0 for none.
int DrawnId(const GameObject& content) {
    if (const auto* item = content.GetComponent<ThisPanelItem_Selected>()) return item->cellId;
    if (const auto* empty = content.GetComponent<ThisPanelItem_Empty>()) return empty->cellId;
    if (const auto* lock = content.GetComponent<ThisPanelItem_Locekd>()) return lock->cellId;
    return 0;
}
}  // namespace

// ---- Drawing the inventory --------------------------------------------------------------------

void ThisPanelItems::Init() {
    if (!inventory) throw std::runtime_error("The items panel has no inventory.");
    // The subscription reports later changes; the direct DrawCells after it draws what the
    // inventory holds already.
    inventoryChanged = inventory->Changed.Subscribe([this] { DrawCells(); });
    DrawCells();
    if (panelScroolItems) panelScroolItems->Init();
    _managerCamera = Static_Managers::ManagerCamera();
}

void ThisPanelItems::DrawCells() {
    for (int t = 0; t < TABS_COUNT; ++t) DrawTab(t);
}

// Matches drawings to inventory cells by id, not by place. If id 7 was drawn in the first grid
// cell and the model now has it third, its drawing moves to the third cell with its tap action and
// selection intact. New ids get a new drawing, and what is left over is destroyed.
void ThisPanelItems::DrawTab(int tab) {
    if (!panelCellItems[tab] || !inventory) return;
    const auto& cells = panelCellItems[tab]->cells;
    const Inventory::Tab& model = inventory->Cells(tab);
    // Collected from all grid cells before anything moves, because a drawing may be needed in a
    // different cell from the one it is in.
    std::map<int, platform::Transform*> drawn;
    for (const auto& cell : cells)
        if (cell)
            for (platform::Transform* child : cell->transform().Children()) drawn[DrawnId(child->gameObject())] = child;
    // One entry per grid cell, null where nothing is to remain. Grid cells beyond the model's size
    // stay null and are therefore emptied by the last loop.
    std::vector<platform::Transform*> kept(cells.size(), nullptr);
    for (std::size_t i = 0; i < cells.size() && i < model.size(); ++i) {
        if (!cells[i]) continue;
        platform::Transform& cell = cells[i]->transform();
        const auto it = drawn.find(model[i].id);
        // A known id is taken to mean the same content: an item or a free cell found here is not
        // filled again. Content that changes under an unchanged id would go on showing the old
        // picture.
        if (it == drawn.end()) {
            kept[i] = &MakeContent(cell, model[i]);
            continue;
        }
        platform::Transform* child = kept[i] = it->second;
        if (child->GetParent() != &cell) {
            child->SetParent(&cell, false);
            // The local offset is cleared so that the drawing sits at its new cell's origin,
            // wherever it was in the old one.
            child->localPosition = {};
        }
        // A lock keeps its drawing while payments are made towards it.
        if (auto* lock = child->gameObject().GetComponent<ThisPanelItem_Locekd>())
            lock->SetUpSlot(model[i].lock, spritesBackroundLocked);
    }
    // What no cell shows any more leaves at once, so that each grid cell's first child is its drawing.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        // A copy, because DestroyNow takes children off this very cell during the loop.
        const std::vector<platform::Transform*> children = cells[i]->transform().Children();
        for (platform::Transform* child : children)
            if (child != kept[i]) {
                // The selection is dropped along with its drawing, so that SetSelectedSlot does
                // not later rescale an object on its way out.
                if (_selectedSlot.Get() == &child->gameObject()) _selectedSlot = nullptr;
                DestroyNow(*child);
            }
    }
}

// Makes the drawing of one inventory cell under its grid cell and wires its tap. The handlers can
// hold a plain pointer to the component because the subscription is that component's own member
// and ends with it. An object made without the expected component is still returned, but then has
// no id or tap.
platform::Transform& ThisPanelItems::MakeContent(platform::Transform& cell, const Inventory::Cell& content) {
    platform::World& world = platform::World::Get();
    switch (content.kind) {
        case Inventory::Kind::empty: {
            GameObject& made = world.Instantiate(templateEmpty, &cell);
            if (auto* empty = made.GetComponent<ThisPanelItem_Empty>()) {
                empty->cellId = content.id;
                if (empty->button)
                    empty->tapAction = empty->button->onClick.Subscribe([this, empty] {
                        if (Answerable()) ShowPanelSlotEmpty(*empty);
                    });
            }
            return made.transform();
        }
        case Inventory::Kind::item: {
            GameObject& made = world.Instantiate(templateItem, &cell);
            if (auto* slot = made.GetComponent<ThisPanelItem_Selected>()) {
                slot->cellId = content.id;
                slot->SetUpItem(content.item);
                if (slot->button)
                    slot->tapAction = slot->button->onClick.Subscribe([this, slot] {
                        if (Answerable()) ShowPanelSlotSelected(*slot);
                    });
            }
            return made.transform();
        }
        // Locked leaves the switch for the code below it, which also gives the function a result
        // on each path.
        case Inventory::Kind::locked:
            break;
    }
    GameObject& made = world.Instantiate(templateLocked, &cell);
    if (auto* lock = made.GetComponent<ThisPanelItem_Locekd>()) {
        lock->cellId = content.id;
        lock->SetUpSlot(content.lock, spritesBackroundLocked);
        if (lock->button)
            lock->tapAction = lock->button->onClick.Subscribe([this, lock] {
                if (Answerable()) ShowPanelSlotLocked(*lock);
            });
    }
    return made.transform();
}

// Null means that the panel was opened without a hobo card, or that the card has no hobo; callers
// take it as nobody to dress.
ThisHuman* ThisPanelItems::SelectedHuman() const {
    if (!selectedHumanPanel || !selectedHumanPanel->human) return nullptr;
    return selectedHumanPanel->human->GetComponent<ThisHuman>();
}

// ---- Opening and closing ----------------------------------------------------------------------

void ThisPanelItems::PanelOpen() {
    // An open panel without a hobo stays as it is. One that is closing, or that now has a hobo's
    // card, goes through the steps below.
    if (IsShown() && !IsClosing() && !selectedHumanPanel) return;
    // Opened by itself, the panel closes the hobo card, the school and the room and starts at the
    // first tab. Opened from a card, it must leave that card alone, since the clothes go there,
    // and HumanShowItem picks the tab.
    if (!selectedHumanPanel) {
        if (ThisPanelHoboStats* card = Static_Panels::s_hoboCard.Get(); card && card->gameObject().IsActiveSelf())
            card->ButtonClosePanel();
        if (ThisPanelSchool* school = Static_Panels::s_panelSchool.Get()) school->PanelClose();
        if (ThisPanelRoom* room = Static_Panels::s_panelRoom.Get()) room->PanelClose();
        TabShow(0);
    }
    if (!_managerCamera) _managerCamera = Static_Managers::ManagerCamera();
    // The lock is held in this panel's name; PanelCloseAction has to remove it with the same type
    // and owner.
    if (_managerCamera) _managerCamera->locker.AddLock(CameraLocker::LockType::POPUP, this);
    gameObject().SetActive(true);
}

// The card is stored first because PanelOpen branches on it. TabShow follows, as it looks up what
// this hobo wears on the tab.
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
    // The effect finishes later, when the panel may be gone; the reference turns the callback into
    // nothing in that case.
    closer.Close(*m_dissapearEffect, [self = platform::Ref<ThisPanelItems>(this)] {
        if (self) self->PanelCloseAction();
    });
}

void ThisPanelItems::PanelCloseAction() {
    if (_managerCamera) {
        _managerCamera->SwallowTouch();
        _managerCamera->locker.RemoveLock(CameraLocker::LockType::POPUP, this);
    }
    // Cleared on closing, so that the next plain opening does not go on dressing the last hobo.
    selectedHumanPanel = nullptr;
    gameObject().SetActive(false);
}

// ---- Tabs ---------------------------------------------------------------------------------------

void ThisPanelItems::TabShow(int tabIndex) {
    // Checked before anything is touched: a bad index throws and leaves the shown tab as it was.
    if (tabIndex < 0 || tabIndex >= TABS_COUNT)
        throw std::out_of_range("Tab show of index: " + std::to_string(tabIndex) + "out of range.");
    if (tabName) tabName->SetText(TAB_NAMES[static_cast<std::size_t>(tabIndex)]);
    PanelItemsShow(tabIndex);
    TabSelect(tabIndex);
    HeaderOrder(tabIndex);
    // Must be set before the detail is chosen, which reads it to find the worn item of this tab.
    selectedTabIndex = tabIndex;
    SetUpPanelSlotEmptyOrEquipedItem();
    // Needed for the case with nothing worn, where the empty detail leaves the loot page open.
    Tab_Loot_Hide();
    PlaySound(ManagerSounds::Sound::OPEN);
}

// Switches the grid behind an open loot page. Unlike TabShow it keeps the page, the selection and
// the detail, so an arriving item does not pull the player out of the loot list.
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
    // The fixed places count on two other headers having taken 0 and 1. For tab 1, header 2 gets
    // 0, header 0 gets 1, the body 2 and header 1 gets 3.
    if (containerPanelMain) containerPanelMain->transform().SetSiblingIndex(2);
    if (tabTop[tab]) tabTop[tab]->transform().SetSiblingIndex(3);
}

void ThisPanelItems::PanelItemsShow(int tabIndex) {
    for (int t = 0; t < TABS_COUNT; ++t)
        if (panelCellItems[t]) panelCellItems[t]->gameObject().SetActive(t == tabIndex);
}

void ThisPanelItems::TabSelect(int indexTab) {
    // Colour parts run from 0 to 1, so 150 becomes about 0.59. The icon's grey uses that value for
    // its alpha as well and is partly see-through, while the tab behind it stays opaque.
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
    if (inventory) inventory->loot.Unmark();
    // The loot header moves to the later place and the main panel to the earlier one;
    // Tab_Loot_Hide sets the opposite order.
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
    // The old cell is reset before the new one grows, so choosing the same cell twice leaves it
    // enlarged.
    if (GameObject* old = _selectedSlot.Get()) old->transform().localScale = {1, 1, 1};
    _selectedSlot = cell;
    if (cell) cell->transform().localScale = {SELECTED_SCALE, SELECTED_SCALE, SELECTED_SCALE};
}

// Shows the one detail panel passed in and hides the others; null hides all three. With gridPage
// set it also leaves the loot page, because the details of grid cells belong beside the grid.
void ThisPanelItems::ShowDetail(GameObject* detail, bool gridPage) {
    SetShown(panelSlotSelected ? &panelSlotSelected->gameObject() : nullptr, detail && panelSlotSelected &&
                                                                                 detail == &panelSlotSelected->gameObject());
    SetShown(panelSlotLocked ? &panelSlotLocked->gameObject() : nullptr,
             detail && panelSlotLocked && detail == &panelSlotLocked->gameObject());
    SetShown(panelSlotEmpty.Get(), detail && detail == panelSlotEmpty.Get());
    if (gridPage) Tab_Loot_Hide();
}

// Fills the detail shared by items in cells and worn items. It uses panelSlotSelected unchecked,
// so callers have to test it first.
void ThisPanelItems::ShowItemDetail(const DataItem& item, const std::string& name) {
    ThisPanelSlot_Selected& detail = *panelSlotSelected;
    ShowDetail(&detail.gameObject());
    if (detail.textName) detail.textName->SetText(name);
    ThisPanelItem_Selected::ShowItem(item, detail.imageItem.Get(), detail.imageBack.Get());
    for (int s = 0; s < STATS_COUNT; ++s) {
        const auto it = item.slotStats.find(static_cast<People::Stats>(s));
        // A stat missing from the map counts as 0, which also wipes the points of the item shown
        // before.
        const int points = it != item.slotStats.end() ? it->second : 0;
        if (detail.sliderStat[s]) detail.sliderStat[s]->SetValueWithoutNotify(static_cast<float>(points));
        if (detail.textStat[s]) detail.textStat[s]->SetText(std::to_string(points) + "/10");
    }
    // Callers wire their buttons after this call; done the other way round, their new actions
    // would be removed here.
    detail.ButtonsRemoveAllListenersl();
}

namespace {
std::string Upper(std::string text) {
    // The unsigned type matters: std::toupper is undefined for negative values, which a plain char
    // can hold for bytes above 127.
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
    // The detail's buttons can outlive the cell's drawing, which goes when the inventory is
    // redrawn. The reference then tests false and the tap does nothing.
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
    // Wearing needs a hobo, so without one the button is disabled; selling stays possible.
    SetInteractable(detail.buttonEquip.Get(), SelectedHuman() != nullptr);
}

// A worn item lies in no grid cell, so its buttons work on the item or on the current tab instead
// of a cell. The unequip action keeps its own share of the item.
void ThisPanelItems::ShowPanelSlotSelectedItemEquiped(const std::shared_ptr<DataItem>& item) {
    if (!panelSlotSelected || !item) return;
    ShowItemDetail(*item, Upper(item->Name()) + " (EQUIPED)");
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
    // Taking off puts the item back into its type's tab and so needs a free cell there. This is
    // judged as the detail opens; ItemWearUndo may still be refused later.
    const int tab = static_cast<int>(item->slotType);
    SetInteractable(detail.buttonUnequip.Get(), inventory && inventory->HasFreeCell(tab));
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
    // The price type is the index of its icon, and a type without an icon leaves the previous one
    // in place.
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

// Picks the detail after a tab change, a sale or dressing: the item worn on the current tab if
// there is a hobo with one, otherwise the empty detail. A worn item that was not generated counts
// as none.
void ThisPanelItems::SetUpPanelSlotEmptyOrEquipedItem() {
    UnselectSelectedSlot();
    ThisHuman* hobo = SelectedHuman();
    if (!hobo) return;
    const auto& worn = hobo->itemsWear()[static_cast<std::size_t>(selectedTabIndex)];
    if (worn && worn->dataInited) ShowPanelSlotSelectedItemEquiped(worn);
}

// ---- Arrivals ----------------------------------------------------------------------------------

void ThisPanelItems::ShowItemArrival(const std::shared_ptr<DataItem>& item, const GameObject& fromPlace) {
    // A missing item becomes tab -1, which the range check below turns away before the item is
    // used.
    const int tab = item ? static_cast<int>(item->slotType) : -1;
    if (tab < 0 || tab >= TABS_COUNT || !panelCellItems[tab]) return;
    TabShowWithLoot(tab);
    GameObject* target = nullptr;
    // Compared by pointer, so two items with equal values are told apart. The item must be in the
    // inventory and drawn before this call; if it is not found, the tab has changed but nothing
    // flies.
    for (const auto& cell : panelCellItems[tab]->cells)
        if (auto* shown = ThisPanelItems_Cells::Content<ThisPanelItem_Selected>(cell.Get()); shown && shown->dataItem == item)
            target = cell.Get();
    if (!target || templateFly.empty() || !canvasUI) return;
    // Only the picture flies: the cell holds the item already, so a save meanwhile keeps it and
    // a second item finds the next cell.
    GameObject& icon = platform::World::Get().Instantiate(templateFly, &canvasUI->transform());
    if (auto* ui = icon.GetComponent<ThisItemUI>()) ui->SetItemUI(*item, fromPlace);
    // The icon may be destroyed before its flight ends, and the end handler then has nothing left
    // to remove.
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

// Answers an item that found no room by shaking the locks on its tab. A tab without locked cells
// is merely shown.
void ThisPanelItems::AnimationAddItemFail(int tab) {
    if (tab < 0 || tab >= TABS_COUNT || !panelCellItems[tab]) return;
    TabShowWithLoot(tab);
    for (ThisPanelItem_Locekd* lock : panelCellItems[tab]->GetLockedCells()) {
        if (!lock->imageLock) continue;
        platform::Transform& icon = lock->imageLock->transform();
        // A shake still running on this lock is ended first, so that two do not turn the same icon
        // at once.
        platform::Tweens::Kill(icon.gameObject(), true);
        platform::TransformTweens::ShakeRotation(icon, 1, 90, 5, 90, true).SetEase(platform::Ease::OutCubic);
    }
}

// ---- Selling, wearing ---------------------------------------------------------------------------

void ThisPanelItems::ItemSell(ThisPanelItem_Selected& slot) {
    if (!inventory) return;
    // Read before the sale, because the redraw it causes removes this drawing; slot must not be
    // used after ItemSell.
    const platform::Vector3 from = slot.transform().GetPosition();
    const std::shared_ptr<DataItem> item = slot.dataItem;  // the cell's drawing goes with the sale
    const std::optional<int> price = inventory->ItemSell(item);
    // No price means the inventory did not sell the item: nothing is credited and the detail
    // stays.
    if (!price) return;
    // Credited at once; only the cans' picture flies.
    if (ManagerResource* resource = Static_Managers::ManagerResource())
        resource->CollectCansUIFromCanvas(from, *price, SELL_FLIGHT);
    SetUpPanelSlotEmptyOrEquipedItem();
}

// The inventory makes the exchange. If it agrees, the detail turns to the item now worn, and the
// card and the hobo are refreshed; if it refuses, nothing on the panel changes.
void ThisPanelItems::ItemWear(ThisPanelItem_Selected& slot) {
    ThisHuman* hobo = SelectedHuman();
    const std::shared_ptr<DataItem> item = slot.dataItem;  // the cell's drawing goes as he puts it on
    if (!hobo || !inventory || !inventory->ItemWear(*hobo, item)) return;
    SetUpPanelSlotEmptyOrEquipedItem();
    ClothChangedUpdateHuman(*hobo);
}

void ThisPanelItems::ItemWearUndo(const std::shared_ptr<DataItem>& item) {
    ThisHuman* hobo = SelectedHuman();
    if (!hobo || !inventory || !inventory->ItemWearUndo(*hobo, item)) return;
    // The tab's slot is bare now, so the empty detail is shown directly.
    UnselectSelectedSlot();
    ClothChangedUpdateHuman(*hobo);
}

// Sells straight off the hobo without passing through the inventory, so it works with no free
// cell, unlike taking the item off.
void ThisPanelItems::ItemSellEquiped() {
    ThisHuman* hobo = SelectedHuman();
    if (!hobo) return;
    // Held by value, since the hobo lets go of the item two steps later and its price is still
    // needed at the end.
    const auto worn = hobo->itemsWear()[static_cast<std::size_t>(selectedTabIndex)];
    if (!worn || !worn->dataInited) return;
    hobo->ItemWearUndo(static_cast<My_Enums::ItemType>(selectedTabIndex));
    ClothChangedUpdateHuman(*hobo);
    // The cans start from the detail's picture, or from the panel itself when there is none.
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
    // Both actions and both buttons are cleared before either is set, so a button left from
    // another lock cannot pay for that one.
    detail.unlock = {};
    detail.add = {};
    SetShown(detail.buttonUnlock.Get(), false);
    if (detail.buttonAdd) detail.buttonAdd->gameObject().SetActive(false);
    platform::Ref<ThisPanelItem_Locekd> target = &cell;
    if (cell.priceType == Money::Prices::cans) {
        SetShown(detail.buttonUnlock.Get(), true);
        ManagerIncome* income = Static_Managers::ManagerIncome();
        // The full price is enough: at a price of 300, 299 cans disable the button and 300 enable
        // it.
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
            ManagerTokens* tokens = Static_Managers::ManagerTokens();
            if (!tokens) return;
            // The payment may be confirmed after the panel or the cell is gone, so the callback
            // holds references to both and checks them.
            tokens->PayFor("BuySlot", &target->gameObject(), [self = platform::Ref<ThisPanelItems>(this), target] {
                if (self && target) self->BuyItemSlotApply(*target);
            });
        });
    }
    ManagerIncome* income = Static_Managers::ManagerIncome();
    // With a token in hand the button stays enabled as set above; otherwise the button's own
    // availability check has the last word.
    if (!income || income->currentTokens() <= 0) detail.buttonAdd->CheckAvailabilityAdd("");
}

void ThisPanelItems::SetUpTokensButtonUsage(ThisPanelItem_Locekd& cell) {
    if (!panelSlotLocked || !panelSlotLocked->buttonAdd) return;
    ManagerIncome* income = Static_Managers::ManagerIncome();
    // Chooses the icon in the label: 1 with at least one token, else 0. One payment of three made
    // and no tokens gives UNLOCK  1/3 followed by sprite 0.
    const int k = income && income->currentTokens() >= 1 ? 1 : 0;
    panelSlotLocked->buttonAdd->SetButtonText("UNLOCK  " + std::to_string(cell.adsVatched) + "/" +
                                              std::to_string(cell.priceValue) + " <sprite=" + std::to_string(k) + ">");
}

void ThisPanelItems::BuySlotByCans(ThisPanelItem_Locekd& cell) {
    // Copied because unlocking redraws the grid and can remove this cell's drawing. Kind and price
    // are read from the inventory by this id, not from the drawing.
    const int id = cell.cellId;
    const Inventory::Cell* lock = inventory ? inventory->Find(id) : nullptr;
    if (!lock || lock->kind != Inventory::Kind::locked || lock->lock.priceType != Money::Prices::cans) return;
    const int price = lock->lock.priceValue;
    ManagerResource* resource = Static_Managers::ManagerResource();
    // Checked again as it pays: the cans may have gone since the button was set.
    if (!resource || !resource->Pay("can", static_cast<float>(price), "item_slot")) {
        SetSlotAvaliableForBuy(cell);
        return;
    }
    // Unlocked after Pay has succeeded; in the other order a refused payment would still open the
    // cell.
    inventory->UnlockSlot(id);
    UnselectSelectedSlot();
}

void ThisPanelItems::BuyItemSlotApply(ThisPanelItem_Locekd& cell) {
    const int id = cell.cellId;
    // Counts one payment; if the inventory refuses it, the detail stays as it is. While the id is
    // still found, the lock and its drawing remain and cell can be used again. Once it is gone,
    // cell must not be touched.
    if (!inventory || !inventory->BuyItemSlotApply(id)) return;
    // The last payment unlocks it, and its drawing goes.
    if (inventory->Find(id)) SetSlotAvaliableForBuy(cell);
    else UnselectSelectedSlot();
}
