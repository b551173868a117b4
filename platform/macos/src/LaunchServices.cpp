#include "macos/LaunchServices.h"
