#pragma once

#include <string_view>
#include <vector>

#include "framework/content/ContentRow.h"
#include "framework/content/ContentValue.h"

namespace ContentDataTableExtensions {

// The rows whose cell in column colId equals value (a text equals only a text, a number only
// a number), in the given order. A row without that column fails with ContentMissingKeyError.
std::vector<const ContentRow*> CNTWhere(const std::vector<ContentRow>& rows, std::string_view colId,
                                        const ContentValue& value);
// The same over rows picked earlier, so that filters can be chained.
std::vector<const ContentRow*> CNTWhere(const std::vector<const ContentRow*>& rows, std::string_view colId,
                                        const ContentValue& value);

}  // namespace ContentDataTableExtensions
