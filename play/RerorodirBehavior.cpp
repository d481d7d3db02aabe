#include "RerorodirBehavior.h"

RerorodirBehavior::RerorodirBehavior() { }
