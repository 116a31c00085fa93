// The cafeteria template's references for the level controller (fields only).
#include "core/AreaFetcherScript.h"
