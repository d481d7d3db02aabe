#ifndef TARNWICK_SEXPPARSER_H
#define TARNWICK_SEXPPARSER_H

#include "BaseParser.h"

#include <cstddef>
#include <memory>

namespace oxygen {

// The S-expression reader for server messages. A message is a sequence of
// lists "(name ...)"; an atom is a run of characters other than blanks and
// parentheses. Unbalanced, truncated or too deeply nested text, text outside
// the lists and a list without a name give no predicates and one line on
// standard error.
class SexpParser : public BaseParser
{
public:
    static constexpr int kMaxDepth = 32;

    boost::shared_ptr<PredicateList> Parse(const std::string& input) override;

private:
    // The predicates of one message are built in the same memory every cycle,
    // which stays in the processor's caches between the cycles; a result
    // still held when the next message comes gets memory of its own.
    static constexpr size_t kScratchSize = 96 * 1024;
    std::shared_ptr<std::byte[]> mScratch;
};

} // namespace oxygen

#endif
