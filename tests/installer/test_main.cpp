#include "app.h"

#include <gtest/gtest.h>

#include <optional>

// The installer's own application object serves every test. Test discovery runs this program only
// to list the tests, without a display: no application object is made then.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::optional<App> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        app.emplace(argc, argv);
        // A test closes windows on its own; the last one closed must not end a later test's loop.
        App::setQuitOnLastWindowClosed(false);
        App::setQuitLockEnabled(false);
    }
    return RUN_ALL_TESTS();
}
