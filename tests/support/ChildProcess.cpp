/*
 * Forks, runs the body in the child, and carries its outcome back in the exit status, which the
 * first join turns into an expectation here.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace test {
namespace {

[[noreturn]] void RunAndExit(const std::function<void()>& body) {
    // The kernel kills the child when its parent dies, so an aborted test leaves no stray process.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        body();
    } catch (const std::exception& exception) {
        ADD_FAILURE() << exception.what();
    }
    // _exit skips the exit handlers and static destructors copied from the parent, but also the
    // flushing of stdio, hence the flush by hand.
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

} // namespace

ChildProcess::ChildProcess(const std::function<void()>& body) {
    // Text still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    id = fork();
    if (id == 0)
        RunAndExit(body);
    EXPECT_GT(id, 0) << "cannot start a process";
}

bool ChildProcess::Join() {
    if (id > 0) {
        int status = 0;
        // Clearing the id makes the wait happen once: after JoinKilled, the destructor's Join only
        // returns the stored result.
        waitpid(std::exchange(id, 0), &status, 0);
        hasPassed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        EXPECT_TRUE(hasPassed) << (WIFSIGNALED(status) ? "the child process crashed" : "the child process failed");
    }
    return hasPassed;
}

bool ChildProcess::JoinKilled() {
    if (id > 0) {
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        hasPassed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(hasPassed) << "the child process was to be killed, and "
                               << (WIFEXITED(status) ? "it failed or ended" : "it crashed");
    }
    return hasPassed;
}

} // namespace test
