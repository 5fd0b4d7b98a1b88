#include "wizard/finalpage.h"
