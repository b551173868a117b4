#pragma once

#include <QRect>

class QPushButton;

namespace gui {

// Window frames by their codes: the main window's frame, and the frame all secondary windows share.
enum class Frame { Document = 0, Secondary = 11 };

// Design-time settings of a window, applied every time it is built. Every window has a fixed
// content size; a window that is visible by its settings is on screen as soon as it is built.
struct WindowSettings {
    const char* title;
    int width;
    int height;
    Frame frame;
    bool closeBox;
    bool minimiseBox;
    bool zoomBox;
    bool visible;
};

enum class ControlKind { Label, RadioButton, PushButton };

// "System" is the platform's general font; size 0 keeps that font's own size.
struct FontSettings {
    const char* family = "System";
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Design-time settings of one control. Geometry is left, top, width, height in the window's
// content area. Labels take no keyboard focus; radio buttons and push buttons are tab stops in
// the order of their tab indexes, and no push button is pressed by Return or Escape.
struct ControlSettings {
    ControlKind kind;
    const char* name;
    QRect geometry;
    int tabIndex;
    const char* text;
    bool multiLine = false;
    FontSettings font = {};
};

// A control row of a window class W: its settings and, for a push button, the window's handler
// that a press calls with the pressed button.
template <class W> struct Control {
    ControlSettings settings;
    void (W::*press)(QPushButton* button) = nullptr;
};

} // namespace gui
