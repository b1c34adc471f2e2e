// The model defines sc_main itself.
#include "entry-point-func.h"
