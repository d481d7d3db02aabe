#ifndef TARNWICK_CORE_H
#define TARNWICK_CORE_H

#include "Object.h"

#include <boost/shared_ptr.hpp>
#include <set>
#include <string>

namespace zeitgeist {

// Creates objects by class name from the bundles imported so far.
class Core
{
public:
    // Makes the classes of a bundle available; false for an unknown bundle.
    bool ImportBundle(const std::string& bundle);
    // An empty handle for a class that no imported bundle provides.
    boost::shared_ptr<Object> New(const std::string& className);

private:
    std::set<std::string> mBundles;
};

} // namespace zeitgeist

#endif
