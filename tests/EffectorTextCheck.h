/*
 * Validates a whole effector message and returns the text of the first fault, or an empty string
 * when every item passes. Check scans left to right: each item must start at '(' and runs to the
 * next ')', so items cannot nest and any text between items is rejected. Each item is split at its
 * first blank into a name and arguments and dispatched to the joint, beam or say check; "syn"
 * passes only with no arguments. jointsNamed persists across the items of one call, so a joint
 * repeated anywhere in the message fails.
 */
#ifndef TARNWICK_EFFECTORTEXTCHECK_H
#define TARNWICK_EFFECTORTEXTCHECK_H

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "AudioCodec.h"

// Checks one effector message the way the server reads it: a run of
// "(name args)" items, each a joint speed, a beam, a say or a sync. Answers the
// first fault found, or an empty text for a sound message.
class EffectorTextCheck
{
public:
    // The play mode the server is in decides whether a beam is taken.
    static std::string Check(const std::string& text, const std::string& playMode)
    {
        std::set<std::string> jointsNamed;
        size_t at = 0;
        // An empty message skips the loop and passes.
        while (at < text.size()) {
            if (text[at] != '(')
                return "text outside an item at " + std::to_string(at);
            // Items end at the first ')' after at. For example, "(he1 0.5)" at 0 gives close 8,
            // item "he1 0.5" and next at 9.
            const size_t close = text.find(')', at);
            if (close == std::string::npos)
                return "unclosed item at " + std::to_string(at);
            const std::string item = text.substr(at + 1, close - at - 1);
            at = close + 1;
            const size_t blank = item.find(' ');
            const std::string name = item.substr(0, blank);
            // With no blank the arguments are empty, so "(syn)" passes but "(he1)" fails the speed
            // check.
            const std::string args = blank == std::string::npos ? "" : item.substr(blank + 1);
            std::string fault;
            if (IsJoint(name))
                fault = CheckJoint(name, args, jointsNamed);
            else if (name == "beam")
                fault = CheckBeam(args, playMode);
            else if (name == "say")
                fault = CheckSay(args);
            else if (name != "syn" || !args.empty())
                fault = "unknown effector '" + item + "'";
            if (!fault.empty())
                return fault;
        }
        return "";
    }

    // Only these three play mode strings, matched exactly, allow a beam.
    static bool BeamAccepted(const std::string& playMode)
    {
        return playMode == "BeforeKickOff" || playMode == "Goal_Left" || playMode == "Goal_Right";
    }

private:
    static bool IsJoint(const std::string& name)
    {
        static const std::set<std::string> joints
            = {"he1",  "he2",  "lae1", "lae2", "lae3", "lae4", "rae1", "rae2", "rae3", "rae4", "lle1",
               "lle2", "lle3", "lle4", "lle5", "lle6", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
        return joints.count(name) == 1;
    }

    static bool IsFiniteNumber(const std::string& text)
    {
        if (text.empty())
            return false;
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        return end == text.c_str() + text.size() && std::isfinite(value);
    }

    // Splits on single blanks. "a  b" yields "a", "", "b", and the empty word later fails
    // IsFiniteNumber; "a b " yields just "a", "b", because the loop stops when at reaches the end.
    static std::vector<std::string> Words(const std::string& text)
    {
        std::vector<std::string> words;
        size_t at = 0;
        while (at < text.size()) {
            const size_t blank = text.find(' ', at);
            const size_t end = blank == std::string::npos ? text.size() : blank;
            words.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return words;
    }

    static std::string CheckJoint(const std::string& name, const std::string& args, std::set<std::string>& named)
    {
        // The duplicate test comes first, so a repeated joint reports "named twice" even if its
        // second value is also bad.
        if (!named.insert(name).second)
            return "joint " + name + " named twice";
        if (!IsFiniteNumber(args))
            return "joint " + name + " has no finite speed: '" + args + "'";
        return "";
    }

    static std::string CheckBeam(const std::string& args, const std::string& playMode)
    {
        // Play mode is checked before the values, so a malformed beam in the wrong mode reports
        // the mode.
        if (!BeamAccepted(playMode))
            return "beam in play mode " + playMode;
        const std::vector<std::string> words = Words(args);
        if (words.size() != 3)
            return "beam without three values: '" + args + "'";
        for (const std::string& word : words)
            if (!IsFiniteNumber(word))
                return "beam value not finite: '" + word + "'";
        return "";
    }

    static std::string CheckSay(const std::string& text)
    {
        // Say text must be 1 to 20 characters, and each character must map to a non-negative digit
        // through AudioCodec::digitOfChar.
        if (text.empty() || text.size() > 20)
            return "say text of " + std::to_string(text.size()) + " characters";
        for (const char c : text)
            if (AudioCodec::digitOfChar(c) < 0)
                return std::string("say character '") + c + "' outside the frame's alphabet";
        return "";
    }
};

#endif
