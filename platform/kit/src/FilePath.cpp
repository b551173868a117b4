#include "kit/FilePath.h"
