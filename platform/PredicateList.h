#ifndef TARNWICK_PREDICATELIST_H
#define TARNWICK_PREDICATELIST_H

#include "Predicate.h"

#include <vector>

namespace oxygen {

// The predicates of one message in message order.
class PredicateList
{
public:
    using TList = std::vector<Predicate>;
    using const_iterator = TList::const_iterator;

    const_iterator begin() const { return mList.begin(); }
    const_iterator end() const { return mList.end(); }
    size_t GetSize() const { return mList.size(); }
    Predicate& AddPredicate()
    {
        // A perceptor message has about forty predicates: grow once, not six times.
        if (mList.empty())
            mList.reserve(64);
        return mList.emplace_back();
    }

private:
    TList mList;
};

} // namespace oxygen

#endif
