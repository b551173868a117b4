#include "macos/CoreFoundation.h"
