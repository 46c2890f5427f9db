#pragma once

// A world object that the camera forwards touch to (hobos, rooms, the exit door).
class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;
    virtual void OnMouseDownManual() = 0;
    virtual void OnMouseDragManual() = 0;
    virtual void OnMouseUpManual() = 0;
};

// A world object that the object camera can frame and select (rooms, hobos).
class CameraSelectable {
public:
    virtual ~CameraSelectable() = default;
    // Shown as selected, or no longer; opens or closes its panel.
    virtual void SelectedByCamera(bool select) = 0;
};
