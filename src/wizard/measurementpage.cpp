#include "wizard/measurementpage.h"
