// Real refusals of the system to write, for the tests of what the game keeps when it cannot save.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

namespace test {

/// While it lasts, this process cannot make any file longer than `bytes`: the kernel refuses with EFBIG, as it does
/// for a file-size limit of the shell. Its signal is ignored, as a program that checks its writes would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before{};
    sighandler_t handlerBefore;
};

/// A small file system of its own, which only this process sees, filled to the last byte by Fill(). Mounting it takes
/// an administrator: check IsMounted().
class SmallDisk {
public:
    /// Room for a game with its embedded server, which needs some megabytes.
    static constexpr int kRoomForAGame = 32 * 1024;

    /// Room for a file or two by default.
    explicit SmallDisk(int kibibytes = 256);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool IsMounted() const { return isMounted; }
    [[nodiscard]] QString Path() const { return folder.path(); }
    /// A game's data folder on it, made if need be.
    [[nodiscard]] QString DataFolder() const;
    /// Takes up all the space that is left.
    void Fill() const;
    /// Gives it back.
    void Empty() const;

private:
    QTemporaryDir folder;
    bool isMounted = false;
};

} // namespace test
