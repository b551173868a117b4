#include "kit/AboutMenu.h"
