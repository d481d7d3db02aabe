#ifndef TARNWICK_LEAF_H
#define TARNWICK_LEAF_H

#include "Object.h"

#include <string>
#include <utility>

namespace zeitgeist {

// A named object of the scripting layer.
class Leaf : public Object
{
public:
    explicit Leaf(std::string name = std::string()) : mName(std::move(name)) { }

    const std::string& GetName() const { return mName; }

private:
    std::string mName;
};

} // namespace zeitgeist

#endif
