/*
 * Follows content from imported text cells to typed values and through the stored form and back.
 * AddTypes fixes each column's type, AddRow then parses its cells by those types,
 * OnBeforeSerialize writes the stored fields, and OnAfterDeserialize rebuilds the live cells from
 * them. Types must be added before rows. Failures on the way must name the table, row and column.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "tests/content/ContentTestTables.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using json = nlohmann::json;

// Types and cells are matched to these names by position, so each list passed along with them must
// keep this order and length.
const std::vector<std::string> columns = {"id", "price", "enabled", "thresholds", "label"};

// The second row holds the awkward cells: a negative number, a boolean in capitals, a JSON value
// that is a bare string, and a label with a comma in it.
ContentDataTable ImportedTable() {
    ContentDataTable table;
    table.name = "rooms";
    table.AddTypes(columns, {"", "Number", "Boolean", "JSON", "Text"});
    table.AddRow(columns, {"bedroom", "12.5", "true", "[1, 2, 4]", "Bedroom"});
    table.AddRow(columns, {"lift", "-3", "FALSE", "\"up\"", "Lift, small"});
    return table;
}

// Equal sizes plus a match for each expected column rule out extra columns as well as lost ones.
// The size check comes first and ends the helper early.
void ExpectSameCells(const ContentRow& actual, const ContentRow& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [column, cell] : expected) {
        SCOPED_TRACE(column);
        EXPECT_EQ(actual[column], cell);
    }
}

// Type names are matched exactly: "number" in lower case is no known type, so "1" stays text. The
// empty type also means text, even for a cell that reads true.
TEST(ContentData, ParseCellTypesTextByColumnType) {
    struct Case {
        const char* type;
        const char* text;
        ContentValue expected;
    };
    const Case cases[] = {
        {"Number", "2.5", ContentValue::FromNumber(2.5)},
        {"Number", "-1e3", ContentValue::FromNumber(-1000.0)},
        {"Number", " 4 ", ContentValue::FromNumber(4.0)},
        {"Boolean", "true", ContentValue::FromBool(true)},
        {"Boolean", "False", ContentValue::FromBool(false)},
        {"JSON", "{\"a\": [1]}", ContentValue::FromJson(json::parse(R"({"a": [1]})"))},
        {"JSON", "7", ContentValue::FromJson(7)},
        {"Text", "2.5", ContentValue::FromText("2.5")},
        {"", "true", ContentValue::FromText("true")},
        {"number", "1", ContentValue::FromText("1")},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.type) + " " + testCase.text);
        EXPECT_EQ(ContentData::ParseCell(testCase.type, testCase.text), testCase.expected);
    }
    // The whole cell has to parse: "12 cans" starts with a number but is refused, not cut to 12.
    // Booleans accept the words only, so "1" throws as well.
    EXPECT_THROW(ContentData::ParseCell("Number", "12 cans"), std::runtime_error);
    EXPECT_THROW(ContentData::ParseCell("Boolean", "1"), std::runtime_error);
    EXPECT_THROW(ContentData::ParseCell("JSON", "[1,"), std::runtime_error);
}

TEST(ContentData, ImportedRowsAreTypedAndNamed) {
    const auto table = ImportedTable();
    EXPECT_EQ(table.types.at("price"), "Number");
    ASSERT_EQ(table.data.size(), 2u);
    const ContentRow& bedroom = *table.GetRow("bedroom");
    EXPECT_EQ(bedroom["price"], ContentValue::FromNumber(12.5));
    EXPECT_EQ(bedroom["enabled"], ContentValue::FromBool(true));
    EXPECT_EQ(bedroom["thresholds"].Json(), json::array({1, 2, 4}));
    EXPECT_EQ(bedroom["label"], ContentValue::FromText("Bedroom"));
    EXPECT_EQ((*table.GetRow("lift"))["enabled"], ContentValue::FromBool(false));
    // Reading the column is what throws, so it is wrapped in a lambda for the matcher to call.
    // "lift" was added second and is reported as row 1.
    EXPECT_THAT([&] { (*table.GetRow("lift"))["size"]; },
                ::testing::ThrowsMessage<ContentMissingKeyError>(HasSubstr("content table \"rooms\", row 1")));
}

// All steps share one table, so a refused call must leave it usable: the good AddTypes below
// repeats "id" and would fail if the refused ones had left it behind.
TEST(ContentData, ImportFailuresNameTheRowAndColumn) {
    ContentDataTable table;
    table.name = "rooms";
    EXPECT_THAT(
        [&] {
            table.AddTypes({"id", "id"}, {"", "Number"});
        },
        ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("column \"id\" appears twice")));
    EXPECT_THAT(
        [&] {
            // Two types for one column: the surplus type is refused, not ignored.
            table.AddTypes({"id"}, {"", "Number"});
        },
        ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("only 1 columns")));
    table.AddTypes(columns, {"", "Number", "Boolean", "JSON", "Text"});
    // This good row takes number 0. Both bad rows after it are reported as row 1, since the first
    // of them was not kept.
    table.AddRow(columns, {"bedroom", "1", "true", "[]", "Bedroom"});
    EXPECT_THAT(
        [&] {
            table.AddRow(columns, {"lift", "cheap", "true", "[]", "Lift"});
        },
        ::testing::ThrowsMessage<std::runtime_error>(
            AllOf(HasSubstr("content table \"rooms\", row 1, column \"price\""), HasSubstr("\"cheap\""))));
    EXPECT_THAT(
        [&] {
            // Two cells for five columns. The error can name only the row, as no single cell is at
            // fault.
            table.AddRow(columns, {"lift", "1"});
        },
        ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("content table \"rooms\", row 1")));
    // A failed row is not half added.
    EXPECT_EQ(table.data.size(), 1u);
}

// A row asset keeps its cells directly in data, with no id to look up, and its errors say "content
// row" instead of "content table". 0.5 has an exact binary form, so comparing floats with == holds
// here.
TEST(ContentData, RowAssetImportsIntoItsOneRow) {
    ContentDataRow row;
    row.name = "hoboSettings";
    row.AddTypes({"initHPMax", "usageAlcohol"}, {"Number", "Number"});
    row.AddRow({"initHPMax", "usageAlcohol"}, {"100", "0.5"});
    EXPECT_EQ(row.data["initHPMax"].ToInt(), 100);
    EXPECT_EQ(row.data["usageAlcohol"].ToFloat(), 0.5f);
    EXPECT_THAT([&] { row.data["initStatsPool"]; },
                ::testing::ThrowsMessage<ContentMissingKeyError>(HasSubstr("content row \"hoboSettings\"")));
}

// Goes from live cells to the stored form and back. OnBeforeSerialize has to run first, because
// the import fills only the live data and types.
TEST(ContentData, StoredFormReadsBackToTheSameCells) {
    auto table = ImportedTable();
    table.OnBeforeSerialize();
    EXPECT_EQ(table.serializedTypes, json::parse(R"({"id": "", "price": "Number", "enabled": "Boolean",
                                                    "thresholds": "JSON", "label": "Text"})"));
    // A JSON string cell is kept as JSON text, so that reading parses it back to a string.
    EXPECT_EQ(table._serializedData[1]["thresholds"], json("\"up\""));

    // Built from the stored fields alone, so a cell that lost its kind on the way out, such as a
    // number kept as text, shows up as a difference.
    const auto reread = StoredTable("rooms", table.serializedTypes, table._serializedData);
    ASSERT_EQ(reread.data.size(), table.data.size());
    for (std::size_t i = 0; i < table.data.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameCells(reread.data[i], table.data[i]);
    }

    ContentDataRow row;
    row.AddTypes({"count", "name"}, {"Number", ""});
    row.AddRow({"count", "name"}, {"3", "x"});
    row.OnBeforeSerialize();
    // Only the two stored fields are copied over, so whatever ends up in data was rebuilt by
    // OnAfterDeserialize.
    ContentDataRow rowReread;
    rowReread.serializedTypes = row.serializedTypes;
    rowReread._serializedData = row._serializedData;
    rowReread.OnAfterDeserialize();
    ExpectSameCells(rowReread.data, row.data);
}

// Neither asset has been saved before, so the stored fields are still in their default state;
// reading them must give an empty asset instead of throwing.
TEST(ContentData, NewAssetsReadBackEmpty) {
    ContentDataTable table;
    table.OnAfterDeserialize();
    EXPECT_TRUE(table.data.empty());
    EXPECT_TRUE(table.types.empty());
    ContentDataRow row;
    row.OnAfterDeserialize();
    EXPECT_EQ(row.data.size(), 0u);
}

}  // namespace
