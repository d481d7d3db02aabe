/*
 * Looks commands up in the class's table: Invoke gives a nil GCValue when none is bound, otherwise
 * the bound wrapper's result.
 */
#include "Class.h"

namespace zeitgeist {

bool Class::SupportsCommand(const std::string& command) const { return mFunctions.count(command) != 0; }

GCValue Class::Invoke(Object& object, const std::string& command, const ParameterList& in) const
{
    const auto found = mFunctions.find(command);
    if (found == mFunctions.end())
        return GCValue();
    return found->second(object, in);
}

} // namespace zeitgeist
