/*
 * Moves a predicate iterator into nested lists, either by the name at the head of a list or into
 * the list it points at.
 */
#include "Predicate.h"

namespace oxygen {

bool Predicate::FindParameter(Iterator& iter, const std::string& name) const
{
    const auto found = iter.list->FindList(name);
    if (found == iter.list->end())
        return false;
    const zeitgeist::ParameterList& sub = found->GetList();
    // FindList returns only non-empty lists, so the step past the name is valid; the new position
    // may be end().
    iter = Iterator(sub, std::next(sub.begin()));
    return true;
}

bool Predicate::DescentList(Iterator& iter) const
{
    if (!iter.list->IsList(iter.iter))
        return false;
    const zeitgeist::ParameterList& sub = iter.iter->GetList();
    iter = Iterator(sub, sub.begin());
    return true;
}

} // namespace oxygen
