#include "wizard/schemepictures.h"
