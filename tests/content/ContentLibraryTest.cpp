/*
 * Checks how stored JSON becomes typed content, from the single cell up to the whole folder. Cell
 * cases go through StoredTable, which runs the same deserialization step a loaded asset uses; file
 * cases write text into a TempFolder and pass it to ContentLibrary::LoadFile; folder cases
 * construct a ContentLibrary and look assets up by file name. Failures are expected as
 * std::runtime_error, and the message is matched by substring, so wording around the matched parts
 * may change freely. Lookups are checked for both tables and single rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/content/ContentLibrary.h"
#include "tests/content/ContentTestTables.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using json = nlohmann::json;

// Built from the source directory macro, so the lookup does not depend on the directory the tests
// are started from. Tests that need bad or changed files write them to a TempFolder instead.
const std::filesystem::path fixtures = std::filesystem::path(SHELTER_SOURCE_DIR) / "tests/data/content/tables";

// Each case becomes a table of one row and one column. The comparison is by kind as well as value,
// so a stored 3 must come out as a number under "Number" but as the text "3" under "Text".
TEST(ContentLibrary, StoredCellsAreTypedByTheirColumn) {
    struct Case {
        const char* name;
        const char* type;  // nullptr: the column has no type
        const char* cell;  // JSON text of the stored cell
        ContentValue expected;
    };
    // Unquoted cells in a text column are parsed as JSON numbers first, so 1.50 loses its trailing
    // zero and gives "1.5". 12345678901234567890 is above the signed 64-bit range but fits the
    // unsigned one; going through a double would lose its last digits. Null is a legal value in a
    // JSON column, while the malformed cases below show that a text column refuses it.
    const Case cases[] = {
        {"number", "Number", "3", ContentValue::FromNumber(3.0)},
        {"fractional number", "Number", "0.25", ContentValue::FromNumber(0.25)},
        {"number written as text", "Number", "\"2.5\"", ContentValue::FromNumber(2.5)},
        {"bool", "Boolean", "true", ContentValue::FromBool(true)},
        {"bool word in any case", "Boolean", "\"FALSE\"", ContentValue::FromBool(false)},
        {"JSON array", "JSON", "[1, 2, 4]", ContentValue::FromJson(json::array({1, 2, 4}))},
        {"JSON written as text", "JSON", R"("{\"cans\": 5}")", ContentValue::FromJson(json{{"cans", 5}})},
        {"JSON number", "JSON", "5", ContentValue::FromJson(5)},
        {"JSON null", "JSON", "null", ContentValue::FromJson(nullptr)},
        {"text", "Text", "\"Scrap\"", ContentValue::FromText("Scrap")},
        {"whole number in a text column", "Text", "3", ContentValue::FromText("3")},
        {"fractional number in a text column", "", "1.50", ContentValue::FromText("1.5")},
        {"large whole number in a text column", "", "12345678901234567890",
         ContentValue::FromText("12345678901234567890")},
        {"bool in a text column", "Text", "false", ContentValue::FromText("false")},
        {"column without a type", nullptr, "\"4\"", ContentValue::FromText("4")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // With nullptr the column appears in the data but not in the types object, which is a
        // different input from a column whose type is an empty name.
        const auto types = testCase.type ? json{{"cell", testCase.type}} : json::object();
        const auto table = StoredTable("cells", types, json::array({{{"cell", json::parse(testCase.cell)}}}));
        EXPECT_EQ(table.data.at(0)["cell"], testCase.expected);
    }
}

// Covers three layers in turn: text that is not JSON, a wrong overall shape, and a cell that does
// not fit its column.
TEST(ContentLibrary, MalformedFilesNameFileRowAndColumn) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // Bytes count from 1 and rows from 0. The truncated text is 23 characters long, so the parser
    // fails at byte 24, just past its end; "types: none" fails at byte 2, where "y" breaks the
    // literal begun by "t". The price "cheap" sits in the third row and is reported as row 2. An
    // asset whose data is one object has no row index to expect, only the column.
    const Case cases[] = {
        {"truncated JSON", R"({"types": {}, "data": [)", "malformed JSON at byte 24"},
        {"not JSON at all", "types: none", "malformed JSON at byte 2"},
        {"empty file", "", "malformed JSON at byte"},
        {"top level is a list", "[]", "expected an object with \"types\" and \"data\""},
        {"no data", R"({"types": {}})", "expected an object with \"types\" and \"data\""},
        {"no types", R"({"data": []})", "expected an object with \"types\" and \"data\""},
        {"data is a number", R"({"types": {}, "data": 5})", "\"data\": expected an array of rows or one row"},
        {"types is a list", R"({"types": ["Number"], "data": []})", "\"types\": expected an object"},
        {"type name is not a text", R"({"types": {"price": 1}, "data": []})",
         "\"types\", column \"price\": expected a type name text"},
        {"row is not an object", R"({"types": {}, "data": [{"id": "a"}, 5]})", "row 1: expected an object"},
        {"word in a number column",
         R"({"types": {"price": "Number"}, "data": [{"price": 1}, {"price": 2}, {"price": "cheap"}]})",
         "row 2, column \"price\": expected a number, got \"cheap\""},
        {"comma decimal in a number column", R"({"types": {"price": "Number"}, "data": [{"price": "2,5"}]})",
         "row 0, column \"price\": expected a number"},
        {"nan in a number column", R"({"types": {"price": "Number"}, "data": [{"price": "NaN"}]})",
         "row 0, column \"price\": expected a number"},
        {"bool in a number column", R"({"types": {"price": "Number"}, "data": [{"price": true}]})",
         "row 0, column \"price\": expected a number, got true"},
        {"word in a bool column", R"({"types": {"on": "Boolean"}, "data": [{"on": "yes"}]})",
         "row 0, column \"on\": expected true or false, got \"yes\""},
        {"number in a bool column", R"({"types": {"on": "Boolean"}, "data": [{"on": 1}]})",
         "row 0, column \"on\": expected true or false"},
        {"bad JSON text in a JSON column", R"({"types": {"list": "JSON"}, "data": [{"list": "[1, 2"}]})",
         "row 0, column \"list\": expected JSON text"},
        {"null in a text column", R"({"types": {}, "data": [{"name": null}]})",
         "row 0, column \"name\": expected a text, got null"},
        {"object in a text column", R"({"types": {}, "data": [{"name": {"a": 1}}]})",
         "row 0, column \"name\": expected a text"},
        {"bad cell of a row asset", R"({"types": {"hp": "Number"}, "data": {"hp": "lots"}})",
         "column \"hp\": expected a number, got \"lots\""},
    };
    const TempFolder folder;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The same file is rewritten for each case; opening it for output drops the previous text.
        const auto file = folder.Write("bad.json", testCase.text);
        // Only std::runtime_error is caught. The JSON library's own exceptions do not derive from
        // it, so one that escaped LoadFile untranslated would end the loop and fail the test.
        try {
            ContentLibrary::LoadFile(file);
            // Records the failure without returning, so the remaining cases still run.
            ADD_FAILURE() << "the file loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("Content file \"" + file.string() + "\": "));
            EXPECT_THAT(error.what(), HasSubstr(testCase.expected));
        }
    }
}

TEST(ContentLibrary, MissingOrHugeFilesFailClearly) {
    const TempFolder folder;
    EXPECT_THAT(
        [&] { ContentLibrary::LoadFile(folder.path / "none.json"); },
        ::testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("none.json"), HasSubstr("does not exist"))));
    const auto huge = folder.path / "huge.json";
    // Growing an empty file to 17 * 1024 * 1024 = 17825792 bytes avoids writing that much text.
    // The added bytes read as zeros, which are not JSON, so the "too large" message also shows
    // that size is checked before parsing.
    std::filesystem::resize_file(folder.Write("huge.json", ""), 17 * 1024 * 1024);
    EXPECT_THAT([&] { ContentLibrary::LoadFile(huge); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("too large")));
}

TEST(ContentLibrary, LoadsTablesAndRowsOfAFolderByName) {
    const ContentLibrary library(fixtures);
    const ContentDataTable& prices = library.Table("prices");
    EXPECT_EQ(prices.name, "prices");
    // Fatal on purpose: the next line dereferences the result.
    ASSERT_NE(prices.GetRow("bedroom_0"), nullptr);
    EXPECT_EQ((*prices.GetRow("bedroom_0"))["cans"].ToInt(), 120);
    // Addresses are compared, so both lookups must return the same stored object and not a copy.
    EXPECT_EQ(&prices, library.FindTable("prices"));
    EXPECT_EQ(&library.Row("hoboSettings"), library.FindRow("hoboSettings"));
    EXPECT_EQ(library.Row("hoboSettings").data["initHPMax"].ToInt(), 100);

    // The Find methods answer null both for an unknown name and for an asset of the other kind.
    // Table and Row throw in those cases, with different messages for a missing name and a wrong
    // kind.
    EXPECT_EQ(library.FindTable("missing"), nullptr);
    EXPECT_EQ(library.FindTable("hoboSettings"), nullptr);
    EXPECT_EQ(library.FindRow("prices"), nullptr);
    EXPECT_EQ(library.FindTable("notes"), nullptr);  // only .json files are content
    EXPECT_THAT([&] { library.Table("missing"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("No content table \"missing\"")));
    EXPECT_THAT([&] { library.Table("hoboSettings"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("is a single row, not a table")));
    EXPECT_THAT([&] { library.Row("prices"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("is a table, not a single row")));
}

// One bad file makes the constructor throw although good.json beside it is valid, so no partly
// filled library is ever handed out. The message must still lead to the file, row and column.
TEST(ContentLibrary, ABadFileOrFolderStopsLoading) {
    const TempFolder folder;
    folder.Write("good.json", R"({"types": {}, "data": []})");
    folder.Write("shop.json", R"({"types": {"price": "Number"}, "data": [{"price": "free"}]})");
    EXPECT_THAT([&] { ContentLibrary library(folder.path); },
                ::testing::ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("shop.json"), HasSubstr("row 0, column \"price\""))));
    EXPECT_THAT([&] { ContentLibrary library(folder.path / "absent"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("does not exist")));
}

// Loads the real game tables rather than fixtures, so an edit that puts a badly typed cell in them
// fails here. Their values are not checked.
TEST(ContentLibrary, TheGameTablesLoad) {
    EXPECT_NO_THROW(ContentLibrary(std::filesystem::path(SHELTER_CONTENT_DIR) / "tables"));
}

}  // namespace
