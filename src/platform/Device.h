// What the game knows of the machine it runs on, for sign-ins and support mails.
#pragma once

#include <QString>

class QQuickWindow;

namespace platform {

struct Device {
    /// Asks the system. The installation's own id is InstallationId's.
    static Device Detect();

    /// What draws `window`: "software", or the graphics interface that the scene graph runs on, such as "OpenGL".
    /// Only the window knows: the software renderer is chosen as the first window starts.
    static QString GraphicsVersion(const QQuickWindow& window);

    QString model;
    QString name;
    QString type;
    QString operatingSystem;
    QString processor;
    QString graphicsName;
    QString graphicsVendor;
    int graphicsMemoryMegabytes = 0; ///< 0 when the driver does not tell.
    double dotsPerInch = 0;          ///< 0 when there is no monitor.
};

} // namespace platform
