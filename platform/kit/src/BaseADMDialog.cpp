#include "kit/BaseADMDialog.h"
