// The older vote over whole formation codes: the most common code among the
// fresh, standing teammates overrules this agent's own.
#include "Formation.h"

#include "AudioCodec.h"
#include "FormationWorld.h"

namespace {

// Uniform number 1 is left out of the code and out of the adopted roles; the loops run from here
// up to kMaxUniformNumber.
const int kFirstFieldPlayer = 2;
const int kMinFormationCodeRun = 3;
// MyFormationCode and the run count accept only codes of exactly this length, one character per
// field player.
const std::size_t kFormationCodeLength = 10;

} // namespace

// Builds this agent's code by turning each field player's role into its offset from ROLE_GOALIE
// and appending AudioCodec::getHexChar of it; a role whose offset falls outside 1..10, ROLE_NULL
// included, is written as 12 instead.
std::string Formation::MyFormationCode() const
{
    std::string code;
    for (int teammate = kFirstFieldPlayer; teammate <= kMaxUniformNumber; ++teammate) {
        int value = agentRolePos[teammate].role - ROLE_GOALIE;
        if (value < 1 || value > 10)
            value = 12;
        code += AudioCodec::getHexChar(value);
    }
    // A code of the wrong length comes back empty, and the run count skips empty codes, so such an
    // agent casts no vote at all.
    if (code.size() != kFormationCodeLength)
        code.clear();
    return code;
}

// Overwrites every field player's role with the one the voter reports for it through
// world->GetRole, moves each to that role's node, and records in roleUnum the holder of each role
// from ROLE_ATTACKER to ROLE_DEFENSIVE_MIDFIELDER.
void Formation::AdoptFormationCodeOf(int voter)
{
    for (int teammate = kFirstFieldPlayer; teammate <= kMaxUniformNumber; ++teammate) {
        const Role role = world->GetRole(voter, teammate);
        agentRolePos[teammate].role = role;
        agentRolePos[teammate].pos = GetFormationNodePos(role);
        if (role >= ROLE_ATTACKER && role <= ROLE_DEFENSIVE_MIDFIELDER)
            roleUnum[role - ROLE_ATTACKER] = teammate;
    }
}

void Formation::UpdateFormationByVotingSystem()
{
    const int myNumber = world->GetMyNumber();
    if (!IsValidUnum(myNumber))
        return;
    // Every entry is rebuilt on each call; a teammate whose report is stale, who has fallen or
    // whose formation is not believable keeps an empty code and so casts no vote.
    for (int unum = 1; unum <= kMaxUniformNumber; ++unum) {
        // The number travels with the code because the sort reorders entries and the winner's
        // number is needed afterwards.
        formationCodes[unum].unum = unum;
        formationCodes[unum].code.clear();
        if (unum != myNumber && IsFreshReport(unum) && !world->AgentWasFallDown(unum)
            && world->AgentsFormationIsBelievable(unum))
            formationCodes[unum].code = world->GetFormationCode(unum);
    }
    const std::string myCode = MyFormationCode();
    // This agent's own code always takes part, so it counts toward the run it belongs to.
    formationCodes[myNumber].code = myCode;

    // Sorting places equal codes next to each other, so a run of equal neighbours is the vote for
    // that code; entry 0 is left out because GetPivot uses it as scratch.
    QuickSort(formationCodes, 1, kMaxUniformNumber);

    // Longest run of equal full-length codes; of equally long runs the first wins.
    int bestRun = 0;
    int bestFirst = 0;
    int run = 0;
    int runFirst = 0;
    for (int i = 1; i <= kMaxUniformNumber; ++i) {
        const std::string& code = formationCodes[i].code;
        if (code.size() != kFormationCodeLength)
            continue;
        // Each code is compared with the first of the current run. Tracing sorted codes A,A,B,B,B:
        // the run reaches 2 for A, restarts at 1 for B and climbs to 3, so bestRun is 3 and
        // bestFirst points at the first B.
        if (run > 0 && code == formationCodes[runFirst].code) {
            ++run;
        } else {
            run = 1;
            runFirst = i;
        }
        if (run > bestRun) {
            bestRun = run;
            bestFirst = runFirst;
        }
    }

    // A change needs at least three agreeing codes, this agent's own included, and a winner that
    // differs from this agent's code; the roles are then copied from the first voter in the
    // winning run, which is never this agent because its code differs.
    if (bestRun >= kMinFormationCodeRun && formationCodes[bestFirst].code != myCode)
        AdoptFormationCodeOf(formationCodes[bestFirst].unum);
}

// Sorts entries low..high, both inclusive, in place by code in ascending string order.
void Formation::QuickSort(FormationCode* codes, int low, int high)
{
    if (low >= high)
        return;
    const int pivot = GetPivot(codes, low, high);
    QuickSort(codes, low, pivot - 1);
    QuickSort(codes, pivot + 1, high);
}

// The pivot record waits in entry 0 while the others are moved around it.
int Formation::GetPivot(FormationCode* codes, int low, int high)
{
    // Hole-filling partition: from each end in turn an entry on the wrong side of the pivot is
    // moved into the current hole until the ends meet, and the pivot is written back there;
    // entries left of it compare no greater, entries right of it no smaller.
    codes[0] = codes[low];
    // A reference is enough because callers start at entry 1, so entry 0 is not written again
    // until the loop ends.
    const std::string& pivot = codes[0].code;
    while (low < high) {
        while (low < high && codes[high].code >= pivot)
            --high;
        codes[low] = codes[high];
        while (low < high && codes[low].code <= pivot)
            ++low;
        codes[high] = codes[low];
    }
    codes[low] = codes[0];
    return low;
}
