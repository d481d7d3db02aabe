#ifndef TARNWICK_CORE_H
#define TARNWICK_CORE_H

#include "Object.h"

#include <boost/shared_ptr.hpp>
#include <map>
#include <set>
#include <string>

namespace zeitgeist {

class Class;

// Creates objects by class name from the bundles imported so far and from
// the class objects registered with it.
class Core
{
public:
    // Makes the classes of a bundle available; false for an unknown bundle.
    bool ImportBundle(const std::string& bundle);
    // Lets the class define itself and keeps it under its name; false for an
    // empty handle or a name already taken.
    bool RegisterClassObject(const boost::shared_ptr<Class>& classObject);
    // The class registered under name; an empty handle when there is none.
    boost::shared_ptr<Class> GetClass(const std::string& name) const;
    // An empty handle for a class that neither an imported bundle nor a
    // registered class object provides.
    boost::shared_ptr<Object> New(const std::string& className);

private:
    std::set<std::string> mBundles;
    std::map<std::string, boost::shared_ptr<Class>> mClasses;
};

} // namespace zeitgeist

#endif
