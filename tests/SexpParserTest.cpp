/*
 * Tests the S-expression parser that turns server messages into predicate lists. The tests cover
 * creating it through the simulator core's bundle import, parsing every recorded message, results
 * that stay valid across later parses and the parser's destruction, typed reads of values by name
 * and by position, strict number conversion, grammar acceptance, deep or huge input, and lookups
 * on atoms and empty lists. The helper Parse uses a fresh parser for each call, FindPredicate
 * searches a list by name, and ServerTimeOf reads the time predicate's "now" value. A rejected
 * input gives an empty pointer and a line on stderr, which several tests capture in order to count
 * it or discard it.
 */
#include "SexpParser.h"
#include "BaseParser.h"
#include "TestData.h"
#include "Zeitgeist.h"

#include <boost/pointer_cast.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The parser is local to the call, so no state from an earlier message can affect this result; an
// empty pointer means the text was rejected.
boost::shared_ptr<oxygen::PredicateList> Parse(const std::string& text)
{
    oxygen::SexpParser parser;
    return parser.Parse(text);
}

// Linear search that returns the first predicate with the given name, or nullptr when none has it.
const oxygen::Predicate* FindPredicate(const oxygen::PredicateList& list, const std::string& name)
{
    for (const oxygen::Predicate& predicate : list)
        if (predicate.name == name)
            return &predicate;
    return nullptr;
}

// The server time of a parsed message; not a number when there is none.
float ServerTimeOf(const oxygen::PredicateList& list)
{
    const oxygen::Predicate* time = FindPredicate(list, "time");
    // A quiet NaN marks "no time found"; EXPECT_FLOAT_EQ never accepts NaN, so a missing time
    // fails the caller's check.
    float now = std::nanf("");
    if (time)
        time->GetValue(time->begin(), "now", now);
    return now;
}

} // namespace

TEST(SexpCoreTest, CreatesParserOnlyFromImportedBundle)
{
    zeitgeist::Zeitgeist simCore(".lib/simspark");
    boost::shared_ptr<zeitgeist::Core> core = simCore.GetCore();
    // Before its bundle is imported, the core cannot create a SexpParser; the test also expects
    // importing "rubysceneimporter" to fail.
    EXPECT_FALSE(core->New("SexpParser"));
    EXPECT_FALSE(core->ImportBundle("rubysceneimporter"));
    EXPECT_TRUE(core->ImportBundle("sexpparser"));
    EXPECT_FALSE(core->New("RubySceneImporter"));
    boost::shared_ptr<oxygen::BaseParser> parser
        = boost::dynamic_pointer_cast<oxygen::BaseParser>(core->New("SexpParser"));
    ASSERT_TRUE(parser);
    // The parser created by the core must accept a minimal time message through the BaseParser
    // interface.
    EXPECT_TRUE(parser->Parse("(time (now 1.5))"));
}

TEST(SexpParserTest, EveryRecordedMessageParses)
{
    for (const char* file : {"three-alpha1.txt", "fallen-alpha1.txt"}) {
        const std::vector<std::string> lines = ReadDataLines(file);
        // More than 100 lines per file keeps an empty or cut-off data file from passing by
        // default.
        ASSERT_GT(lines.size(), 100u) << file;
        // Valid messages must parse silently: any text written to stderr during the loop fails the
        // check after it.
        testing::internal::CaptureStderr();
        for (const std::string& line : lines) {
            boost::shared_ptr<oxygen::PredicateList> list = Parse(line);
            ASSERT_TRUE(list) << line;
            ASSERT_NE(nullptr, FindPredicate(*list, "time"));
            ASSERT_NE(nullptr, FindPredicate(*list, "GS"));
        }
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
    }
}

