#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routines/RoutineRunner.h"

class ContentDataTable;

// The menu: a connectivity check with its retry banner, and the continue and
// new-game actions that go on to the loading scene.
class ManagerMenuUI : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::GameObject> buttonContinue;
    platform::Ref<platform::GameObject> connectionPanel;   // with a child "Text"
    const ContentDataTable* settings = nullptr;
    std::string caFile;   // trusted certificates in place of the system's (tests)
    // Off when the game runs on the computer's clock: nothing waits for the network then, so
    // there is no check and no banner.
    bool checkConnectivity = true;

    bool firstRun = true;
    std::string timeNow;
    int waitForConnection = 5;
    std::string connectivityUrl;
    bool waitForTime = false;
    bool lastConnection = false;
    std::string savePath;   // editor-set: the save file, whose presence turns Continue on
    // Editor-set: clears the save's place for New game (deletes the file, moves anything else
    // aside); fails when it cannot. Without it the file is deleted.
    std::function<void()> clearSave;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFocus(bool hasFocus) override;

    void OnClick_ButtonPlay();
    void OnClick_ButtonNewGame();
    void InternetConnection(bool connection);

private:
    platform::Routine UpdateInternetTime();
    platform::Routine WaitForTime();
    // Applies the "date" header of one answer (or none).
    void ApplyAnswer(const std::string* date);

    platform::RoutineHandle check;
};
