// The motion objects that the behaviour's skills share, built before main in
// this order. Their constructors read no other global object.
#include "GeneralWalk.h"
#include "HandleBallCoordinate.h"
#include "NaoWalkBehavior.h"
#include "ReadData.h"

GeneralWalk generalWalker;
ReadData readData;
HandleBallCoordinate handleBall;
NaoWalkBehavior naowalk;
