#include "gui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QFontDatabase>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace gui {

namespace {

Qt::WindowFlags flagsFor(const WindowSettings& settings) {
    Qt::WindowFlags flags = settings.frame == Frame::Document ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (settings.closeBox) {
        flags |= Qt::WindowCloseButtonHint;
    }
    if (settings.minimiseBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (settings.zoomBox) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

QFont fontFor(const FontSettings& settings) {
    QFont font = std::strcmp(settings.family, "System") == 0
                     ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                     : QFont(QString::fromUtf8(settings.family));
    if (settings.pointSize > 0) {
        font.setPointSize(settings.pointSize);
    }
    font.setBold(settings.bold);
    font.setItalic(settings.italic);
    font.setUnderline(settings.underline);
    return font;
}

QWidget* makeControl(ControlKind kind, QWidget* window, const QString& text, bool multiLine) {
    switch (kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(text, window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(multiLine);
        label->setFocusPolicy(Qt::NoFocus);
        return label;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(text, window);
        radio->setChecked(false);
        radio->setFocusPolicy(Qt::StrongFocus);
        return radio;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, window);
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    }
    }
    throw TypeMismatchError("unknown control kind");
}

} // namespace

void Window::showNonModal() {
    // A window the user minimised comes back as it was, not as an icon in the dock.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

QList<Window*> Window::openWindows() {
    QList<Window*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window != nullptr && window->isOpen()) {
            open.append(window);
        }
    }
    return open;
}

void Window::destroyAll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        delete qobject_cast<Window*>(widget);
    }
}

void Window::closeEvent(QCloseEvent* event) {
    if (!closeBox_ && event->spontaneous()) {
        event->ignore();
        return;
    }
    closed_ = true;
    // Qt would destroy the window at the event loop's next turn, which may come inside a yield of
    // a handler still running in it.
    if (pressHandlersRunning_ > 0) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        destroyWhenHandlersReturn_ = true;
    }
    event->accept();
}

void Window::runPressHandler(const std::function<void()>& handler) {
    ++pressHandlersRunning_;
    {
        // The last window closed during a yield does not end the program while the handler may
        // still open one; whether any is open is asked again once it has returned.
        const QEventLoopLocker busy;
        Application::runGuarded(handler);
    }
    if (--pressHandlersRunning_ == 0 && destroyWhenHandlersReturn_) {
        // The button whose press is still being delivered belongs to this window.
        deleteLater();
    }
}

Window* Window::openWindowOfClass(const char* className) {
    for (Window* window : openWindows()) {
        if (std::strcmp(window->metaObject()->className(), className) == 0) {
            return window;
        }
    }
    return nullptr;
}

void Window::applySettings(const WindowSettings& settings) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(flagsFor(settings));
    setWindowTitle(QString::fromUtf8(settings.title));
    setFixedSize(settings.width, settings.height);
    closeBox_ = settings.closeBox;
}

QWidget* Window::createControl(const ControlSettings& settings) {
    QWidget* control =
        makeControl(settings.kind, this, QString::fromUtf8(settings.text), settings.multiLine);
    control->setObjectName(QString::fromUtf8(settings.name));
    control->setFont(fontFor(settings.font));
    control->setGeometry(settings.geometry);
    return control;
}

void Window::applyTabOrder(std::vector<const ControlSettings*> rows) {
    std::ranges::stable_sort(rows, {}, &ControlSettings::tabIndex);
    QWidget* previous = nullptr;
    for (const ControlSettings* row : rows) {
        auto* control = findChild<QWidget*>(QString::fromUtf8(row->name));
        if (control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
        tabStops_.push_back(control);
    }
}

bool Window::focusNextPrevChild(bool next) {
    // Qt's own order skips radio buttons: an exclusive radio button that gets the focus or is
    // chosen takes the tab stop away from the others of its group.
    const auto count = std::ssize(tabStops_);
    auto at = std::ranges::find(tabStops_, focusWidget()) - tabStops_.begin();
    if (at == count) {
        at = next ? -1 : count;
    }
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t index = ((at + (next ? step : -step)) % count + count) % count;
        QWidget* candidate = tabStops_[static_cast<std::size_t>(index)];
        if (candidate->isEnabled() && candidate->isVisible()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace gui
