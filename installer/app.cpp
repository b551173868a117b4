/*
 * Constructs the application object, passing the command-line arguments to gui::Application.
 */
#include "app.h"

App::App(int& argc, char** argv) : gui::Application(argc, argv) {}
