#include "SubtractiveRandom.h"

#include <cstdlib>

namespace {

const int MBIG = 1000000000;
const int MSEED = 161803398;
const int MZ = 0;
const double FAC = 1.0e-9;
const int TableSize = 55;
const int Lag = 31;

struct GeneratorState
{
    int ma[TableSize + 1] = {}; // ma[0] is not used
    int inext = 0;
    int inextp = 0;
    bool initialised = false;
};

int wrapBelowZero(int value) { return value < MZ ? value + MBIG : value; }

// The seed's magnitude, taken modulo MSEED when it is larger, so that the
// table holds only values in [0, MBIG) (and the most negative int stays in range).
int seedMagnitude(int seed)
{
    const long long magnitude = std::llabs(static_cast<long long>(seed));
    return static_cast<int>(magnitude > MSEED ? magnitude % MSEED : magnitude);
}

void initialise(GeneratorState& state, int seed)
{
    state.initialised = true;
    int mj = (MSEED - seedMagnitude(seed)) % MBIG;
    state.ma[TableSize] = mj;
    int mk = 1;
    for (int i = 1; i < TableSize; ++i) {
        const int ii = (21 * i) % TableSize;
        state.ma[ii] = mk;
        mk = wrapBelowZero(mj - mk);
        mj = state.ma[ii];
    }
    for (int round = 0; round < 4; ++round)
        for (int i = 1; i <= TableSize; ++i)
            state.ma[i] = wrapBelowZero(state.ma[i] - state.ma[1 + (i + 30) % TableSize]);
    state.inext = 0;
    state.inextp = Lag;
}

int advance(int index) { return index + 1 > TableSize ? 1 : index + 1; }

int draw(GeneratorState& state)
{
    state.inext = advance(state.inext);
    state.inextp = advance(state.inextp);
    const int mj = wrapBelowZero(state.ma[state.inext] - state.ma[state.inextp]);
    state.ma[state.inext] = mj;
    return mj;
}

} // namespace

float SubtractiveRandom::ran3(int* seed)
{
    static GeneratorState state;
    if (*seed < 0 || !state.initialised) {
        initialise(state, *seed);
        *seed = 1;
    }
    return static_cast<float>(draw(state) * FAC);
}

double SubtractiveRandom::choose_random_value() { return ran3(&mSeed); }

int SubtractiveRandom::choose_random_int_value(int n)
{
    const int value = static_cast<int>(ran3(&mSeed) * static_cast<double>(n));
    // A draw close to 1 rounds up to 1.0f and would give n itself.
    if (n > 0 && value >= n)
        return n - 1;
    return value;
}

void SubtractiveRandom::set_seed(int s) { mSeed = s; }
