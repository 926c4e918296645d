#include "engine/Files.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Written on the system's own calls rather than QSaveFile, whose commit() renames the new file over the old one even
// when flushing its buffer has failed: on a full disk, a good file became an empty or cut-off one.

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

/// The step of a write that the system refused, and why.
struct Refusal {
    const char* step;
    int error;
};

std::optional<Refusal> Refused(const char* step) {
    return Refusal{step, errno};
}

class FailureLog {
public:
    /// Logs the first failure of a file or folder, with what it means, and stays silent about the next ones until it
    /// has been written again.
    void Report(const QString& path, const std::optional<Refusal>& refusal, const QString& meaning) {
        const std::scoped_lock lock(mutex);
        if (!refusal) {
            failing.remove(path);
            return;
        }
        if (failing.contains(path))
            return;
        failing.insert(path);
        LogError(QString("%1: %2 failed (%3)")
                     .arg(meaning, refusal->step, QString::fromLocal8Bit(std::strerror(refusal->error))));
    }

private:
    std::mutex mutex;
    QSet<QString> failing;
};

FailureLog& Failures() {
    static FailureLog log;
    return log;
}

QString CannotSave(const QString& path) {
    return "Cannot save " + path + ", which keeps its last content";
}

std::optional<Refusal> WriteAll(int descriptor, const QByteArray& content) {
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t written = write(descriptor, content.constData() + done, size_t(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? Refused("writing") : Refusal{"writing", ENOSPC};
        done += written;
    }
    return std::nullopt;
}

/// Flushes the folder, so that the new name survives a power cut as well as the content.
std::optional<Refusal> FlushFolder(const QString& path) {
    const int folder = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Refused("opening the folder");
    std::optional<Refusal> refusal;
    if (fsync(folder) != 0)
        refusal = Refused("flushing the folder");
    close(folder);
    return refusal;
}

constexpr auto kNewFileSuffix = ".new-";

/// Removes, once a run, the new files that writers of `path` killed in mid-write left beside it. A writer holds a lock
/// on its new file, which ends with its process, so that no other run of the game takes away one that is being written.
void RemoveLeftoversOf(const QString& path) {
    static std::mutex mutex;
    static QSet<QString> cleared;
    {
        const std::scoped_lock lock(mutex);
        if (cleared.contains(path))
            return;
        cleared.insert(path);
    }
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QString pattern = file.fileName() + kNewFileSuffix + "??????";
    for (const QString& name : folder.entryList({pattern}, QDir::Files | QDir::Hidden)) {
        const QByteArray leftover = QFile::encodeName(folder.filePath(name));
        const int descriptor = open(leftover.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (descriptor < 0)
            continue;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            unlink(leftover.constData());
        close(descriptor);
    }
}

std::optional<Refusal> Replace(const QString& path, const QByteArray& content) {
    RemoveLeftoversOf(path);
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary = target + kNewFileSuffix + "XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return Refused("creating a new file");
    // Without the lock, which a file system may not offer, a leftover of this write would only stay.
    (void)flock(descriptor, LOCK_EX | LOCK_NB);
    std::optional<Refusal> refusal = WriteAll(descriptor, content);
    if (!refusal && fsync(descriptor) != 0)
        refusal = Refused("flushing to the disk");
    if (close(descriptor) != 0 && !refusal)
        refusal = Refused("closing");
    if (!refusal && rename(temporary.constData(), target.constData()) != 0)
        refusal = Refused("renaming");
    if (refusal) {
        unlink(temporary.constData());
        return refusal;
    }
    // The file is in place by now, so this is no failure to save: only less sure to outlast a power cut.
    const QString folder = QFileInfo(path).absolutePath();
    Failures().Report(folder, FlushFolder(folder), "Saved " + path + ", but a power cut may undo it");
    return std::nullopt;
}

std::optional<Refusal> Append(const QString& path, const QByteArray& content) {
    const QByteArray target = QFile::encodeName(path);
    const bool existed = access(target.constData(), F_OK) == 0;
    const int descriptor = open(target.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0)
        return Refused("opening");
    struct stat before {};
    if (fstat(descriptor, &before) != 0) {
        const std::optional<Refusal> refusal = Refused("reading the size");
        close(descriptor);
        return refusal;
    }
    std::optional<Refusal> refusal = WriteAll(descriptor, content);
    if (!refusal && fdatasync(descriptor) != 0)
        refusal = Refused("flushing to the disk");
    // A line cut off in the middle would spoil the one appended after it.
    if (refusal)
        (void)ftruncate(descriptor, before.st_size);
    if (close(descriptor) != 0 && !refusal)
        refusal = Refused("closing");
    if (refusal && !existed)
        unlink(target.constData());
    return refusal;
}

} // namespace

QString DataPath(const QString& fileName) {
    return QDir(Runtime::Current().DataDir()).filePath(fileName);
}

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool WriteFile(const QString& path, const QByteArray& content) {
    const std::optional<Refusal> refusal = Replace(path, content);
    Failures().Report(path, refusal, CannotSave(path));
    return !refusal;
}

bool AppendToFile(const QString& path, const QByteArray& content) {
    const std::optional<Refusal> refusal = Append(path, content);
    Failures().Report(path, refusal, CannotSave(path));
    return !refusal;
}

std::optional<QString> SetDamagedFileAside(const QString& path) {
    QString aside = path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = QString("%1.damaged-%2").arg(path).arg(number);
    return QFile::rename(path, aside) ? std::optional(aside) : std::nullopt;
}

} // namespace engine
