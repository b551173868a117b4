#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace gui {

// Raised by Application::yield() once a quit was asked for during that yield, so that the handler
// that yielded ends at once instead of running its work to the end before the event loop can stop.
// It is not an error: the framework ends it silently where it called the handler. It derives from
// nothing, so that a handler's catch of errors does not stop it.
struct QuitUnwind {};

// The framework's application class. A program derives its application object from it and makes
// exactly one, before any window.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Calls the start-up routine once, then runs the event loop until a quit, and answers the
    // status given to the quit. An error that escapes the start-up routine is reported and the
    // program ends with status 1. Windows still open at the end are destroyed here.
    int run(const std::function<void()>& startUp);

    // Ends the event loop; run() then answers the status. Asked for inside a yield, it also ends
    // the handler that yielded (see QuitUnwind).
    static void quit(int status);

    // Lets the event loop deliver pending work once, from inside a handler. Raises QuitUnwind when
    // that work asked for a quit.
    static void yield();

    // The report for an error that escaped a handler: written to the program's error output
    // through Qt's message handler. The program goes on.
    static void reportUnhandledError(const std::exception_ptr& error) noexcept;

    // Runs the work, handing any error that escapes it to the unhandled-error report; a
    // QuitUnwind ends it silently. Qt does not let exceptions cross its event loop, so every
    // handler the framework calls goes through here.
    static void runGuarded(const std::function<void()>& work) noexcept;

private:
    static bool quitAsked_;
};

} // namespace gui
