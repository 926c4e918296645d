/*
 * Checks how the command line is read, which lines are refused, and which window size is chosen
 * for a monitor.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {

// Each space starts a new argument, so a value with a space in it cannot be tested this way.
app::Options Parse(const QString& line) {
    return app::ParseOptions(("rendello " + line).split(' '));
}

TEST(Options, AreRead) {
    const app::Options options = Parse("--screen 540x960 --server https://example.org --developer rendello://invite/a");
    EXPECT_EQ(options.screen, QSize(540, 960));
    EXPECT_EQ(options.server.host(), "example.org");
    EXPECT_TRUE(options.developer);
    EXPECT_EQ(options.link, "rendello://invite/a");
}

TEST(Options, MistakesAreRefused) {
    for (const char* line : {"--nonsense", "--screen", "--screen 10x10", "--screen wide", "--server ftp://example.org",
                             "--server localhost", "file.txt", "rendello://a rendello://b"})
        EXPECT_THROW(Parse(line), app::UsageError) << line;
}

TEST(Options, TheScreenTakesTheMonitorsShapeWithinLimits) {
    EXPECT_EQ(app::ScreenForMonitor({1920, 1080}), QSize(1440, 810));
    EXPECT_EQ(app::ScreenForMonitor({1080, 1920}), QSize(810, 1440));
    // Three quarters of the monitor would be 960x768; the expected height gives 4:3 instead.
    EXPECT_EQ(app::ScreenForMonitor({1280, 1024}), QSize(960, 720));
    // Three quarters would be 3840x1080, but the expected width stops at 2.4 times the height.
    EXPECT_EQ(app::ScreenForMonitor({5120, 1440}), QSize(2592, 1080));
}

} // namespace
