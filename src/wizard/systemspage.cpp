#include "wizard/systemspage.h"
