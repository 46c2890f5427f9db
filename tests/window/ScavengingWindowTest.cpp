#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/save/SaveFile.h"
#include "tests/window/ScriptedGameTest.h"

namespace {

namespace fs = std::filesystem;

// The game in a window: the first run puts a hobo to work, sends him out through the exit door
// with supplies and quits; the save then says he left 7.5 minutes ago on a trip of 15 each way, as if
// the game had been closed meanwhile; the second run follows his trip in the scavengers popup,
// recalls him, speeds him up until he is back at the back door, collects his cans and his hood, and
// drags him from the back door onto the exit door for another trip.
class ScavengingWindowTest : public testsupport::ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        UseFolders("scavenging", "scavenging");
    }
    void Play(const std::string& run, const std::string& lines) { RunScript(run + ".txt", lines, {"--local-clock"}); }
    std::string SavePath() const { return (data / "persistent").string() + SaveFile::SAVE_NAME; }
    DataAll ReadSave() {
        SaveFile::Result result = SaveFile::Load(SavePath());
        EXPECT_EQ(result.status, SaveFile::Status::Loaded);
        return result.data ? *result.data : DataAll{};
    }
    // A rare hat as the item factory makes one.
    static std::shared_ptr<DataItem> Hood() {
        auto hood = std::make_shared<DataItem>();
        hood->slotType = My_Enums::ItemType::hat;
        hood->slotName = "Alley Hood";
        hood->slotPrice = 150;
        hood->slotRarity = My_Enums::ItemRarity::rare;
        hood->slotStats = {{People::Stats::scrap, 0}, {People::Stats::alcohol, 0}, {People::Stats::tabaco, 0},
                           {People::Stats::street, 3}, {People::Stats::storage, 0}};
        hood->slotItemSpriteName = "item_0_3";
        hood->slotBackColorHex = "4A7FD9";
        hood->dataItemIndex = 3;
        hood->dataInited = true;
        return hood;
    }
    static DataHuman* Scavenger(DataAll& all) {
        for (DataHuman& hobo : all.dataAllHumans)
            if (hobo.inStreet) return &hobo;
        return nullptr;
    }
};

