#include "kit/UnicodeString.h"
