#ifndef TARNWICK_PREDICATELIST_H
#define TARNWICK_PREDICATELIST_H

#include "Predicate.h"

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace oxygen {

// The predicates of one message in message order.
class PredicateList
{
public:
    using TList = std::pmr::vector<Predicate>;
    using const_iterator = TList::const_iterator;

    PredicateList() = default;
    // Takes its memory from scratch first (no other list may use it while
    // this one lives), then from the heap.
    PredicateList(std::shared_ptr<std::byte[]> scratch, size_t size)
        : mScratch(std::move(scratch)), mArena(mScratch.get(), size)
    { }
    PredicateList(const PredicateList&) = delete;
    PredicateList& operator=(const PredicateList&) = delete;

    const_iterator begin() const { return mList.begin(); }
    const_iterator end() const { return mList.end(); }
    size_t GetSize() const { return mList.size(); }
    Predicate& AddPredicate()
    {
        // A perceptor message has about forty predicates: grow once, not six times.
        if (mList.empty())
            mList.reserve(64);
        return mList.emplace_back(&mArena);
    }

private:
    // One arena per message: building and freeing its many small lists costs
    // a few allocations instead of one per list. Declared first (after the
    // memory it may start in), so it outlives everything that lives in it.
    std::shared_ptr<std::byte[]> mScratch;
    std::pmr::monotonic_buffer_resource mArena{kArenaChunk};
    TList mList{&mArena};

    static constexpr size_t kArenaChunk = 16 * 1024;
};

} // namespace oxygen

#endif
