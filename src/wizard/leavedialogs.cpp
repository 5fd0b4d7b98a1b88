#include "wizard/leavedialogs.h"
