/*
 * Stores the cells of a row in a map sorted by column name, so iteration follows that order and
 * not the order of the Set calls. Both ways of reading a cell end in at, which turns an absent
 * column into an error.
 */
#include "framework/content/ContentRow.h"

ContentRow::ContentRow(std::string where) : where(std::move(where)) {}

const ContentValue& ContentRow::operator[](std::string_view column) const { return at(column); }

const ContentValue& ContentRow::at(std::string_view column) const {
    const auto found = cells.find(column);
    if (found == cells.end()) {
        // A default-constructed row has an empty where, so the message falls back to a general
        // phrase.
        throw ContentMissingKeyError("Missing key \"" + std::string(column) + "\" in " +
                                     (where.empty() ? std::string("a content row") : where));
    }
    return found->second;
}

void ContentRow::Set(std::string column, ContentValue value) {
    cells.insert_or_assign(std::move(column), std::move(value));
}

const std::string& ContentRow::Where() const { return where; }

std::size_t ContentRow::size() const { return cells.size(); }

ContentRow::Cells::const_iterator ContentRow::begin() const { return cells.begin(); }

ContentRow::Cells::const_iterator ContentRow::end() const { return cells.end(); }
