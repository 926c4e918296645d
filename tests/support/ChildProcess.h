// Runs part of a test in a process of its own. Start it before this process has a Driver.
#pragma once

#include <functional>

namespace test {

class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Join(); }

    /// Waits for the end. A failed expectation, an exception or a crash in the child fails the test here.
    bool Join();
    /// Waits for the end of a child that kills itself with SIGKILL; any other end fails the test here.
    bool JoinKilled();

private:
    int id;
    bool hasPassed = false;
};

} // namespace test