// One parser builds every message in the same memory; a result that is still
// held, or that outlives its parser, must keep its own values.
TEST(SexpParserTest, ResultsStayIntactWhileLaterMessagesAreParsed)
{
    const std::vector<std::string> lines = ReadDataLines("three-alpha1.txt");
    ASSERT_GT(lines.size(), 3u);
    boost::shared_ptr<oxygen::PredicateList> kept;
    {
        oxygen::SexpParser parser;
        kept = parser.Parse("(time (now 7.25))");
        for (const std::string& line : lines)
            ASSERT_TRUE(parser.Parse(line));
        // The held result is dropped before the last parse; that last result must still read 8.5
        // after the parser is destroyed at the closing brace.
        kept.reset();
        kept = parser.Parse("(time (now 8.5))");
    }
    EXPECT_FLOAT_EQ(8.5f, ServerTimeOf(*kept));

    oxygen::SexpParser parser;
    // Here the first result stays held while a second, larger message is parsed with the same
    // parser, and it must keep 1.25.
    boost::shared_ptr<oxygen::PredicateList> first = parser.Parse("(time (now 1.25))");
    boost::shared_ptr<oxygen::PredicateList> second = parser.Parse(lines[1]);
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(1.25f, ServerTimeOf(*first));
}

TEST(SexpParserTest, TypedReadsOnRecordedMessage)
{
    const std::string first = ReadDataLines("three-alpha1.txt").front();
    boost::shared_ptr<oxygen::PredicateList> list = Parse(first);
    ASSERT_TRUE(list);

    const oxygen::Predicate* time = FindPredicate(*list, "time");
    ASSERT_NE(nullptr, time);
    float now = 0;
    EXPECT_TRUE(time->GetValue(time->begin(), "now", now));
    EXPECT_FLOAT_EQ(0.56f, now);
    std::string nowText;
    // The same atom read as a string comes back as its exact source text, "0.56", with no
    // reformatting.
    EXPECT_TRUE(time->GetValue(time->begin(), "now", nowText)); // a number read as text
    EXPECT_EQ("0.56", nowText);

    const oxygen::Predicate* gs = FindPredicate(*list, "GS");
    std::string playMode;
    EXPECT_TRUE(gs->GetValue(gs->begin(), "pm", playMode));
    EXPECT_EQ("BeforeKickOff", playMode);
    int unum = 0;
    EXPECT_FALSE(gs->GetValue(gs->begin(), "unum", unum)); // not in this message
    int wrongKind = 0;
    // "BeforeKickOff" is not an integer, so the typed read fails even though the name "pm" is
    // present.
    EXPECT_FALSE(gs->GetValue(gs->begin(), "pm", wrongKind));
    int scoreLeft = -1;
    EXPECT_TRUE(gs->GetValue(gs->begin(), "sl", scoreLeft));
    EXPECT_EQ(0, scoreLeft);

    const oxygen::Predicate* gyr = FindPredicate(*list, "GYR");
    oxygen::Predicate::Iterator iter = gyr->begin();
    ASSERT_TRUE(gyr->FindParameter(iter, "rt"));
    // Starting at 1 means a sum of 0 can only come from three reads that actually wrote their
    // values.
    float rate[3] = {1, 1, 1};
    for (float& r : rate)
        EXPECT_TRUE(gyr->AdvanceValue(iter, r));
    EXPECT_EQ(0.0f, rate[0] + rate[1] + rate[2]);
    float extra = 0;
    // The iterator has moved past the three rates, so a fourth read finds nothing.
    EXPECT_FALSE(gyr->AdvanceValue(iter, extra)); // past the three rates

    // The vision report: sub-lists entered by name and by position.
    const oxygen::Predicate* see = FindPredicate(*list, "See");
    ASSERT_NE(nullptr, see);
    int lines = 0;
    for (auto item = see->parameter.begin(); item != see->parameter.end(); ++item) {
        ASSERT_TRUE(item->IsList());
        // The iterator starts on this item; DescentList moves into its sub-list and AdvanceValue
        // then reads the leading name atom.
        oxygen::Predicate::Iterator at(see->parameter, item);
        ASSERT_TRUE(see->DescentList(at));
        std::string name;
        ASSERT_TRUE(see->AdvanceValue(at, name));
        if (name == "B") {
            float pol[3];
            ASSERT_TRUE(see->FindParameter(at, "pol"));
            for (float& v : pol)
                ASSERT_TRUE(see->AdvanceValue(at, v));
            EXPECT_FLOAT_EQ(1.88f, pol[0]);
            EXPECT_FLOAT_EQ(0.09f, pol[1]);
            EXPECT_FLOAT_EQ(-58.15f, pol[2]);
        }
        if (name == "L") {
            ++lines;
            EXPECT_EQ(3, item->GetList().GetSize());
            // A line entry holds its name and two pol sub-lists, so element 2 must be a list.
            EXPECT_TRUE(item->GetList().IsList(std::next(item->GetList().begin(), 2)));
        }
    }
    EXPECT_EQ(9, lines);
}

