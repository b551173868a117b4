// The host actions played through AIActionManagerSuite.PlayActionEvent and the keys of their
// parameters (AIDocumentSuites.h says what each action does with them). The macros are the one
// spelling of each name and key, for C and C++ alike.
#pragma once

#include "sdk/ErrorCodes.h"

#include <stdint.h>

// A parameter key from its four characters, of the type the action manager takes.
#define SDK_ACTION_KEY(a, b, c, d) ((uint32_t)SDK_FOUR_CHAR_CODE(a, b, c, d))

// Writes a copy of the current document.
#define kAISaveACopyAsAction "adobe_saveACopyAs"
// The copy's path (text).
#define kAISaveACopyAsNameKey SDK_ACTION_KEY('n', 'a', 'm', 'e')
// The name of the file format to write (text).
#define kAISaveACopyAsFormatKey SDK_ACTION_KEY('f', 'r', 'm', 't')
// The extension the path is given when it lacks it (text).
#define kAISaveACopyAsExtensionKey SDK_ACTION_KEY('e', 'x', 't', 'n')

// Prints the current document once.
#define kAIPrintAction "ai11_print_plugin"
// The print preset's name (text).
#define kAIPrintPresetKey SDK_ACTION_KEY('s', 't', 'y', 'l')

// Closes the current document without saving.
#define kAICloseDocumentAction "adobe_closeDocument"
// An integer the plug-in passes as 0; the host does not read it.
#define kAICloseDocumentAllKey SDK_ACTION_KEY('a', 'l', 'l', '.')
