#pragma once

#include "gui/application.h"

// The installer's application object. It handles nothing itself: every action happens in the
// press handlers of the windows.
class App : public gui::Application {
public:
    App(int& argc, char** argv);
};
