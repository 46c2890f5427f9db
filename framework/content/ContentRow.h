#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/content/ContentValue.h"

// Reading a column that a row does not have: a content error, named after the column and the
// table so that the author can find the sheet to fix.
class ContentMissingKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of a content table: column name → typed cell.
class ContentRow {
public:
    using Cells = std::map<std::string, ContentValue, std::less<>>;

    ContentRow() = default;
    // where describes the row in error messages, for example: content table "shop", row 3.
    explicit ContentRow(std::string where);

    // Both fail with ContentMissingKeyError when the row has no such column.
    const ContentValue& operator[](std::string_view column) const;
    const ContentValue& at(std::string_view column) const;

    // Adds the cell, or replaces the one the column already has.
    void Set(std::string column, ContentValue value);

    const std::string& Where() const;
    std::size_t size() const;
    Cells::const_iterator begin() const;
    Cells::const_iterator end() const;

private:
    Cells cells;
    std::string where;
};
