#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/save/SaveFile.h"
#include "tests/support/ColorMatch.h"
#include "tests/support/PngFile.h"
#include "tests/window/ScriptedGameTest.h"

namespace {

namespace fs = std::filesystem;
using Room = Rooms::Room;

// The game itself, in a window on a display of the test's own: one run builds a room, sends a hobo
// from the queue to work there and quits, which saves; the save is moved an hour into the past, as if the game had been closed that long;
// the next run continues the same shelter and quits again.
class SaveWindowTest : public testsupport::ScriptedGameTest {
protected:
    void SetUp() override {
        ScriptedGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        UseFolders("save", "save");
    }

    void Play(const std::string& run, const std::string& lines) { RunScript(run + ".txt", lines, {"--local-clock"}); }
    std::string SavePath() const { return (data / "persistent").string() + SaveFile::SAVE_NAME; }
    // The saved room on the cell, or nullptr.
    static const DataRoom* RoomOn(const DataAll& all, int x, int y) {
        const int id = all.dataMap.At(x, y).room;
        for (const DataRoom& room : all.dataAllRooms)
            if (room.gameObjectInstanceID == id) return &room;
        return nullptr;
    }
    DataAll ReadSave() {
        SaveFile::Result result = SaveFile::Load(SavePath());
        EXPECT_EQ(result.status, SaveFile::Status::Loaded);
        return result.data ? *result.data : DataAll{};
    }
};

TEST_F(SaveWindowTest, TheShelterComesBackWithTheTimeClosedUsedUp) {
    Play("first", "at 1.5 tap 270 550   # New game\n"
                  "at 3.5 tap 270 717   # the consent dialog's Continue\n"
                  "at 7.0 tap 450 910   # the build button\n"
                  "at 8.0 tap 270 760   # the Scrapyard card's price\n"
                  "at 9.0 tap 270 480   # the free place right of the entrance, which the view shows\n"
                  "at 10.0 screenshot " + Shot("built") + "\n"
                  "at 10.5 drag 100 500 450 500 1   # over to the queue\n"
                  "at 12.0 drag 100 500 450 500 1\n"
                  "at 13.5 tap 328 515   # a queued hobo: his card\n"
                  "at 15.0 tap 121 848   # Assign: the view turns to the rooms\n"
                  "at 16.5 tap 417 325   # the scrapyard takes him\n"
                  "at 22.0 screenshot " + Shot("working") + "\n"
                  "at 22.5 quit\n");
    ASSERT_TRUE(fs::exists(SavePath())) << "quitting saves";
    DataAll first = ReadSave();
    ASSERT_EQ(first.dataMap.At(3, 0).roomType, Room::production_0);
    ASSERT_GT(first.dataIncome.lastUpdateTime, 0);
    ASSERT_GT(first.dataIncome.currentScrap, 0);
    const DataRoom* scrapyard = RoomOn(first, 3, 0);
    ASSERT_NE(scrapyard, nullptr);
    ASSERT_EQ(scrapyard->people.size(), 1u) << "the hobo works in the scrapyard";
    ASSERT_TRUE(scrapyard->productionData);
    const float progress = scrapyard->productionData->completePrecent;
    EXPECT_GT(progress, 0) << "and his batch is under way";

    // An hour closed: every clock time in the save an hour earlier.
    first.dataIncome.lastUpdateTime -= 3600;
    first.dataSpawn.exitGameTime -= 3600;
    SaveFile::Write(SavePath(), first);

    Play("second", "at 1.5 tap 270 450   # Continue\n"
                   "at 6.0 screenshot " + Shot("continued-start") + "\n"
                   "at 9.5 screenshot " + Shot("continued") + "\n"
                   "at 10.0 quit\n");
    const DataAll second = ReadSave();
    EXPECT_EQ(second.dataMap.At(3, 0).roomType, Room::production_0) << "the same shelter";
    EXPECT_EQ(second.dataMap.At(4, 0).room, second.dataMap.At(3, 0).room);
    const DataRoom* again = RoomOn(second, 3, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->people.size(), 1u) << "with its worker";
    EXPECT_EQ(second.dataIncome.currentCans, first.dataIncome.currentCans);
    // The scrapyard uses scrap all the time: an hour of it is far more than the seconds of a run.
    EXPECT_LT(second.dataIncome.currentScrap, first.dataIncome.currentScrap);
    EXPECT_GE(second.dataIncome.lastUpdateTime, first.dataIncome.lastUpdateTime + 3600);
    EXPECT_GE(second.dataQueue.people.size(), first.dataQueue.people.size()) << "arrivals of the hour";

    // The continued game opens on the shelter, over the middle of the entrance and the room, where the
    // build view stood over the room alone: 141 pixels right of it and 118 up (the build view frames
    // the free place below the top bar). It draws the room where it was built: its wall beside and below
    // the collect panel that the hour's finished batch opened, its neighbour the entrance, the street
    // right of it, the earth below.
    const platform::Image built = testsupport::PngFile::Read(Shot("built"));
    const platform::Image continued = testsupport::PngFile::Read(Shot("continued"));
    struct Point {
        int x, y;
        const char* what;
    };
    for (const Point p : {Point{190, 530, "the room's wall, left"}, Point{355, 530, "the room's wall, right"},
                          Point{100, 480, "the entrance"}, Point{384, 540, "the street"}, Point{270, 700, "the earth"}}) {
        const platform::Color a = built.PixelAt(p.x, p.y), b = continued.PixelAt(p.x + 141, p.y - 118);
        EXPECT_NEAR(a.r, b.r, 0.08f) << p.what;
        EXPECT_NEAR(a.g, b.g, 0.08f) << p.what;
        EXPECT_NEAR(a.b, b.b, 0.08f) << p.what;
    }
    EXPECT_FALSE(testsupport::Near(built.PixelAt(190, 530), built.PixelAt(450, 540), 0.1f)) << "the room stands out";
}

}  // namespace
