/*
 * Makes writes fail for real, either by a resource limit on file length or by a tiny tmpfs that a
 * filler file uses up. Both undo their change on destruction.
 */
#include "support/DiskFaults.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace test {
namespace {

constexpr auto kFillerName = "filler";

} // namespace

FileSizeLimit::FileSizeLimit(qint64 bytes) : handlerBefore(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. Keeping the hard one lets the destructor raise it again
    // without privileges.
    const rlimit limit{rlim_t(bytes), before.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit() {
    // The limit goes first: with the default handler back while it still held, an oversized write
    // would end the process.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handlerBefore);
}

SmallDisk::SmallDisk(int kibibytes) {
    // The default of 256 gives "size=256k". The steps below run in order and stop at the first
    // failure, so nothing is mounted unless the namespace is separate and private.
    const QByteArray size = "size=" + QByteArray::number(kibibytes) + "k";
    // A mount namespace of its own keeps the mount out of every other process's sight, and ends with this one.
    isMounted = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, size.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    if (isMounted)
        umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
}

QString SmallDisk::DataFolder() const {
    const QString data = QDir(Path()).filePath("data");
    QDir().mkpath(data);
    return data;
}

void SmallDisk::Fill() const {
    // Needs a mounted disk, since otherwise the folder lies on the ordinary one. Appending lets a
    // second call take up space freed since the first.
    const int filler = open(QFile::encodeName(QDir(Path()).filePath(kFillerName)).constData(),
                            O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const QByteArray block(4096, 'f');
    while (write(filler, block.constData(), size_t(block.size())) > 0) {
    }
    // The last part of a block still fits byte by byte.
    while (write(filler, "f", 1) > 0) {
    }
    close(filler);
}

void SmallDisk::Empty() const {
    QFile::remove(QDir(Path()).filePath(kFillerName));
}

} // namespace test
