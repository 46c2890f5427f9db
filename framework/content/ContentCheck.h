#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ContentLibrary;

// Every table, row and column the game reads, checked once when the content loads at start-up,
// before any scene: a missing asset, row or column, a cell of the wrong type, a number that is
// NaN, infinite, or below or above what the game can take. A scene then never meets a content
// error half set up.
class ContentCheck {
public:
    // Tells a room kind's name from any other text: the rows of the tables keyed by room kind.
    using IsRoomKind = std::function<bool(std::string_view)>;
    // One line per problem, each naming the file, the row and the column.
    static std::vector<std::string> Problems(const ContentLibrary& content, const IsRoomKind& isRoomKind);
    // Fails with every problem when there is one, these included: the checks of the tables that
    // only the layers above can read.
    static void Require(const ContentLibrary& content, const IsRoomKind& isRoomKind,
                        const std::vector<std::string>& more = {});
};
