/*
 * Each instance owns a fresh Core, shared only through the handles GetCore gives out.
 */
#include "Zeitgeist.h"

namespace zeitgeist {

Zeitgeist::Zeitgeist(const std::string& name) : mName(name), mCore(new Core) { }

} // namespace zeitgeist
