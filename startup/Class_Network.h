#ifndef TARNWICK_CLASS_NETWORK_H
#define TARNWICK_CLASS_NETWORK_H

#include "Class.h"

// The scripting class of the connection settings: a Network is a
// zeitgeist/Leaf that answers "setServer" and "setPort".
class Class_Network : public zeitgeist::Class
{
public:
    Class_Network() : zeitgeist::Class("Network") { }

    zeitgeist::Object* CreateInstance() const override;
    void DefineClass() override;
};

#endif
