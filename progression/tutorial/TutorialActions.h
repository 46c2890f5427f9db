#pragma once

#include <memory>
#include <string_view>

#include "progression/tutorial/TutorialAction.h"

// The actions a tutorial step may wait for, by their key in the steps table.
struct TutorialActions {
    // A new action for the key; null when no action has that key.
    static std::unique_ptr<TutorialAction> Make(std::string_view key);
};
