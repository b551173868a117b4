#include "gui/application.h"

#include "gui/window.h"

#include <QCoreApplication>
#include <QThread>

#include <stdexcept>

namespace gui {

bool Application::quitAsked_ = false;

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The loop that the quit ended has returned: a later run starts afresh.
    connect(this, &QCoreApplication::aboutToQuit, [] { quitAsked_ = false; });
}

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
    // Without a running loop there is nothing to end, as for Qt's own exit.
    if (QThread::currentThread()->loopLevel() > 0) {
        quitAsked_ = true;
    }
}

void Application::yield() {
    QCoreApplication::processEvents();
    if (quitAsked_) {
        throw QuitUnwind{};
    }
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
    } catch (const QuitUnwind&) {
        // The loop ends as soon as control is back in it.
    } catch (...) {
        reportUnhandledError(std::current_exception());
    }
}

} // namespace gui
