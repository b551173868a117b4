#include "kit/HostMemory.h"
