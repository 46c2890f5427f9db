#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// The journal the recorders write to. Fixtures take it as their first base, so that it
// outlives the world, whose last calls (disable, destroy) are written into it too.
struct Journal {
    std::vector<std::string> journal;
};

// A component that writes each call it receives into a shared journal as "name.Call".
class Recorder : public platform::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name, bool last = false)
        : journal(journal), name(std::move(name)) {
        SetFirstFrameLast(last);
    }
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnFirstFrame() override { Note("FirstFrame"); }
    void OnFrame() override {
        if (recordFrames) Note("Frame");
    }
    void OnLateFrame() override {
        if (recordFrames) Note("LateFrame");
    }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnQuit() override { Note("Quit"); }
    void OnMessage(std::string_view m) override { Note("Message:" + std::string(m)); }

    bool recordFrames = false;

private:
    void Note(const std::string& what) { journal.push_back(name + "." + what); }
    std::vector<std::string>& journal;
    std::string name;
};
