#include "gui/application.h"

#include "gui/window.h"

#include <QCoreApplication>

#include <stdexcept>

namespace gui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

int Application::run(const std::function<void()>& startUp) {
    bool started = false;
    runGuarded([&] {
        startUp();
        started = true;
    });
    const int status = started ? exec() : 1;
    Window::destroyAll();
    return status;
}

void Application::quit(int status) {
    QCoreApplication::exit(status);
}

void Application::yield() {
    QCoreApplication::processEvents();
}

void Application::reportUnhandledError(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        qCritical("Unhandled error: %s", e.what());
    } catch (...) {
        qCritical("Unhandled error of an unknown kind");
    }
}

void Application::runGuarded(const std::function<void()>& work) noexcept {
    try {
        work();
    } catch (...) {
        reportUnhandledError(std::current_exception());
    }
}

} // namespace gui