TEST(SexpParserTest, HearItemsKeepTheirPlainValues)
{
    // Two predicates side by side; only the second is read, and its quote and semicolon characters
    // must reach the string unchanged.
    boost::shared_ptr<oxygen::PredicateList> list
        = Parse("(hear Alpha 0.00 self Alpha1says0001......)(hear 12.5 -30.1 a'b\"c;d)");
    ASSERT_TRUE(list);
    ASSERT_EQ(2u, list->GetSize());
    const oxygen::Predicate& second = *std::next(list->begin());
    oxygen::Predicate::Iterator iter = second.begin();
    float time = 0;
    std::string direction, message;
    EXPECT_TRUE(second.AdvanceValue(iter, time));
    EXPECT_TRUE(second.AdvanceValue(iter, direction));
    // GetValue reads at the iterator without moving it, so the last atom needs no further advance.
    EXPECT_TRUE(second.GetValue(iter, message));
    EXPECT_EQ(12.5f, time);
    EXPECT_EQ("-30.1", direction);
    EXPECT_EQ("a'b\"c;d", message);
}

TEST(SexpParserTest, NumericReadsAreStrict)
{
    struct Case
    {
        const char* atom;
        bool asFloat;
        bool asInt;
    };
    // Numbers must fill the whole atom: "12abc" and "--1" fail both reads, "1e99" overflows float,
    // and 99999999999 fits a float but exceeds int.
    const Case cases[] = {
        {"12", true, true},     {"-3", true, true},           {"0.5", true, false},  {"1e3", true, false},
        {"abc", false, false},  {"12abc", false, false},      {"nan", false, false}, {"inf", false, false},
        {"1e99", false, false}, {"99999999999", true, false}, {"--1", false, false}, {"0x10", false, false},
    };
    for (const Case& c : cases) {
        boost::shared_ptr<oxygen::PredicateList> list = Parse(std::string("(v ") + c.atom + ")");
        ASSERT_TRUE(list) << c.atom;
        const oxygen::Predicate& p = *list->begin();
        // The sentinel 7 shows whether a failed read wrote to its target.
        float f = 7.0f;
        int i = 7;
        EXPECT_EQ(c.asFloat, p.GetValue(p.begin(), f)) << c.atom;
        EXPECT_EQ(c.asInt, p.GetValue(p.begin(), i)) << c.atom;
        if (!c.asInt) {
            EXPECT_EQ(7, i) << "a failed read leaves the value alone: " << c.atom;
        }
    }
}

TEST(SexpParserTest, GrammarCornerCases)
{
    struct Case
    {
        std::string text;
        bool accepted;
        size_t predicates;
    };
    // A predicate must open with an atom name, so "()" and "((a) b)" are rejected; empty or blank
    // text is accepted with no predicates, and a message cut off midway is rejected as a whole.
    const Case cases[] = {
        {"", true, 0},
        {"  \n\t ", true, 0},
        {"(a)", true, 1},
        {"(a)(b (c))  (d 1 2)", true, 3},
        {"(a (b (c (d (e)))))", true, 1},
        {"(a ())", true, 1},
        {"(a", false, 0},
        {"(a (b)", false, 0},
        {"(a))", false, 0},
        {")", false, 0},
        {"x (a)", false, 0},
        {"(a) x", false, 0},
        {"()", false, 0},
        {"((a) b)", false, 0},
        {"(time (now 1))(GS (t 0.00) (pm BeforeKick", false, 0},
    };
    // Of the 15 cases, 9 are rejected, and each rejection must write exactly one line.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        boost::shared_ptr<oxygen::PredicateList> list = Parse(c.text);
        EXPECT_EQ(c.accepted, static_cast<bool>(list)) << c.text;
        if (list) {
            EXPECT_EQ(c.predicates, list->GetSize()) << c.text;
        }
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    // One line per rejected message.
    EXPECT_EQ(9, std::count(errors.begin(), errors.end(), '\n')) << errors;
}

