/*
 * Proves that number conversions, table lookup and serialization ignore the process locale. The
 * fixture switches both the C and the C++ global locale to one with a decimal comma before each
 * test and restores them afterwards. Where no such locale is installed, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale>

#include "framework/content/ContentDataTable.h"
#include "framework/content/ContentLibrary.h"
#include "tests/content/ContentTestTables.h"

namespace {

// Runs each test under a locale that writes "1,5", so that any conversion through the C or
// C++ locale shows up as a wrong text or a failed parse.
class ContentUnderCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed locales differ between machines, and so does the spelling of the encoding
        // suffix, so several names are tried.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "nl_NL.UTF-8",
                                 "es_ES.UTF-8", "it_IT.UTF-8"}) {
            // A name that is accepted is not enough: the decimal point actually in effect must be
            // a comma.
            if (std::setlocale(LC_ALL, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                std::locale::global(std::locale(name));
                return;
            }
        }
        // A candidate accepted by setlocale but without a comma may still be in effect, so it is
        // undone before skipping.
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no comma-decimal locale is installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    }

    // Both locales are process-wide and would otherwise leak into later tests.
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

// Guards the other tests, which would prove nothing if printf still wrote a point.
TEST_F(ContentUnderCommaLocale, TheLocaleIsInEffect) {
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    EXPECT_STREQ(printed, "1,5");
}

TEST_F(ContentUnderCommaLocale, ConversionsStayInvariant) {
    EXPECT_EQ(ContentValue::FromNumber(1.5).ToText(), "1.5");
    EXPECT_EQ(ContentValue::FromNumber(1e-7).ToText(), "1e-07");
    EXPECT_EQ(ContentValue::FromText("2.5").ToInt(), 2);
    EXPECT_EQ(ContentValue::FromText("0.25").ToFloat(), 0.25f);
    EXPECT_EQ(ContentValue::ParseNumber("1.5"), 1.5);
    EXPECT_EQ(ContentValue::ParseNumber("1,5"), std::nullopt);
    EXPECT_EQ(ContentData::ParseCell("Number", "3.75"), ContentValue::FromNumber(3.75));
}

// Ids are found by the text of their number: 1.5 and the quoted "2.5" both become number cells,
// with the keys "1.5" and "2.5".
TEST_F(ContentUnderCommaLocale, LoadedTablesReadAndFindNumbersInvariantly) {
    const TempFolder folder;
    const auto file = folder.Write("levels.json", R"({
        "types": {"id": "Number", "value": "Number", "label": "Text", "list": "JSON"},
        "data": [
            {"id": 1.5, "value": "0.5", "label": 2.25, "list": "[0.5, 1]"},
            {"id": "2.5", "value": 1.25, "label": "x", "list": [1.5]}
        ]})");
    const auto asset = ContentLibrary::LoadFile(file);
    const auto& table = dynamic_cast<const ContentDataTable&>(*asset);
    ASSERT_NE(table.GetRow("1.5"), nullptr);
    EXPECT_EQ((*table.GetRow("1.5"))["value"].ToDouble(), 0.5);
    EXPECT_EQ((*table.GetRow("1.5"))["label"].ToText(), "2.25");
    EXPECT_EQ((*table.GetRow("1.5"))["list"].Json()[0].get<double>(), 0.5);
    ASSERT_NE(table.GetRow("2.5"), nullptr);
    EXPECT_EQ((*table.GetRow("2.5"))["value"].ToFloat(), 1.25f);
    EXPECT_EQ(table.GetRow("1,5"), nullptr);

    // OnBeforeSerialize fills _serializedData, and the loaded table is const, so it runs on a
    // copy.
    auto copy = table;
    copy.OnBeforeSerialize();
    // Cells are written in their column's kind, not as they were typed: the quoted 0.5 returns as
    // a number and the label 2.25 as text. Keys come out sorted because the JSON library's default
    // object is ordered.
    EXPECT_EQ(copy._serializedData.dump(), R"([{"id":1.5,"label":"2.25","list":[0.5,1],"value":0.5},)"
                                           R"({"id":2.5,"label":"x","list":[1.5],"value":1.25}])");
}

}  // namespace
