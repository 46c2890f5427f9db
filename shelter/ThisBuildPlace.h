#pragma once

#include <vector>

#include "framework/camera/TouchReceiver.h"
#include "platform/core/Component.h"

class ManagerBuilding;

// Makes a build placeholder tappable: a tap that did not drag builds the picked card's room on
// the placeholder's cells.
class ThisBuildPlace : public platform::Component, public TouchReceiver {
public:
    std::vector<int> x;
    std::vector<int> y;

    // Gives every placeholder of the grid that has none its tap, with the cells it covers, and
    // the tag the camera forwards touches to.
    static void MakeTappable(ManagerBuilding& building);

    void OnMouseDownManual() override;
    void OnMouseDragManual() override;
    void OnMouseUpManual() override;

private:
    bool pressed = false;
};
