#include "kit/ADMWrappers.h"
