#include "wizard/systemcounts.h"
