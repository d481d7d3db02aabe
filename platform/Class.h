#ifndef TARNWICK_CLASS_H
#define TARNWICK_CLASS_H

#include "GCValue.h"
#include "Leaf.h"
#include "ParameterList.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zeitgeist {

// The scripting description of one kind of object: its name (the leaf's
// name), the names of its base classes, the script commands its instances
// answer and how to create one.
class Class : public Leaf
{
public:
    explicit Class(const std::string& name) : Leaf(name) { }

    // A newly allocated instance; the caller owns it.
    virtual Object* CreateInstance() const = 0;
    // Fills the base-class names and the command table; the core calls it
    // once, when it registers the class.
    virtual void DefineClass() = 0;

    const std::vector<std::string>& GetBaseClasses() const { return mBaseClasses; }
    bool SupportsCommand(const std::string& command) const;

    // Runs the named command on object with the arguments in. Nil when the
    // class has no such command or object is not an instance of the class.
    GCValue Invoke(Object& object, const std::string& command, const ParameterList& in) const;

protected:
    // Binds a command to a function that takes the class's own object type.
    template <typename T>
    void BindCommand(const std::string& command, GCValue (*function)(T*, const ParameterList&))
    {
        mFunctions[command] = [function](Object& object, const ParameterList& in) {
            T* target = dynamic_cast<T*>(&object);
            return target != nullptr ? function(target, in) : GCValue();
        };
    }

    std::vector<std::string> mBaseClasses;

private:
    using TCommand = std::function<GCValue(Object&, const ParameterList&)>;
    std::map<std::string, TCommand> mFunctions;
};

} // namespace zeitgeist

#endif
