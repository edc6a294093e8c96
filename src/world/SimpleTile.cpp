#include "src/world/SimpleTile.h"
