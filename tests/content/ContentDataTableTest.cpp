/*
 * Checks how rows are found and read in a loaded content table. GetRow walks the rows in order and
 * compares ids as text, a missing column or id raises an error that names its place, and CNTWhere
 * filters rows by a cell's kind and value together. The tables come from JSON literals through
 * StoredTable, and the expected results depend on the order of their rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/content/ContentDataRow.h"
#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentDataTableExtensions.h"
#include "tests/content/ContentTestTables.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using json = nlohmann::json;

// The id column has no declared type here. The id "a" occurs twice and one id is the bare number
// 7, so lookups can show which duplicate wins and that 7 is found by the text "7".
ContentDataTable TextIdTable() {
    return StoredTable("settings", {{"value", "Number"}}, json::parse(R"([
                           {"id": "a", "value": 1},
                           {"id": "b", "value": 2},
                           {"id": "a", "value": 3},
                           {"id": 7, "value": 4},
                           {"id": "text id", "value": 5}
                       ])"));
}

// Here ids are typed as numbers, so the text "1.5" is read as one. 3 and 3.0 are the same number,
// which leaves the last row hidden behind the first: looking up "3" gives value 1, not 5.
ContentDataTable NumberIdTable() {
    return StoredTable("levels", {{"id", "Number"}, {"value", "Number"}}, json::parse(R"([
                           {"id": 3, "value": 1},
                           {"id": "1.5", "value": 2},
                           {"id": 100000, "value": 3},
                           {"id": -2, "value": 4},
                           {"id": 3.0, "value": 5}
                       ])"));
}

TEST(ContentDataTable, GetRowFindsTheFirstRowWhoseIdTextMatches) {
    const auto textIds = TextIdTable();
    const auto numberIds = NumberIdTable();
    struct Case {
        const char* name;
        // A reference, so the tables must be named locals that outlive the cases; a temporary
        // would dangle.
        const ContentDataTable& table;
        const char* id;
        double value;  // 0: no row
    };
    // The last two cases miss because the number is turned into text, not the text into a number:
    // 3.0 is written "3", and 1.5 is written with a point.
    const Case cases[] = {
        {"text id", textIds, "b", 2},
        {"first of two equal ids", textIds, "a", 1},
        {"id with a space", textIds, "text id", 5},
        {"number written into a text column", textIds, "7", 4},
        {"ids are case-sensitive", textIds, "A", 0},
        {"no partial match", textIds, "text", 0},
        {"empty id", textIds, "", 0},
        {"missing id", textIds, "missing", 0},
        {"whole number id", numberIds, "3", 1},
        {"fractional number id", numberIds, "1.5", 2},
        {"large number id", numberIds, "100000", 3},
        {"negative number id", numberIds, "-2", 4},
        {"number ids have one text form", numberIds, "3.0", 0},
        {"no comma decimals", numberIds, "1,5", 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const ContentRow* row = testCase.table.GetRow(testCase.id);
        // The stored values run from 1 to 5, so 0 cannot be mistaken for a real result.
        if (testCase.value == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ((*row)["value"].ToDouble(), testCase.value);
        }
    }
}

// Covers a table that was never filled as well as one loaded with no rows.
TEST(ContentDataTable, GetRowOnAnEmptyTableGivesNull) {
    EXPECT_EQ(ContentDataTable().GetRow("a"), nullptr);
    EXPECT_EQ(StoredTable("empty", json::object(), json::array()).GetRow("a"), nullptr);
}

// The search stops at the first match, so "a" in row 0 is found before the nameless row 1 is
// touched. Looking for "b" in row 2 has to pass row 1 and throws there. Rows are counted from 0 in
// the message.
TEST(ContentDataTable, GetRowFailsOnARowWithoutIdOnlyWhenItGetsThere) {
    const auto table = StoredTable("shop", json::object(), json::parse(R"([{"id": "a"}, {"name": "x"}, {"id": "b"}])"));
    EXPECT_NE(table.GetRow("a"), nullptr);
    try {
        table.GetRow("b");
        ADD_FAILURE() << "the row without an id was passed over";
    } catch (const ContentMissingKeyError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("\"id\""), HasSubstr("content table \"shop\", row 1")));
    }
}

// The message counts from 0, so "b", the second row, is row 1.
TEST(ContentRow, MissingColumnNamesColumnAndTable) {
    const auto table = TextIdTable();
    try {
        (*table.GetRow("b"))["price"];
        ADD_FAILURE() << "a missing column was read";
    } catch (const ContentMissingKeyError& error) {
        EXPECT_STREQ(error.what(), "Missing key \"price\" in content table \"settings\", row 1");
    }
    // A row that belongs to no table still throws the same error type.
    EXPECT_THROW(ContentRow().at("value"), ContentMissingKeyError);
}

TEST(ContentDataTableExtensions, CNTWhereMatchesBoxedValuesInOrder) {
    using ContentDataTableExtensions::CNTWhere;
    // Rows built in code: a loaded table types a column one way, but readers may compare any kind.
    std::vector<ContentRow> rows;
    for (const auto& value : {ContentValue::FromText("A"), ContentValue::FromNumber(1.0), ContentValue::FromText("A"),
                              ContentValue::FromText("1"), ContentValue::FromBool(true), ContentValue::FromText("B")}) {
        ContentRow row;
        row.Set("type", value);
        rows.push_back(row);
    }
    // The expected numbers are positions in the rows built above, so {0, 2} means the two cells
    // holding the text A.
    struct Case {
        const char* name;
        ContentValue value;
        std::vector<std::size_t> expected;
    };
    const Case cases[] = {
        {"text A", ContentValue::FromText("A"), {0, 2}},
        {"number 1 is not the text 1", ContentValue::FromNumber(1.0), {1}},
        {"text 1 is not the number 1", ContentValue::FromText("1"), {3}},
        {"bool true is not the number 1", ContentValue::FromBool(true), {4}},
        {"no match", ContentValue::FromText("C"), {}},
        {"case matters", ContentValue::FromText("a"), {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Compares addresses, not contents: CNTWhere returns pointers to the caller's rows, in
        // their order. The vector must therefore not grow while a result is in use.
        std::vector<const ContentRow*> expected;
        for (const auto index : testCase.expected) {
            expected.push_back(&rows[index]);
        }
        EXPECT_EQ(CNTWhere(rows, "type", testCase.value), expected);
    }
    // The result of one filter can be fed to the next, so conditions chain; repeating the same
    // condition changes nothing.
    const auto firstPick = CNTWhere(rows, "type", ContentValue::FromText("A"));
    EXPECT_EQ(CNTWhere(firstPick, "type", ContentValue::FromText("A")), firstPick);
    EXPECT_TRUE(CNTWhere(firstPick, "type", ContentValue::FromText("B")).empty());
    EXPECT_TRUE(CNTWhere(std::vector<ContentRow>(), "type", ContentValue::FromText("A")).empty());
    // A column the rows lack is an error, not an empty result. With no rows at all there is
    // nothing to look in, so the call before this one returns empty.
    EXPECT_THROW(CNTWhere(rows, "kind", ContentValue::FromText("A")), ContentMissingKeyError);
}

}  // namespace
