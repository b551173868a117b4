/*
 * Creates the application and runs it with openMainWindow as its start-up routine.
 */
#include "app.h"
#include "start_up.h"

int main(int argc, char* argv[]) {
    App app(argc, argv);
    return app.run(openMainWindow);
}
