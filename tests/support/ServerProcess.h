// The real stand-alone server, on a free loopback port and the system clock. It needs no QCoreApplication, so it can
// be started before an Installation's runs, and it never outlives the test.
#pragma once

#include <QJsonObject>
#include <QTemporaryDir>

namespace test {

class ServerProcess {
public:
    explicit ServerProcess(const QJsonObject& settings = {}, bool startNow = true);
    ~ServerProcess();

    /// Returns once the server listens. After a Stop it comes back with the same data on the same port.
    void Start();
    /// Sends the signal and returns the exit code, or -1 if the signal ended the process.
    int Stop(int signal);

    quint16 Port() const { return port; }
    /// What the game's --server option takes.
    QString Url() const { return QString("http://127.0.0.1:%1").arg(port); }
    QString DataDir() const { return folder.filePath("data"); }
    int ProcessId() const { return processId; }

    static QString Program();

private:
    int End(int signal) noexcept;

    QTemporaryDir folder;
    int processId = 0;
    quint16 port = 0;
};

} // namespace test
