#ifndef TARNWICK_COMMANDLINE_H
#define TARNWICK_COMMANDLINE_H

// The agent's console texts and its command-line options.
void PrintGreeting();
void PrintHelp();
// Hands every option value to the agent runtime; an option without its value
// prints the help and ends the reading.
void ReadOptions(int argc, char** argv);

#endif
