// The way from the backend client to a server, in this process or across the network.
#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

namespace platform {

/// Callbacks may run at once or later; the client queues whatever they report.
class Transport {
public:
    struct Call {
        QByteArray path;
        QByteArray sessionToken;
        QByteArray body;
    };

    struct Reply {
        int status = kUnreachable; ///< An HTTP status.
        QByteArray body{};
    };
    static constexpr int kUnreachable = 0;
    using OnReply = std::function<void(const Reply&)>;

    struct ChannelListener {
        std::function<void(const QByteArray& frame)> onFrame;
        /// The channel has ended, or could not be opened.
        std::function<void()> onClosed;
    };

    /// A call under way, or an open channel. Destroying it hangs up, and none of its callbacks runs afterwards.
    struct Line {
        virtual ~Line() = default;
    };

    virtual ~Transport() = default;

    /// The line is null when the call has been answered already.
    [[nodiscard]] virtual std::unique_ptr<Line> Post(const Call& call, OnReply onReply) = 0;
    /// Opens the real-time channel and sends its first frame.
    [[nodiscard]] virtual std::unique_ptr<Line> OpenChannel(const QByteArray& greeting, ChannelListener listener) = 0;
};

} // namespace platform
