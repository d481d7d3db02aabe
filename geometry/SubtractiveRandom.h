#ifndef TARNWICK_SUBTRACTIVERANDOM_H
#define TARNWICK_SUBTRACTIVERANDOM_H

// Uniform random numbers from Knuth's subtractive generator. All objects share
// one generator table, so their draws interleave on a single sequence; a
// negative seed rebuilds that table at the object's next draw.
class SubtractiveRandom
{
public:
    SubtractiveRandom() = default;

    // The next number of the shared sequence, in [0, 1]. Rebuilds the table
    // first when *seed is negative or no table was built yet, then sets *seed
    // to 1. Seeds beyond the generator's constant are reduced modulo it.
    float ran3(int* seed);

    double choose_random_value();
    // 0 to n - 1 for a positive n.
    int choose_random_int_value(int n);
    // A negative seed restarts the shared sequence at the next draw; a
    // non-negative one changes nothing once the table exists.
    void set_seed(int s);

private:
    int mSeed = -23432;
};

#endif
