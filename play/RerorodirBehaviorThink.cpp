#include "RerorodirBehavior.h"

std::string RerorodirBehavior::Think() { return ""; }
