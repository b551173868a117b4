#include "kit/Plugin.h"
#include "kit/Error.h"
