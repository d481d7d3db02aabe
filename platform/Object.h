#ifndef TARNWICK_OBJECT_H
#define TARNWICK_OBJECT_H

namespace zeitgeist {

// Base of every object the simulator core creates by class name.
class Object
{
public:
    virtual ~Object() = default;
};

} // namespace zeitgeist

#endif
