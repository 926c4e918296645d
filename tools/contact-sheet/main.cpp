// Renders SVG files side by side into one PNG with the renderer the game uses, which draws only part of SVG.

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// Lies right of and below every cell, and once more along the sheet's left and top edges.
constexpr int kGap = 8;
constexpr int kCaptionHeight = 16;

struct Picture {
    QString caption;
    QImage image;
};

// A source is "file.svg", or "file.svg#id" for one element of it.
Picture Render(const QString& source, int width) {
    // Splits at the first '#'. Without one the id is empty, which stands for the whole file from
    // here on.
    const QString file = source.section('#', 0, 0);
    const QString id = source.section('#', 1);
    QSvgRenderer renderer(file);
    // A valid file may still lack the requested element, so both are checked before drawing.
    if (!renderer.isValid() || (!id.isEmpty() && !renderer.elementExists(id)))
        throw std::runtime_error("cannot draw " + source.toStdString());

    // The width is fixed and the height follows the proportions: a drawing of 50 by 100 at width
    // 200 becomes 400 high.
    const QSizeF size = id.isEmpty() ? renderer.viewBoxF().size() : renderer.boundsOnElement(id).size();
    QImage image(width, qRound(width * size.height() / size.width()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter ends with this block, so drawing is finished before the image is handed on.
        QPainter painter(&image);
        if (id.isEmpty())
            renderer.render(&painter);
        else
            renderer.render(&painter, id);
    }
    return {id.isEmpty() ? QFileInfo(file).completeBaseName() : id, image};
}

QImage Arrange(const QList<Picture>& pictures, int columns, const QColor& background) {
    QSize largest;
    for (const Picture& picture : pictures)
        largest = largest.expandedTo(picture.image.size());
    // Every cell is as large as the widest and the tallest picture together demand, so the columns
    // and rows line up.
    const QSize cell = largest + QSize(kGap, kGap + kCaptionHeight);
    const int count = static_cast<int>(pictures.size());
    // Rounds up: 10 pictures in 8 columns give (10 + 7) / 8 = 2 rows.
    const int rows = (count + columns - 1) / columns;

    // Fewer pictures than columns narrow the sheet: 3 at width 200 need 3 * 208 + 8 = 632 pixels.
    QImage sheet(std::min(columns, count) * cell.width() + kGap, rows * cell.height() + kGap, QImage::Format_RGB32);
    sheet.fill(background);
    QPainter painter(&sheet);
    painter.setFont(QFont("Inter", 8));
    painter.setPen(background.lightnessF() > 0.5 ? Qt::black : Qt::white);
    for (int i = 0; i < count; ++i) {
        // With 8 columns, picture 9 lands in column 9 % 8 = 1 and row 9 / 8 = 1, both counted from
        // zero.
        const QPoint corner(kGap + i % columns * cell.width(), kGap + i / columns * cell.height());
        painter.drawImage(corner, pictures[i].image);
        // Placed below the tallest picture and not below its own, so the captions of a row share
        // one line.
        painter.drawText(QRect(corner + QPoint(0, largest.height()), QSize(largest.width(), kCaptionHeight)),
                         Qt::AlignCenter, pictures[i].caption);
    }
    return sheet;
}

int PositiveNumber(const QCommandLineParser& parser, const QString& option) {
    // Text that isn't a number converts to 0, so it gets the same error as zero or a negative
    // value.
    const int value = parser.value(option).toInt();
    if (value <= 0)
        throw std::runtime_error("--" + option.toStdString() + " needs a positive number");
    return value;
}

void WriteSheet(const QCommandLineParser& parser) {
    const QStringList arguments = parser.positionalArguments();
    const int width = PositiveNumber(parser, "width");
    QList<Picture> pictures;
    for (const QString& source : arguments.mid(1))
        pictures.append(Render(source, width));
    // The number of columns is checked before Arrange divides by it. The first argument is the
    // sheet, and the pictures follow it.
    if (!Arrange(pictures, PositiveNumber(parser, "columns"), QColor(parser.value("background")))
             .save(arguments.first()))
        throw std::runtime_error("cannot write " + arguments.first().toStdString());
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object is created, which picks its platform then; this
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"width", "Width of each picture.", "pixels", "200"},
                       {"columns", "Pictures in a row.", "count", "8"},
                       {"background", "Colour of the sheet.", "colour", "#15A975"}});
    parser.addPositionalArgument("sheet", "The PNG file to write.");
    parser.addPositionalArgument("pictures", "SVG files; file.svg#id draws one element.", "pictures...");
    parser.process(application);
    // Needs the sheet and at least one picture. showHelp ends the program with status 2, so
    // Arrange never gets an empty list.
    if (parser.positionalArguments().size() < 2)
        parser.showHelp(2);

    try {
        WriteSheet(parser);
    } catch (const std::runtime_error& error) {
        // Files that can't be drawn or written and bad numbers all end here, with one line of text
        // and status 1.
        std::fprintf(stderr, "contact-sheet: %s\n", error.what());
        return 1;
    }
}
