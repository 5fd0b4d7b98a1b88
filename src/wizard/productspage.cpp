#include "wizard/productspage.h"
