#include "kit/Plugin.h"
