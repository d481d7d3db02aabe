#include "SexpParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Any byte string must parse or be refused without a crash, and every
// predicate of an accepted message must be walkable with typed reads.
namespace {

void Walk(const oxygen::Predicate& predicate, const zeitgeist::ParameterList& list, int depth)
{
    for (auto iter = list.begin(); iter != list.end(); ++iter) {
        oxygen::Predicate::Iterator at(list, iter);
        float f;
        int i;
        std::string s;
        predicate.GetValue(at, f);
        predicate.GetValue(at, i);
        predicate.GetValue(at, s);
        predicate.GetValue(at, "pol", f);
        if (predicate.DescentList(at))
            Walk(predicate, *at.list, depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static oxygen::SexpParser parser;
    const std::string text(reinterpret_cast<const char*>(data), size);
    boost::shared_ptr<oxygen::PredicateList> list = parser.Parse(text);
    if (list)
        for (const oxygen::Predicate& predicate : *list)
            Walk(predicate, predicate.parameter, 0);
    return 0;
}
