#ifndef TARNWICK_GCVALUE_H
#define TARNWICK_GCVALUE_H

#include <optional>

namespace zeitgeist {

// What a script command answers: nil, or a truth value.
class GCValue
{
public:
    GCValue() = default;
    explicit GCValue(bool value) : mBool(value) { }

    bool IsNil() const { return !mBool.has_value(); }

    bool operator==(const GCValue& other) const { return mBool == other.mBool; }
    bool operator!=(const GCValue& other) const { return !(*this == other); }

private:
    std::optional<bool> mBool;
};

} // namespace zeitgeist

#endif
