#ifndef TARNWICK_PREDICATE_H
#define TARNWICK_PREDICATE_H

#include "ParameterList.h"

#include <string>

namespace oxygen {

// One top-level expression of a message: (name parameter...).
class Predicate
{
public:
    // A position inside one of the predicate's (possibly nested) lists.
    struct Iterator
    {
        Iterator(const zeitgeist::ParameterList& list, zeitgeist::ParameterList::const_iterator at)
            : list(&list), iter(at)
        { }
        const zeitgeist::ParameterList* list;
        zeitgeist::ParameterList::const_iterator iter;
    };

    explicit Predicate(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) : parameter(memory) { }

    std::string name;
    zeitgeist::ParameterList parameter;

    // The first parameter of the predicate.
    Iterator begin() const { return Iterator(parameter, parameter.begin()); }

    // Reads the value at iter without moving it.
    template <typename T>
    bool GetValue(const Iterator& iter, T& value) const
    {
        return iter.list->GetValue(iter.iter, value);
    }

    // Finds the sub-list called name in iter's list and reads the value behind
    // the name; iter does not move.
    template <typename T>
    bool GetValue(const Iterator& iter, const std::string& name, T& value) const
    {
        Iterator found = iter;
        return FindParameter(found, name) && GetValue(found, value);
    }

    // Moves iter into the sub-list called name of its list, behind the name.
    bool FindParameter(Iterator& iter, const std::string& name) const;

    // Reads the value at iter and moves on when that succeeds.
    template <typename T>
    bool AdvanceValue(Iterator& iter, T& value) const
    {
        return iter.list->AdvanceValue(iter.iter, value);
    }

    // Enters the sub-list at iter (iter then points at its first element).
    bool DescentList(Iterator& iter) const;
};

} // namespace oxygen

#endif
