#include "wizard/featurespage.h"
