#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace gui {

// The framework's application class. A program derives its application object from it and makes
// exactly one, before any window.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // Calls the start-up routine once, then runs the event loop until a quit, and answers the
    // status given to the quit. An error that escapes the start-up routine is reported and the
    // program ends with status 1. Windows still open at the end are destroyed here.
    int run(const std::function<void()>& startUp);

    // Ends the event loop; run() then answers the status.
    static void quit(int status);

    // Lets the event loop deliver pending work once, from inside a handler.
    static void yield();

    // The report for an error that escaped a handler: written to the program's error output
    // through Qt's message handler. The program goes on.
    static void reportUnhandledError(const std::exception_ptr& error) noexcept;

    // Runs the work, handing any error that escapes it to the unhandled-error report. Qt does not
    // let exceptions cross its event loop, so every handler the framework calls goes through here.
    static void runGuarded(const std::function<void()>& work) noexcept;
};

} // namespace gui
