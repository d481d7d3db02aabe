#ifndef TARNWICK_GOALIECONSTANTS_H
#define TARNWICK_GOALIECONSTANTS_H

// The goalie's numbers in one table. Distances in metres, angles in degrees;
// L is the field length.
struct GoalieConstants
{
    // Ball x above -L * farBallShare: the goalie stays at home.
    static constexpr float farBallShare = 0.25f;
    // Home lies this far in front of the own goal centre.
    static constexpr float homeOffset = 1.0f;
    // Closer than this to home: stand and face the field.
    static constexpr float homeArrivalRadius = 0.5f;
    // The guard point lies on this circle around the own goal centre...
    static constexpr float guardCircleRadius = 1.0f;
    // ...and never closer than this to the goal line.
    static constexpr float guardLineGap = 0.3f;
    // Ball within this of the goal centre: a shot can be blocked; beyond it
    // clearing ends.
    static constexpr float nearBallRadius = 6.0f;
    // A shot is blocked only with the ball within this of straight ahead...
    static constexpr float shotAngle = 15.0f;
    // ...and the goalie closer than this to its guard point.
    static constexpr float blockDistance = 0.4f;
    // Ball distances (both exclusive) at which a clearing pass is prepared.
    static constexpr float clearingPassNear = 0.4f;
    static constexpr float clearingPassFar = 0.8f;
    // Closer than this to the guard point: stand and face the ball.
    static constexpr float guardArrivalRadius = 0.3f;
    // Farther than this from the goal-ball line, and closer than sideStepRange
    // to the guard point: step sideways toward the line.
    static constexpr float sideStepLineOffset = 0.3f;
    static constexpr float sideStepRange = 0.5f;
    // With the ball in front of the goal, walk backward when at least this far
    // ahead of the guard point.
    static constexpr float backwardMargin = 1.0f;
    // Larger turns walk slowly.
    static constexpr float slowTurn = 15.0f;
    // Smaller turns give no turn direction.
    static constexpr float turnDirectionThreshold = 6.0f;
};

#endif
