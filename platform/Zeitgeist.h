#ifndef TARNWICK_ZEITGEIST_H
#define TARNWICK_ZEITGEIST_H

#include "Core.h"

#include <boost/shared_ptr.hpp>
#include <string>

namespace zeitgeist {

// A private simulator core, named after the directory it would load from.
class Zeitgeist
{
public:
    explicit Zeitgeist(const std::string& name);

    boost::shared_ptr<Core> GetCore() const { return mCore; }
    const std::string& GetName() const { return mName; }

private:
    std::string mName;
    boost::shared_ptr<Core> mCore;
};

} // namespace zeitgeist

#endif
