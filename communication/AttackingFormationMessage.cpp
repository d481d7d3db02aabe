/*
 * Writes this agent's attacking role assignment into a say message. It is six characters, one per
 * role, each a uniform number coded by AudioCodec.
 */
#include "AttackingFormationMessage.h"

#include "AttackingFormationMessageParser.h"
#include "AudioCodec.h"
#include "Formation.h"

std::size_t AttackingFormationMessage::slength() { return AttackingFormationMessageParser::slength(); }

char AttackingFormationMessage::header() const { return AttackingFormationMessageParser::sheader(); }

std::size_t AttackingFormationMessage::length() const { return slength(); }

bool AttackingFormationMessage::toStr(std::string& msg)
{
    // If the six characters would not fit in the frame, nothing is appended and false is returned.
    if (exceedsFrame(msg, slength()))
        return false;
    // This order must match the order in which the parser fills its members.
    const int unums[]
        = {mFormation.GetAttackerUnum(),      mFormation.GetOffenMidfielderUnum(), mFormation.GetLeftAttackerUnum(),
           mFormation.GetRightAttackerUnum(), mFormation.GetLeftMidfielderUnum(),  mFormation.GetRightMidfielderUnum()};
    for (int unum : unums)
        msg += AudioCodec::unum2hex(unum);
    return true;
}
