#ifndef TARNWICK_PARAMETERLIST_H
#define TARNWICK_PARAMETERLIST_H

#include <memory_resource>
#include <string>
#include <vector>

namespace zeitgeist {

class ParameterValue;

// An ordered list of atoms and nested lists. Values are read as float, int or
// string: a numeric read of a text that is not wholly a finite number fails; a
// string read of any atom gives its text; any read of a nested list fails.
class ParameterList
{
public:
    // Lists hold their elements by value, and the lists of one message all
    // take their memory from that message's arena.
    using TVector = std::pmr::vector<ParameterValue>;
    using const_iterator = TVector::const_iterator;

    explicit ParameterList(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) : mValues(memory) { }
    ParameterList(ParameterList&&) = default;
    ParameterList& operator=(ParameterList&&) = default;

    const_iterator begin() const { return mValues.begin(); }
    const_iterator end() const { return mValues.end(); }
    int GetSize() const { return static_cast<int>(mValues.size()); }
    bool IsEmpty() const { return mValues.empty(); }
    bool IsList(const_iterator iter) const;

    void AddValue(std::string atom);
    void AddAtom(const char* text, size_t length);
    void AddValue(int value) { AddValue(std::to_string(value)); }
    ParameterList& AddList();

    // Reads the value at iter; false when iter is at the end or the value
    // has another kind.
    bool GetValue(const_iterator iter, float& value) const;
    bool GetValue(const_iterator iter, int& value) const;
    bool GetValue(const_iterator iter, std::string& value) const;

    // Reads the value at iter and, when that succeeds, moves iter on.
    template <typename T>
    bool AdvanceValue(const_iterator& iter, T& value) const
    {
        if (!GetValue(iter, value))
            return false;
        ++iter;
        return true;
    }

    // The first nested list whose first element is the atom name, searching
    // the whole list; end() when there is none.
    const_iterator FindList(const std::string& name) const;

private:
    TVector mValues;
};

// One element of a parameter list: an atom (its text) or a nested list.
class ParameterValue
{
public:
    explicit ParameterValue(std::string atom) : mAtom(std::move(atom)) { }
    ParameterValue(const char* text, size_t length) : mAtom(text, length) { }
    // A nested list whose elements live in memory.
    explicit ParameterValue(std::pmr::memory_resource* memory) : mList(memory), mIsList(true) { }

    bool IsList() const { return mIsList; }
    const std::string& GetAtom() const { return mAtom; }
    // Empty for an atom.
    const ParameterList& GetList() const { return mList; }
    ParameterList& GetList() { return mList; }

private:
    std::string mAtom;
    ParameterList mList;
    bool mIsList = false;
};

inline bool ParameterList::IsList(const_iterator iter) const { return iter != end() && iter->IsList(); }

} // namespace zeitgeist

#endif
