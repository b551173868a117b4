#include "macos/Files.h"
#include "macos/MacTypes.h"
