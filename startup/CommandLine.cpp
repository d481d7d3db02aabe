/*
 * Prints the banner and usage text, and turns command-line arguments into agent and connection
 * settings through a table of prefixes, each with a value offset and a handler. Every argument is
 * tested against the prefixes in table order. The first match hands the text after the offset to
 * its handler, and arguments that match no prefix are ignored.
 */
#include "CommandLine.h"

#include <cstring>
#include <iostream>
#include <string>

#include "Agent.h"
#include "AgentConnection.h"

namespace {

const char* const kBanner[] = {
    " ###########################################################",
    " #                                                         #",
    " #     T  A  R  N  W  I  C  K                              #",
    " #                                                         #",
    " #     a humanoid soccer agent, 3-D simulation league      #",
    " #                                                         #",
    " ###########################################################",
};

// One row of the option table. valueOffset is where the value starts; the
// argument must be longer than that.
struct Option
{
    const char* prefix;
    // Characters skipped before the value; it equals the prefix length for every row except the
    // --team row.
    size_t valueOffset;
    void (*use)(const std::string& value);
};

// The --tc=, --dis= and --height= rows still demand a value, but their handlers drop it.
const Option kOptions[] = {
    {"--host=", 7, [](const std::string& value) { agentConnection.SetHostIP(value); }},
    {"--Unum=", 7, [](const std::string& value) { agent.SetPlayerID(value); }},
    {"--beam=", 7, [](const std::string& value) { agent.SetBeamPos(value); }},
    // The character after "--team" is skipped whatever it is.
    {"--team", 7, [](const std::string& value) { agent.SetTeamName(value); }},
    {"--delay=", 8, [](const std::string& value) { agent.SetDelayTime(value); }},
    {"--tc=", 5, [](const std::string&) {}},
    {"--dis=", 6, [](const std::string&) {}},
    {"--height=", 9, [](const std::string&) {}},
};

bool StartsWith(const char* argument, const char* prefix)
{
    return std::strncmp(argument, prefix, std::strlen(prefix)) == 0;
}

} // namespace

void PrintGreeting()
{
    std::cout << "\n\n";
    for (const char* line : kBanner)
        std::cout << line << "\n";
    std::cout << "\n\n";
    std::cout << "\t*    >>>>>>>>>>>>>>>>>>>>>>>>>>>>> Tarnwick Team <<<<<<<<<<<<<<<<<<<<<<<<<<<<<    *\n";
    std::cout << std::endl;
}

void PrintHelp()
{
    std::cout << "usage: Tarnwick [options]\n"
              << "options:\n"
              << " --help      prints this message.\n"
              << " --host=IP   IP of the server.\n"
              << " --Unum=unum   unum of the agent.\n"
              << " --beam=Pos    Pos for start game." << std::endl;
}

void ReadOptions(int argc, char** argv)
{
    // Starts at 0, so argv[0] goes through the same tests as the options.
    for (int i = 0; i < argc; ++i) {
        const char* argument = argv[i];
        // Must match whole; it prints usage and stops, so options after it are never applied.
        if (std::strcmp(argument, "--help") == 0) {
            PrintHelp();
            return;
        }
        for (const Option& option : kOptions) {
            if (!StartsWith(argument, option.prefix))
                continue;
            // The value must be at least one character: "--host=" (length 7, offset 7) prints help
            // and stops reading, while "--host=1" (length 8) passes "1".
            if (std::strlen(argument) <= option.valueOffset) {
                PrintHelp();
                return;
            }
            option.use(argument + option.valueOffset);
            // First match wins, so one argument sets at most one value.
            break;
        }
    }
}
