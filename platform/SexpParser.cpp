/*
 * Reads the message in a single pass. The reader keeps a stack of the lists still open, and the
 * first '(' at depth zero starts a new predicate whose first atom becomes its name. Every other
 * atom goes into the innermost open list, and every nested '(' adds a sub-list there. The first
 * error stops reading and is kept for the message on standard error. Parse builds the result in
 * the parser's scratch memory when no earlier result still holds it.
 */
#include "SexpParser.h"

#include <iostream>
#include <vector>

namespace oxygen {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Atoms are most of a message's bytes, so their end is found by table.
struct DelimiterTable
{
    // isDelimiter() value-initialises every entry to false before the six delimiters are set, all
    // at compile time.
    constexpr DelimiterTable() : isDelimiter()
    {
        for (const char c : {' ', '\t', '\n', '\r', '(', ')'})
            isDelimiter[static_cast<unsigned char>(c)] = true;
    }
    bool isDelimiter[256];
};

constexpr DelimiterTable kDelimiters;

bool IsDelimiter(char c) { return kDelimiters.isDelimiter[static_cast<unsigned char>(c)]; }

// Builds the predicates of one message; reports the first error it meets.
class SexpReader
{
public:
    explicit SexpReader(const std::string& text) : mText(text) { }

    bool Read(PredicateList& predicates)
    {
        while (mPos < mText.size()) {
            const char c = mText[mPos];
            if (IsBlank(c))
                ++mPos;
            else if (c == '(')
                OpenList(predicates);
            else if (c == ')')
                CloseList();
            else
                ReadAtom();
            // Stops at the first error, so later text is never read.
            if (!mError.empty())
                return false;
        }
        if (!mOpen.empty())
            return Fail("truncated message (unclosed parenthesis)");
        return true;
    }

    const std::string& Error() const { return mError; }

private:
    bool Fail(const char* why)
    {
        // Only the first reason is kept; later failures leave it unchanged.
        if (mError.empty())
            mError = why;
        return false;
    }

    void OpenList(PredicateList& predicates)
    {
        ++mPos;
        // At depth zero the '(' opens a new predicate, whose parameter list becomes the bottom of
        // the stack.
        if (mOpen.empty()) {
            mPredicate = &predicates.AddPredicate();
            mNeedName = true;
            mOpen.push_back(&mPredicate->parameter);
            return;
        }
        // A '(' that comes before the predicate's name is read, as in "((a))", fails.
        if (mNeedName) {
            Fail("list without a name at the top level");
            return;
        }
        // The stack counts the predicate's own list, so at most kMaxDepth lists are open at once.
        // The 33rd nested '(' fails.
        if (static_cast<int>(mOpen.size()) >= SexpParser::kMaxDepth) {
            Fail("nested too deeply");
            return;
        }
        mOpen.push_back(&mOpen.back()->AddList());
    }

    void CloseList()
    {
        ++mPos;
        if (mOpen.empty()) {
            Fail("unbalanced closing parenthesis");
            return;
        }
        // "()" at the top level fails here, because the name was never read.
        if (mNeedName) {
            Fail("empty list at the top level");
            return;
        }
        mOpen.pop_back();
    }

    void ReadAtom()
    {
        const size_t start = mPos;
        // Starts on a character that is neither a blank nor a parenthesis, so an atom is never
        // empty.
        while (mPos < mText.size() && !IsDelimiter(mText[mPos]))
            ++mPos;
        if (mOpen.empty()) {
            Fail("text outside parentheses");
            return;
        }
        const char* atom = mText.data() + start;
        const size_t length = mPos - start;
        // The first atom of a predicate is its name and is not stored in the parameter list.
        if (mNeedName) {
            mPredicate->name.assign(atom, length);
            mNeedName = false;
        } else {
            mOpen.back()->AddAtom(atom, length);
        }
    }

    const std::string& mText;
    size_t mPos = 0;
    std::vector<zeitgeist::ParameterList*> mOpen;
    Predicate* mPredicate = nullptr;
    bool mNeedName = false;
    std::string mError;
};

} // namespace

boost::shared_ptr<PredicateList> SexpParser::Parse(const std::string& input)
{
    // The scratch memory is allocated on the first call and then kept for later calls.
    if (!mScratch)
        mScratch.reset(new std::byte[kScratchSize]);
    // The predicates hold the scratch memory as long as they live: while an
    // earlier result still does, this one gets memory of its own.
    boost::shared_ptr<PredicateList> predicates(mScratch.use_count() == 1 ? new PredicateList(mScratch, kScratchSize)
                                                                          : new PredicateList);
    SexpReader reader(input);
    // When reading fails, the partly built list is freed as this function returns, which hands the
    // scratch memory back for the next call.
    if (!reader.Read(*predicates)) {
        std::cerr << "(SexpParser) message dropped: " << reader.Error() << std::endl;
        return boost::shared_ptr<PredicateList>();
    }
    return predicates;
}

} // namespace oxygen
