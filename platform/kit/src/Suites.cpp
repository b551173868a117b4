#include "kit/Suites.h"
