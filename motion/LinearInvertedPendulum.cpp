#include "LinearInvertedPendulum.h"

#include <iostream>

#include <tinyxml.h>

LinearInvertedPendulum::LinearInvertedPendulum()
    : rightArmAngle(-120), leftArmAngle(-120), rightElbowAngle(60), leftElbowAngle(-60)
{
    InitRobotModel();
}

void LinearInvertedPendulum::InitRobotModel() { ExtractRobotModelParameter("nao.xml"); }

// A model that cannot be loaded is not fatal: the engine goes on with an
// empty one.
void LinearInvertedPendulum::ExtractRobotModelParameter(const char* file)
{
    TiXmlDocument document(file);
    if (!document.LoadFile())
        std::cout << "can not load xml file: " << file << std::endl;
}
