/*
 * Setting or clearing a limit leaves the count as it is. The count stops at the largest int.
 */
#include "Timer.h"

void Timer::SetLimitTime(int limit)
{
    mLimit = limit;
    mHasLimit = true;
}

void Timer::ClearLimitTime()
{
    mLimit = 0;
    mHasLimit = false;
}

bool Timer::IsTimeOut()
{
    if (mCount < 0x7fffffff)
        ++mCount;
    return mHasLimit && mCount > mLimit;
}
