#pragma once

// The installer's start-up routine: opens the main window, which is visible by its settings.
void openMainWindow();
