#ifndef TARNWICK_BASIC_FNV_1_H
#define TARNWICK_BASIC_FNV_1_H

#include <charconv>
#include <cstdint>
#include <set>

namespace tarnwick {

// FNV-1 over the decimal text of a set's elements in ascending order, written
// one after another without separator. The accumulator is 64 bits wide and is
// never folded back to 32 bits, whatever the prime and basis.
template <std::uint64_t Prime, std::uint64_t OffsetBasis>
struct basic_fnv_1
{
    std::uint64_t operator()(const std::set<int>& elements) const
    {
        std::uint64_t hash = OffsetBasis;
        char digits[16];
        for (int element : elements) {
            const char* end = std::to_chars(digits, digits + sizeof(digits), element).ptr;
            for (const char* c = digits; c != end; ++c) {
                hash *= Prime;
                hash ^= static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(*c)));
            }
        }
        return hash;
    }
};

} // namespace tarnwick

#endif