TEST_F(ScavengingWindowTest, AHoboGoesOutComesBackThroughTheBackDoorHandsInHisFindsAndIsDraggedOutAgain) {
    Play("first", "at 1.5 tap 270 550   # New game\n"
                  "at 3.5 tap 270 717   # the consent dialog's Continue\n"
                  "at 7.0 tap 450 910   # the build button\n"
                  "at 8.0 tap 270 760   # the Scrapyard card's price\n"
                  "at 9.0 tap 270 480   # the free place right of the entrance\n"
                  "at 10.5 drag 100 500 450 500 1   # over to the queue\n"
                  "at 12.0 drag 100 500 450 500 1\n"
                  "at 13.5 tap 328 515   # a queued hobo: his card\n"
                  "at 15.0 tap 121 848   # Assign\n"
                  "at 16.5 tap 417 325   # the scrapyard takes him\n"
                  "at 22.0 tap 121 848   # his card's Assign again: the exit door lights up\n"
                  "at 24.0 drag 300 600 500 600 0.8   # over to the door\n"
                  "at 25.5 drag 300 600 500 600 0.8\n"
                  "at 27.0 screenshot " + Shot("door") + "\n"
                  "at 28.0 tap 493 500   # the door: he is put on the first free card\n"
                  "at 30.0 tap 410 285   # one unit of alcohol\n"
                  "at 31.0 screenshot " + Shot("preparing") + "\n"
                  "at 32.0 tap 380 505   # SEND\n"
                  "at 33.5 screenshot " + Shot("sent") + "\n"
                  "at 34.0 tap 40 105    # close the popup\n"
                  "at 36.0 screenshot " + Shot("walking") + "\n"
                  "at 36.5 quit\n");
    DataAll first = ReadSave();
    DataHuman* out = Scavenger(first);
    ASSERT_NE(out, nullptr) << "a hobo is out";
    ASSERT_EQ(first.dataOutside.people, std::vector<int>{out->humanInstanceID});
    EXPECT_GT(out->slot.oneWayTime, 0);
    EXPECT_FALSE(out->slot.returns);
    const std::optional<std::string> name = out->humanName;

    // Closed for half of the way out of a trip of 15 minutes: the next start catches it up. He
    // found a hood on the way.
    out->slot.oneWayTime = 900;
    out->slot.startTimestamp -= 450;
    out->slot.foundItems = {Hood()};
    SaveFile::Write(SavePath(), first);
    const int cansBefore = first.dataIncome.currentCans;

    Play("second", "at 1.5 tap 270 450   # Continue\n"
                   "at 5.0 drag 300 600 500 600 0.8   # from the shelter it opens on over to the door\n"
                   "at 6.5 drag 300 600 500 600 0.8\n"
                   "at 8.0 drag 300 600 500 600 0.8\n"
                   "at 9.5 drag 300 600 500 600 0.8\n"
                   "at 11.0 tap 390 380   # the door opens the popup\n"
                   "at 12.5 tap 137 750   # his card\n"
                   "at 14.0 screenshot " + Shot("scavenging") + "\n"
                   "at 14.5 tap 270 622  # RECALL\n"
                   "at 16.0 screenshot " + Shot("returning") + "\n"
                   "at 16.5 tap 270 622  # SPEED UP, four times: the last brings him home\n"
                   "at 17.5 tap 270 622\n"
                   "at 18.5 tap 270 622\n"
                   "at 19.5 tap 270 622\n"
                   "at 25.0 screenshot " + Shot("waiting") + "\n"
                   "at 25.5 tap 270 622  # COLLECT: the cans\n"
                   "at 27.0 screenshot " + Shot("collected") + "\n"
                   "at 27.5 tap 270 622  # COLLECT: the hood, into the loot list\n"
                   "at 29.0 screenshot " + Shot("items") + "\n"
                   "at 29.5 tap 40 105   # close the popup\n"
                   "at 31.0 screenshot " + Shot("backdoor") + "\n"
                   "at 31.5 tap 355 395  # her: her card\n"
                   "at 33.5 screenshot " + Shot("card") + "\n"
                   "at 34.0 drag 358 485 395 470 0.8  # dragged onto the exit door\n"
                   "at 36.0 screenshot " + Shot("dragged") + "\n"
                   "at 36.5 tap 380 505  # SEND: out again\n"
                   "at 38.0 screenshot " + Shot("resent") + "\n"
                   "at 38.5 quit\n");
    const DataAll second = ReadSave();
    const DataHuman* again = nullptr;
    for (const DataHuman& hobo : second.dataAllHumans)
        if (hobo.humanName == name) again = &hobo;
    ASSERT_NE(again, nullptr);
    // Handed in and dragged onto the door again: he is out on a new trip.
    EXPECT_TRUE(again->inStreet);
    EXPECT_EQ(second.dataOutside.people, std::vector<int>{again->humanInstanceID});
    EXPECT_TRUE(second.DataBackQueue.people.empty()) << "nobody waits at the back door";
    EXPECT_GT(again->slot.startTimestamp, out->slot.startTimestamp + 450) << "a new trip";
    // The new trip may find something in its first seconds; what he carries and logs is its own.
    for (const SlotOutside::LogLine& line : again->slot.allInfo)
        EXPECT_LT(line.time, 30) << "a line of the old trip: " << line.text.value_or("");
    if (again->slot.allInfo.empty()) {
        EXPECT_EQ(again->slot.foundCans, 0);
    }
    EXPECT_TRUE(again->slot.foundItems.empty()) << "the hood was handed in";
    bool inLoot = false;
    for (const auto& item : second.dataPanelItems.items) inLoot = inLoot || (item && item->slotName == "Alley Hood");
    EXPECT_TRUE(inLoot) << "the hood waits in the loot list";
    EXPECT_GT(second.dataIncome.currentCans, cansBefore) << "and credited";
    EXPECT_LT(second.dataIncome.currentTokens, first.dataIncome.currentTokens) << "the speed-ups cost tokens";
    for (const char* shot : {"door", "preparing", "sent", "scavenging", "returning", "waiting", "collected", "items", "dragged", "resent"})
        EXPECT_TRUE(fs::exists(Shot(shot))) << shot;
}

}  // namespace
