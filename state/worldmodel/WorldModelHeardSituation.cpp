// What the teammates said about opponents at the ball.
#include "WorldModel.h"

#include "Say.h"

namespace {
// A teammate's report of an opponent at the ball counts for this long.
const double kSaidOpponentMaxAge = 1.5;
} // namespace

bool WorldModel::IsThereAnyOpponentCloseToBallSaidByTeammate() const
{
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        if (GetCurrentServerTime() - say.GetSaidTime(unum) < kSaidOpponentMaxAge && !say.AgentWasFallDown(unum)
            && say.AgentCanSeeBall(unum) && say.GetAgentUnum(unum) != 0 && say.ThereIsOpponentCloseToBall(unum))
            return true;
    }
    return false;
}
