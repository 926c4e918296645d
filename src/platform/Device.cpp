/*
 * Gathers facts about the machine from Qt and from the text files that the Linux kernel keeps
 * under /sys and /proc. Detect reads them through KernelFact, which puts a fallback in place of
 * what is missing; GraphicsVersion asks a window instead.
 */
#include "platform/Device.h"

#include "engine/Files.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSysInfo>

namespace platform {
namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

/// The rest of the first line that starts with the pattern, in one of the kernel's text files.
QString KernelFact(const QString& path, const QString& linePattern, const QString& fallback = "Unknown") {
    const QString text = engine::ReadFile(path).value_or("");
    // The multiline option lets ^ and $ match at each line, not just at the ends of the text. For
    // "model name : X1", the pattern "model name\s*:" captures " X1", trimmed to "X1". An empty
    // pattern takes the first line that is not empty.
    const QRegularExpression line("^" + linePattern + "(.+)$", QRegularExpression::MultilineOption);
    const QString fact = line.match(text).captured(1).trimmed();
    return fact.isEmpty() ? fallback : fact;
}

} // namespace

Device Device::Detect() {
    const QString graphicsCard = "/sys/class/drm/card0/device/";
    const QScreen* monitor = QGuiApplication::primaryScreen();
    // Memory is given in bytes: 8589934592 / 1048576 = 8192 megabytes. Without that file the fact
    // is "Unknown", which toLongLong reads as 0.
    return {
        .model = KernelFact("/sys/class/dmi/id/product_name", "", "PC"),
        .name = QSysInfo::machineHostName(),
        .type = "Desktop",
        .operatingSystem = QSysInfo::prettyProductName() + " " + QSysInfo::currentCpuArchitecture(),
        .processor = KernelFact("/proc/cpuinfo", "model name\\s*:", QSysInfo::currentCpuArchitecture()),
        .graphicsName = KernelFact(graphicsCard + "uevent", "DRIVER="),
        .graphicsVendor = KernelFact(graphicsCard + "vendor", ""),
        .graphicsMemoryMegabytes =
            static_cast<int>(KernelFact(graphicsCard + "mem_info_vram_total", "").toLongLong() / kMegabyte),
        .dotsPerInch = monitor ? monitor->physicalDotsPerInch() : 0,
    };
}

QString Device::GraphicsVersion(const QQuickWindow& window) {
    switch (window.rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return "software";
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    case QSGRendererInterface::Vulkan:
        return "Vulkan";
    default:
        return "Unknown";
    }
}

} // namespace platform
