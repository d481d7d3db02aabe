#ifndef TARNWICK_BASEPARSER_H
#define TARNWICK_BASEPARSER_H

#include "Object.h"
#include "PredicateList.h"

#include <boost/shared_ptr.hpp>
#include <string>

namespace oxygen {

// Turns the text of one message into its predicates.
class BaseParser : public zeitgeist::Object
{
public:
    // An empty pointer when the text is not a well-formed message.
    virtual boost::shared_ptr<PredicateList> Parse(const std::string& input) = 0;
};

} // namespace oxygen

#endif
