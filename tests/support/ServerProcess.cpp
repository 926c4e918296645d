/*
 * Runs the server program as a child process. The constructor writes the settings file, Start
 * launches the program and waits for the first line of its output, which ends in the port, and
 * Stop or the destructor sends a signal and reaps the child. processId is above 0 only while there
 * is a child to reap.
 */
#include "support/ServerProcess.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

constexpr char kSettingsFile[] = "settings.json";

} // namespace

ServerProcess::ServerProcess(const QJsonObject& settings, bool startNow) {
    QFile file(folder.filePath(kSettingsFile));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(settings).toJson()) < 0 || !file.flush())
        throw std::runtime_error("cannot write the server's settings");
    if (startNow)
        Start();
}

ServerProcess::~ServerProcess() {
    if (processId > 0)
        End(SIGKILL);
}

QString ServerProcess::Program() {
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path() + "/rendello-server";
}

void ServerProcess::Start() {
    const QByteArray program = Program().toLocal8Bit();
    // On the first start the port is 0, which asks the system for a free one; later starts pass
    // the port learned then.
    const QByteArray listen = "--listen=127.0.0.1:" + QByteArray::number(port);
    const QByteArray dataDir = "--data-dir=" + DataDir().toLocal8Bit();
    const QByteArray settings = "--settings=" + folder.filePath(kSettingsFile).toLocal8Bit();
    int output[2];
    if (pipe(output) != 0 || (processId = fork()) < 0)
        throw std::runtime_error("cannot start a process");
    if (processId == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.data(), program.data(), listen.data(), dataDir.data(), settings.data(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // The parent has to give up its own writing end: otherwise the read below would never meet the
    // end of the pipe if the child died before printing a line.
    close(output[1]);
    QByteArray line;
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';)
        line += letter;
    close(output[0]);
    // A line that ends in ":8080" gives 8080; an empty one, from a child that failed, gives 0.
    port = line.split(':').last().toUShort();
    if (port == 0)
        throw std::runtime_error("rendello-server did not start");
}

int ServerProcess::Stop(int signal) {
    if (processId <= 0)
        throw std::logic_error("the server is not running");
    return End(signal);
}

int ServerProcess::End(int signal) noexcept {
    int status = 0;
    kill(processId, signal);
    waitpid(std::exchange(processId, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace test
