/*
 * Filters rows by comparing one cell with a wanted value. The results point into the caller's
 * rows, so those rows must outlive them and must not be moved.
 */
#include "framework/content/ContentDataTableExtensions.h"

namespace ContentDataTableExtensions {

std::vector<const ContentRow*> CNTWhere(const std::vector<ContentRow>& rows, std::string_view colId,
                                        const ContentValue& value) {
    std::vector<const ContentRow*> all;
    all.reserve(rows.size());
    for (const auto& row : rows) {
        all.push_back(&row);
    }
    // The list now holds pointers, so this picks the other overload, which does the comparing.
    return CNTWhere(all, colId, value);
}

std::vector<const ContentRow*> CNTWhere(const std::vector<const ContentRow*>& rows, std::string_view colId,
                                        const ContentValue& value) {
    std::vector<const ContentRow*> matches;
    for (const auto* row : rows) {
        if (row->at(colId) == value) {
            matches.push_back(row);
        }
    }
    return matches;
}

}  // namespace ContentDataTableExtensions
