/*
 * Runs the registered pages and gathers their pictures in a folder. The GALLERY_PAGE statics fill
 * Pages() before main starts; RenderPages then gives each matching page one ChildProcess per
 * screen shape, with a limit on how many run at once. The pages write PNG files into a temporary
 * folder, and the file names alone carry shot, shape and orientation from there on. Publish runs
 * after the last child is joined, moves the files and builds a sheet for each shot.
 */
#include "gallery/Gallery.h"

#include "support/ChildProcess.h"

#include <QCommandLineParser>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <deque>
#include <iostream>
#include <map>

namespace test {
namespace {

// The screen is the portrait size; landscape comes from turning the driver.
struct Shape {
    const char* name;
    QSize screen;
    const char* locale;
};

constexpr std::array kShapes{Shape{"4x3", {768, 1024}, "en_US"}, Shape{"16x9", {720, 1280}, "en_US"},
                             Shape{"20x9", {576, 1280}, "en_US"}, Shape{"german", {576, 1280}, "de_DE"}};

// The map is built on first use, because registrations run during static initialisation, in no
// fixed order between source files.
std::map<QString, GalleryPage>& Pages() {
    static std::map<QString, GalleryPage> pages;
    return pages;
}

// A shape name must hold no hyphen, since Publish finds the shot by cutting off the last two
// parts. A shot name may: "store-coins" gives store-coins-4x3-portrait.png.
QString FileName(const QString& shot, const QString& shape, bool isLandscape) {
    return QString("%1-%2-%3.png").arg(shot, shape, isLandscape ? "landscape" : "portrait");
}

/// All shapes of one shot at a glance: the portraits in a row, the landscapes two by two below.
void SaveSheet(const QDir& folder, const QString& shot) {
    // Four portrait cells of 460 are as wide as two landscape cells of 920, so the sheet is 1840
    // by 1580.
    constexpr QSize kPortraitCell(460, 720);
    constexpr QSize kLandscapeCell(920, 430);
    constexpr QMargins kGap(5, 5, 5, 5);
    QImage sheet(kLandscapeCell.width() * 2, kPortraitCell.height() + kLandscapeCell.height() * 2,
                 QImage::Format_RGB32);
    sheet.fill(QColor(40, 40, 44));
    QPainter painter(&sheet);
    // A picture that was not taken leaves its cell in the background colour, as happens when a
    // page shoots one orientation only.
    const auto draw = [&](const QString& file, const QRect& cell) {
        if (const QImage image(folder.filePath(file)); !image.isNull())
            painter.drawImage((cell - kGap).topLeft(),
                              image.scaled((cell - kGap).size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    for (int index = 0; const Shape& shape : kShapes) {
        draw(FileName(shot, shape.name, false), {{index * kPortraitCell.width(), 0}, kPortraitCell});
        // Shape 3 lands at x = 1 * 920 and y = 720 + 1 * 430, the lower right cell.
        const QPoint corner(index % 2 * kLandscapeCell.width(),
                            kPortraitCell.height() + index / 2 * kLandscapeCell.height());
        draw(FileName(shot, shape.name, true), {corner, kLandscapeCell});
        ++index;
    }
    sheet.save(folder.filePath(shot + "-sheet.png"));
}

/// Moves the new pictures from `fresh` to `folder`, with a sheet for each shot.
void Publish(const QDir& fresh, const QDir& folder) {
    QStringList shots;
    for (const QString& file : fresh.entryList({"*.png"})) {
        // QFile::rename does not overwrite, so a picture from an earlier run has to go first.
        QFile::remove(folder.filePath(file));
        QFile::rename(fresh.filePath(file), folder.filePath(file));
        // Drops shape and orientation: store-coins-4x3-portrait.png becomes store-coins.
        shots.append(file.section('-', 0, -3));
    }
    shots.removeDuplicates();
    for (const QString& shot : std::as_const(shots)) {
        SaveSheet(folder, shot);
        std::cout << folder.filePath(shot + "-sheet.png").toStdString() << '\n';
    }
}

bool RenderPages(const QString& filter, const QString& folder, std::size_t jobs) {
    std::deque<ChildProcess> running;
    bool isAllWell = true;
    int pageCount = 0;
    // Joins the oldest child first, even if a younger one is done. Join stands before the && so
    // that each child is still joined after a failure.
    const auto waitUntilAtMost = [&](std::size_t count) {
        for (; running.size() > count; running.pop_front())
            isAllWell = running.front().Join() && isAllWell;
    };
    for (const auto& [name, page] : Pages()) {
        if (!name.contains(filter, Qt::CaseInsensitive))
            continue;
        ++pageCount;
        for (const Shape& shape : kShapes) {
            // Makes room for one more child. With jobs at 0 the unsigned subtraction would wrap
            // round, so main passes at least 1.
            waitUntilAtMost(jobs - 1);
            Gallery gallery({.screen = shape.screen, .locale = shape.locale}, folder, shape.name);
            running.emplace_back([&gallery, page = page] { page(gallery); });
        }
    }
    waitUntilAtMost(0);
    if (pageCount == 0)
        std::cerr << "No page has such a name.\n";
    return isAllWell && pageCount > 0;
}

} // namespace

Gallery::Gallery(Setup setup, QString folder, QString shape)
    : setup(std::move(setup)), folder(std::move(folder)), shape(std::move(shape)) {}

void Gallery::Shoot(Driver& driver, const QString& name) const {
    constexpr double kTurnSeconds = 1;
    for (int side = 0; side < 2; ++side) {
        ShootOnce(driver, name);
        driver.Turn(kTurnSeconds);
    }
}

void Gallery::ShootOnce(Driver& driver, const QString& name) const {
    // For PNG, Qt reads a high quality as light compression; the picture is lossless either way.
    constexpr int kQuickCompression = 85;
    const QImage picture = driver.Picture();
    // The orientation comes from the picture itself, so Shoot needs no name for each side. A
    // square picture would count as portrait.
    const QString file = QDir(folder).filePath(FileName(name, shape, picture.width() > picture.height()));
    if (!picture.save(file, nullptr, kQuickCompression))
        throw std::runtime_error("cannot write " + file.toStdString());
}

// Returns false for a name that is already taken, and the first page keeps it.
bool RegisterGalleryPage(const char* name, GalleryPage page) {
    return Pages().emplace(name, page).second;
}

} // namespace test

int main(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.addOption({"jobs", {}, "count", QString::number(QThread::idealThreadCount())});
    if (!parser.parse(QStringList(argv, argv + argc)) || parser.positionalArguments().isEmpty()) {
        std::cerr << "Usage: rendello-gallery [--jobs N] FOLDER [NAME]\n";
        return 2;
    }
    const QDir folder(parser.positionalArguments().first());
    folder.mkpath(folder.absolutePath());
    // Lies inside the target folder, so that moving the files stays on one file system. It is
    // removed when main returns.
    const QTemporaryDir fresh(folder.absoluteFilePath("fresh"));
    // Without a NAME the filter is empty and matches each page. A job count that is no number
    // converts to 0 and is raised to 1.
    const bool isAllWell = test::RenderPages(parser.positionalArguments().value(1), fresh.path(),
                                             std::max(1, parser.value("jobs").toInt()));
    // Runs after failures too, so the pictures that were written still arrive.
    test::Publish(fresh.path(), folder);
    return isAllWell ? 0 : 1;
}
