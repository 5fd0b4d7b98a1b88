#include "wizard/temperaturepage.h"
