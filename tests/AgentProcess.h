/*
 * A test helper that forks and execs the agent binary TARNWICK_AGENT inside a temporary directory
 * made by mkdtemp, with stdout and stderr redirected to files there. It can first copy the robot
 * model from TARNWICK_ROBOT_MODEL into that directory. Wait polls waitpid until the agent exits or
 * the time runs out, and Stdout and Stderr read the files at any time. The destructor kills and
 * reaps an agent that Wait has not reaped, then removes the files and the directory.
 */
#ifndef TARNWICK_AGENTPROCESS_H
#define TARNWICK_AGENTPROCESS_H

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// The agent program started with the given options in a fresh working
// directory (with or without the robot model, optionally with a folder where
// its log file would go), its output kept in files.
class AgentProcess
{
public:
    AgentProcess(const std::vector<std::string>& options, bool withRobotModel, bool logFileBlocked = false)
    {
        char folder[] = "/tmp/tarnwick-agent-XXXXXX";
        // mkdtemp fills in the XXXXXX of the local array in place, and the result is copied into
        // mFolder.
        mFolder = mkdtemp(folder);
        if (logFileBlocked)
            mkdir((mFolder + "/agentLog.log").c_str(), 0755);
        if (withRobotModel) {
            std::ifstream model(TARNWICK_ROBOT_MODEL);
            // rdbuf copies the whole model file in one step.
            std::ofstream(mFolder + "/nao.xml") << model.rdbuf();
        }
        std::vector<std::string> arguments = {TARNWICK_AGENT};
        arguments.insert(arguments.end(), options.begin(), options.end());
        mPid = fork();
        // In the child, RunAgent ends in execv or _exit and never returns; only the parent leaves
        // the constructor.
        if (mPid == 0)
            RunAgent(arguments);
    }

    ~AgentProcess()
    {
        // Only an agent that Wait has not reaped is killed, and it is reaped here so no zombie
        // remains.
        if (mPid > 0 && !mEnded) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
        // On the blocked-log path agentLog.log is a directory, so unlink leaves it and the rmdir
        // below removes it.
        for (const char* file : {"/stdout", "/stderr", "/nao.xml", "/agentLog.log"})
            unlink((mFolder + file).c_str());
        rmdir((mFolder + "/agentLog.log").c_str());
        rmdir(mFolder.c_str());
    }

    AgentProcess(const AgentProcess&) = delete;
    AgentProcess& operator=(const AgentProcess&) = delete;

    // The exit code, or -1 when the agent did not end within timeoutMs.
    int Wait(int timeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        int status = 0;
        // WNOHANG returns 0 while the child still runs; at 5 ms a poll, a 5000 ms timeout allows
        // about 1000 polls.
        while (waitpid(mPid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        mEnded = true;
        // An agent ended by a signal also yields -1, the same as a timeout.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Stdout() const { return Read("/stdout"); }
    std::string Stderr() const { return Read("/stderr"); }

private:
    [[noreturn]] void RunAgent(const std::vector<std::string>& arguments)
    {
        // Exit code 126 marks a failed change of directory, and 127 marks an execv that returned.
        if (chdir(mFolder.c_str()) != 0)
            _exit(126);
        const int out = open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Descriptors 1 and 2 now point at the files, opened relative to the new working
        // directory.
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }

    std::string Read(const char* file) const
    {
        std::ifstream in(mFolder + file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string mFolder;
    pid_t mPid = -1;
    // Set only by Wait, once the agent has been reaped.
    bool mEnded = false;
};

#endif