TEST(SexpParserTest, HostileText)
{
    testing::internal::CaptureStderr();
    const std::string deep = std::string(10000, '(') + std::string(10000, ')');
    EXPECT_FALSE(Parse("(a " + deep + ")"));
    // Together with the outer "(a", kMaxDepth - 1 extra opens reach a depth of kMaxDepth, which is
    // still accepted; one more level is rejected.
    const std::string justDeepEnough = "(a " + std::string(oxygen::SexpParser::kMaxDepth - 1, '(')
        + std::string(oxygen::SexpParser::kMaxDepth - 1, ')') + ")";
    EXPECT_TRUE(Parse(justDeepEnough));
    EXPECT_FALSE(Parse("(a " + std::string(oxygen::SexpParser::kMaxDepth, '(')
                       + std::string(oxygen::SexpParser::kMaxDepth, ')') + ")"));
    // 100000 unclosed opens must be rejected rather than parsed level by level.
    EXPECT_FALSE(Parse(std::string(100000, '(')));
    // The error text of the rejected inputs is discarded; only the outcome of each parse matters
    // here.
    testing::internal::GetCapturedStderr();

    const std::string longAtom(100000, 'x');
    boost::shared_ptr<oxygen::PredicateList> list = Parse("(n " + longAtom + ")");
    ASSERT_TRUE(list);
    std::string value;
    EXPECT_TRUE(list->begin()->GetValue(list->begin()->begin(), value));
    EXPECT_EQ(longAtom.size(), value.size());

    const char rawWithNul[] = "(n a\0b \xff\xfe)";
    // Subtracting 1 drops only the array's terminator, so the embedded NUL stays inside the text
    // passed to the parser.
    const std::string withNul(rawWithNul, sizeof(rawWithNul) - 1);
    list = Parse(withNul);
    ASSERT_TRUE(list);
    EXPECT_EQ(2, list->begin()->parameter.GetSize());
    // The NUL is kept inside the atom, so the first parameter holds all three characters.
    EXPECT_EQ(std::string("a\0b", 3), list->begin()->parameter.begin()->GetAtom());
}

TEST(SexpParserTest, LookupOnAtomsAndEmptyListsFails)
{
    boost::shared_ptr<oxygen::PredicateList> list = Parse("(p x () (y) (z 1))");
    ASSERT_TRUE(list);
    const oxygen::Predicate& p = *list->begin();
    oxygen::Predicate::Iterator iter = p.begin();
    // These failed calls leave the iterator on "x", which the single step below relies on to reach
    // "()".
    EXPECT_FALSE(p.DescentList(iter)); // "x" is an atom
    EXPECT_FALSE(p.FindParameter(iter, "x"));
    int value = 0;
    // "(y)" has a name but no value after it, so the read fails.
    EXPECT_FALSE(p.GetValue(p.begin(), "y", value)); // name without a value
    EXPECT_TRUE(p.GetValue(p.begin(), "z", value));
    EXPECT_EQ(1, value);
    ++iter.iter;
    ASSERT_TRUE(p.DescentList(iter)); // the empty list
    // Entering the empty list leaves the iterator at that list's end, where neither reading a
    // value nor descending can succeed.
    EXPECT_TRUE(iter.iter == iter.list->end());
    EXPECT_FALSE(p.AdvanceValue(iter, value));
    EXPECT_FALSE(p.DescentList(iter));
}
