#include "wizard/flowranges.h"
