#include "Core.h"

#include "SexpParser.h"

namespace zeitgeist {

namespace {
const char* const kParserBundle = "sexpparser";
const char* const kParserClass = "SexpParser";
}

bool Core::ImportBundle(const std::string& bundle)
{
    if (bundle != kParserBundle)
        return false;
    mBundles.insert(bundle);
    return true;
}

boost::shared_ptr<Object> Core::New(const std::string& className)
{
    if (className == kParserClass && mBundles.count(kParserBundle))
        return boost::shared_ptr<Object>(new oxygen::SexpParser);
    return boost::shared_ptr<Object>();
}

} // namespace zeitgeist
