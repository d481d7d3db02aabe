#ifndef TARNWICK_TIMER_H
#define TARNWICK_TIMER_H

// Counts calls of IsTimeOut against a limit. Without a limit it never runs out.
class Timer
{
public:
    void SetLimitTime(int limit);
    int GetLimitTime() const { return mLimit; }
    void ClearLimitTime();
    // Restarts the count at 0.
    void ClearCounter() { mCount = 0; }
    // Advances the count by one and answers whether it has passed the limit.
    bool IsTimeOut();

private:
    int mLimit = 0;
    bool mHasLimit = false;
    int mCount = 0;
};

#endif
