#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/events/Hook.h"

class ContentDataTable;
class ContentRow;
class ThisRoom;
class ThisRoomMaterial;

// The batch of a production room: its size from the room's row, level and size, its time from
// the skill of the hobos working there, and its completion, advanced by the income tick while the
// room has power. A complete batch waits for collection through the room's collect panel.
class ThisRoomProduction final : public platform::Component {
public:
    // Raised when the selected room's batch is finished and its collect panel shows: the room's
    // own panel gives way to it.
    static inline platform::Hook<ThisRoomProduction&> SelectedRoomBatchReady;

    int adsVatched = 0;  // saved with the room; reset at each completion

    // Editor-set: the room's row ("baseProduction", "baseProductionTime" in minutes,
    // "lvlMultipler", "sizeMultipler") and the settings with "cansRatio".
    const ContentRow* roomData = nullptr;
    const ContentDataTable* settings = nullptr;

    float baseProduction = 0, baseProductionTime = 0, lvlMultipler = 0, sizeMultipler = 0, cansRatio = 0;
    float baseProductionPerM = 0;
    float productionTimeM = 0;  // minutes per batch; 0: nobody works, no progress
    int production = 0;         // the batch size
    int nextLvlProduction = 0;  // the batch size one level up
    platform::Ref<ThisRoomMaterial> panelMaterial;
    platform::Ref<ThisRoom> thisRoom;
    bool complete = false;  // a finished batch waits for collection

    // Fails naming the key when the row or the settings lack what a production room reads.
    static void ValidateRoomData(const ContentRow& row);
    static void ValidateSettings(const ContentDataTable& settings);

    void OnCreate() override;

    float completePrecent() const { return _completePrecent; }
    // Ignored while a batch waits; reaching 1 completes the batch (excess progress is dropped).
    void completePrecent(float value);
    // Counts collections, so that a doubled collection paid for one batch cannot take the next.
    std::uint32_t batchSerial() const { return _batchSerial; }

    void CalculateAll();
    void CalculateProduction();
    void CalculateProductionTime();
    // Seconds per batch, shortened or lengthened by the boost of the room's resource.
    float GetProductionTime() const;
    // The income tick's step.
    void UpdateProgress(float deltaTime);
    // The time warp's step: recomputes the batch time from the row first.
    void UpdateProgressInstant(float deltaTime);
    void ShowProductedMaterial();
    // The batch was collected: the next one starts at once.
    void MaterialCollected();
    // This room replaced the old one (an upgrade or a merge): what the old one made is kept.
    void TakeOver(const ThisRoomProduction& old);

private:
    float _completePrecent = 0;
    std::uint32_t _batchSerial = 0;
};
