// For benchmarks: how much memory this process holds.
#pragma once

#include <QFile>

namespace test {

inline double ResidentMiB() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).simplified().section(' ', 0, 0).toDouble() / 1024;
}

} // namespace test
