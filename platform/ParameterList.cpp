/*
 * Builds lists element by element and reads atoms back as numbers or text. A numeric read succeeds
 * only when std::from_chars consumes the whole atom. Nested lists take their memory from the
 * resource of the list that holds them, so a message's whole tree shares one arena. FindList lets
 * a caller find a named sub-list anywhere in the list.
 */
#include "ParameterList.h"

#include <charconv>
#include <cmath>

namespace zeitgeist {

namespace {
// Most lists of a server message hold two to four elements.
constexpr size_t kTypicalListSize = 4;
} // namespace

void ParameterList::AddValue(std::string atom)
{
    if (mValues.empty())
        mValues.reserve(kTypicalListSize);
    mValues.emplace_back(std::move(atom));
}

void ParameterList::AddAtom(const char* text, size_t length)
{
    if (mValues.empty())
        mValues.reserve(kTypicalListSize);
    mValues.emplace_back(text, length);
}

ParameterList& ParameterList::AddList()
{
    if (mValues.empty())
        mValues.reserve(kTypicalListSize);
    // The new nested list gets this list's memory resource, so it lives in the same arena as its
    // parent.
    mValues.emplace_back(mValues.get_allocator().resource());
    return mValues.back().GetList();
}

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    T parsed{};
    const auto result = std::from_chars(first, last, parsed);
    // Trailing text fails, so "1.5x" is rejected; a leading space or '+' fails too, since
    // from_chars accepts neither. An out-of-range value fails, and value is left unchanged.
    if (result.ec != std::errc() || result.ptr != last)
        return false;
    value = parsed;
    return true;
}

} // namespace

bool ParameterList::GetValue(const_iterator iter, float& value) const
{
    if (iter == end() || iter->IsList())
        return false;
    float parsed = 0.0f;
    // from_chars also parses "inf" and "nan"; the finiteness check turns those away.
    if (!ParseNumber(iter->GetAtom(), parsed) || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ParameterList::GetValue(const_iterator iter, int& value) const
{
    if (iter == end() || iter->IsList())
        return false;
    return ParseNumber(iter->GetAtom(), value);
}

bool ParameterList::GetValue(const_iterator iter, std::string& value) const
{
    if (iter == end() || iter->IsList())
        return false;
    value = iter->GetAtom();
    return true;
}

ParameterList::const_iterator ParameterList::FindList(const std::string& name) const
{
    // Atoms and empty lists are skipped, and a list headed by a nested list never matches. The
    // first match in order wins.
    for (const_iterator iter = begin(); iter != end(); ++iter) {
        if (!iter->IsList())
            continue;
        const ParameterList& list = iter->GetList();
        if (!list.IsEmpty() && !list.begin()->IsList() && list.begin()->GetAtom() == name)
            return iter;
    }
    return end();
}

} // namespace zeitgeist
