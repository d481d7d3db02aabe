/*
 * Declares the parser for the attacking formation say message. It keeps the last decoded role
 * numbers for the getters, and each parse overwrites all six.
 */
#ifndef TARNWICK_ATTACKINGFORMATIONMESSAGEPARSER_H
#define TARNWICK_ATTACKINGFORMATIONMESSAGEPARSER_H

#include "SayMessageParser.h"
#include <cstddef>

// The uniform numbers the sender's formation gave the six attacking roles;
// 0 where no agent holds the role.
class AttackingFormationMessageParser : public SayMessageParser
{
public:
    // The writer returns this same header, so both sides agree on 'a'.
    static constexpr char sheader() { return 'a'; }
    // This length sets the size of the writer's output, the shortest input the parser accepts, and
    // the number of members it fills.
    static constexpr std::size_t slength() { return 6; }

    char header() const override { return sheader(); }
    int parse(const char* s) override;

    // A number outside 1..11 becomes 0.
    static void AssertUnum(int& unum);

    int getAttackerUnum() const { return attackerUnum; }
    int getOffenMidfielderUnum() const { return offenMidfielderUnum; }
    int getLeftAttackerUnum() const { return leftAttackerUnum; }
    int getRightAttackerUnum() const { return rightAttackerUnum; }
    int getLeftMidfielderUnum() const { return leftMidfielderUnum; }
    int getRightMidfielderUnum() const { return rightMidfielderUnum; }

private:
    // Every role reads 0, the value for no holder, until a message is parsed.
    int attackerUnum = 0;
    int offenMidfielderUnum = 0;
    int leftAttackerUnum = 0;
    int rightAttackerUnum = 0;
    int leftMidfielderUnum = 0;
    int rightMidfielderUnum = 0;
};

#endif
