#include "wizard/savedialogs.h"
