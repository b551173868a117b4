#pragma once

#include "gui/application.h"
#include "gui/errors.h"
#include "gui/layout.h"

#include <QPushButton>
#include <QWidget>

#include <functional>
#include <span>
#include <vector>

namespace gui {

// The framework's window class. A program derives one class per window, each with Q_OBJECT so
// that its open window can be found by class name. There is at most one open window per class;
// a closed window is destroyed, and the next request builds a fresh one from the same settings.
// A window closed while one of its press handlers runs (one that yields to the event loop) leaves
// the screen and the list of open windows at once, but is destroyed only once that handler has
// returned: the handler runs on in it to its end.
class Window : public QWidget {
    Q_OBJECT

public:
    // The open window of class W, or a new one built from the settings and control rows.
    // A window of that class name that is not a W raises TypeMismatchError.
    template <class W>
    static W* instance(const WindowSettings& settings, std::span<const Control<W>> controls);

    // The control registered under the name, as kind C. No such control raises
    // MissingObjectError; one of another kind raises TypeMismatchError.
    template <class C> C* control(const char* name) const;

    // Non-modal: brings the window to the front, restored if it was minimised, and returns at
    // once.
    void showNonModal();

    bool isOpen() const { return !closed_; }

    // The open windows, in no particular order.
    static QList<Window*> openWindows();

    // Destroys every window, open or closed, at once; the end of a run of the program.
    static void destroyAll();

protected:
    Window() = default;

    // A window without a close box refuses to be closed from the window system; the program
    // itself can still close it.
    void closeEvent(QCloseEvent* event) override;

    // Tab and Shift+Tab move through the tab stops in the order of their tab indexes, each radio
    // button a stop of its own. Qt's own order would keep only one radio button of a group.
    bool focusNextPrevChild(bool next) override;

private:
    static Window* openWindowOfClass(const char* className);
    void applySettings(const WindowSettings& settings);
    QWidget* createControl(const ControlSettings& settings);
    void applyTabOrder(std::vector<const ControlSettings*> rows);

    template <class W> void build(const WindowSettings& settings, std::span<const Control<W>> rows);

    // Runs a press handler of this window through Application::runGuarded.
    void runPressHandler(const std::function<void()>& handler);

    bool closeBox_ = true;
    bool closed_ = false;
    int pressHandlersRunning_ = 0;
    bool destroyWhenHandlersReturn_ = false;
    std::vector<QWidget*> tabStops_;
};

template <class W>
W* Window::instance(const WindowSettings& settings, std::span<const Control<W>> controls) {
    if (Window* open = openWindowOfClass(W::staticMetaObject.className())) {
        if (auto* window = qobject_cast<W*>(open)) {
            return window;
        }
        throw TypeMismatchError("an open window of that class name has another class");
    }
    auto* window = new W;
    window->build(settings, controls);
    return window;
}

template <class C> C* Window::control(const char* name) const {
    QWidget* found = findChild<QWidget*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        throw MissingObjectError("no control of that name in the window");
    }
    if (auto* control = qobject_cast<C*>(found)) {
        return control;
    }
    throw TypeMismatchError("the control of that name is of another kind");
}

template <class W>
void Window::build(const WindowSettings& settings, std::span<const Control<W>> rows) {
    applySettings(settings);
    std::vector<const ControlSettings*> settingsRows;
    for (const Control<W>& row : rows) {
        QWidget* control = createControl(row.settings);
        if (row.press != nullptr) {
            auto* button = qobject_cast<QPushButton*>(control);
            auto* self = static_cast<W*>(this);
            connect(button, &QPushButton::clicked, this, [self, button, press = row.press] {
                self->runPressHandler([&] { (self->*press)(button); });
            });
        }
        settingsRows.push_back(&row.settings);
    }
    applyTabOrder(std::move(settingsRows));
    if (settings.visible) {
        show();
    }
}

} // namespace gui
