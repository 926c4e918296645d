/*
 * Builds small scenes of world objects, runs simulated frames and compares the outcome with poses,
 * ray hits, touch phases or pixels worked out by hand. Picture checks mostly go through a helper
 * that steps one frame, projects a world point with the main camera and returns the colour found
 * there, with black standing for nothing drawn. Setters therefore come first, then a frame, then
 * the reading. The driver supplies frames, input and pictures, while the view created after it
 * reports touches.
 */
#include "engine/ui/Canvas.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Text.h"
#include "engine/world/Tween.h"
#include "engine/world/View.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

using engine::Create;
using testing::ElementsAre;
using namespace world;

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x() << ", " << arg.y() << ", " << arg.z();
    return arg.distanceToPoint(expected) < 1e-4f;
}

// Members are constructed in the order they are declared, so the driver exists before View::Create
// runs, and it outlives whatever the tests do with the view pointer.
class World : public testing::Test {
protected:
    // The picture is plain white so that the tint alone decides the colour seen, which lets a test
    // tell squares apart by colour name. Without a parent the square stands on its own in the
    // scene.
    static SpriteRenderer* Square(QColor color, int depth, QObject* parent = nullptr) {
        QImage white(2, 2, QImage::Format_RGB32);
        white.fill(Qt::white);
        auto* square = Create<SpriteRenderer>("square", parent);
        square->SetSprite(engine::Sprite::FromImage(white));
        square->SetColor(color);
        square->SetDepth(depth);
        return square;
    }

    static BoxCollider* BoxAt(QVector3D position) {
        auto* box = Create<BoxCollider>("box");
        box->SetLocalPosition(position);
        return box;
    }

    // Steps a frame before looking, so changes made just before the call are in the picture.
    // Viewport y grows upwards and image rows grow downwards, hence 1 - y: a viewport y of 0.25 in
    // a picture 800 high is row 600. The point must project inside the picture, because QImage
    // gives an invalid colour elsewhere, and that is also named #000000.
    QString SeenAt(QVector3D point = {}) {
        driver.Step();
        const QImage picture = driver.Picture();
        const QVector3D viewport = Camera::Main().WorldToViewport(point);
        return picture
            .pixelColor(int(viewport.x() * float(picture.width())), int((1 - viewport.y()) * float(picture.height())))
            .name();
    }

    // Frames without a touch add nothing, so a list shorter than the number of frames shows that
    // the touch had gone by then.
    std::vector<TouchPhase> PhasesOfNextFrames(int frames) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            driver.Step();
            if (view->FirstTouch())
                phases.push_back(view->FirstTouch()->phase);
        }
        return phases;
    }

    test::Driver driver;
    View* view = View::Create();
};

// The child is 4 above the parent. Undoing the quarter turn makes that (4, 0), and dividing by the
// scale of 2 gives the local (2, 0, 0). The parent's z scale of 0 can't be divided out, so local z
// must come out as 0 rather than NaN, and the child's world z scale stays 0.
TEST_F(World, ReparentingKeepsThePoseEvenUnderAFlatParent) {
    auto* parent = Create<Transform>("parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(TurnAboutZ(90));
    parent->SetLocalScale({2, 2, 0});
    auto* child = Create<Transform>("child");
    child->SetLocalPosition({1, 6, 3});

    child->Reparent(*parent);
    EXPECT_THAT(child->Position(), IsNear(QVector3D(1, 6, 3)));
    EXPECT_THAT(child->LocalPosition(), IsNear(QVector3D(2, 0, 0)));
    EXPECT_THAT(child->WorldScale(), IsNear(QVector3D(1, 1, 0)));
    EXPECT_THAT(child->Rotation().rotatedVector({1, 0, 0}), IsNear(QVector3D(1, 0, 0)));
}

TEST_F(World, ARayFindsTheNearestActiveBoxButNotTheOneItStartsIn) {
    BoxCollider* far = BoxAt({0, 0, 3});
    BoxCollider* near = BoxAt({0, 0, 0});
    const Ray fromCamera = Camera::Main().RayThrough({0.5, 0.5});
    EXPECT_EQ(Raycast(fromCamera), near);
    EXPECT_EQ(Raycast(Camera::Main().RayThrough({0.9, 0.5})), nullptr);

    // This ray starts on the side of the near box, halfway along its depth, so only the box around
    // z = 3 is left to hit. A reach of 2 ends short of that one.
    const Ray fromEdgeOfNear{{near->WorldBounds().max.x(), 0, 0}, {0, 0, 1}};
    EXPECT_EQ(Raycast(fromEdgeOfNear), far);
    EXPECT_EQ(Raycast(fromEdgeOfNear, 2), nullptr);

    near->SetActive(false);
    // A box flattened to no thickness must still stop a ray, and the inactive one in front must no
    // longer hide it.
    far->SetLocalScale({1, 1, 0});
    EXPECT_EQ(Raycast(fromCamera), far);
    far->Destroy();
    // A frame runs between Destroy and the ray, so the box is only required to be gone by the next
    // frame.
    driver.Step();
    EXPECT_EQ(Raycast(fromCamera), nullptr);
}

TEST_F(World, ATweenWaitsReplacesTheLastAndEndsExactlyOnItsTarget) {
    auto* mover = Create<Transform>("mover");
    auto* tween = Create<Tween>("tween", mover);
    QStringList finished;
    const TweenTransformParams from{{1, 0, 0}, kHalfTurn};
    const TweenTransformParams to{{0.3f, 0.7f, 0}, {}, {2, 2, 1}};

    tween->Play({}, from, 0, 0.1f, [&] { finished << "replaced"; });
    tween->Play(from, to, 0.5f, 0.37f, [&] { finished << "kept"; });
    driver.Wait(0.45);
    EXPECT_TRUE(mover->Position() == from.position);
    driver.Wait(0.2);
    EXPECT_TRUE(mover->Position() != from.position && mover->Position() != to.position);
    driver.Wait(0.3);
    EXPECT_TRUE(mover->Position() == to.position && mover->Rotation() == to.rotation &&
                mover->LocalScale() == to.localScale);
    EXPECT_THAT(finished, ElementsAre("kept"));
}

TEST_F(World, DrawsByDepthAndNotByZAndFollowsEveryChange) {
    SpriteRenderer* red = Square(Qt::red, 2);
    // Red is moved behind blue in z but has the higher depth, so the two orders disagree and the
    // colour shows which one counts.
    red->SetLocalPosition({0, 0, 1});
    SpriteRenderer* blue = Square(Qt::blue, 1);
    EXPECT_EQ(SeenAt(), "#ff0000");
    blue->SetDepth(3);
    EXPECT_EQ(SeenAt(), "#0000ff");
    blue->SetLocalPosition({2, 3, 0});
    EXPECT_EQ(SeenAt(), "#ff0000");
    EXPECT_EQ(SeenAt({2.4f, 3.4f, 0}), "#0000ff");
    // Taking the square as one unit wide, (0.4, 0.4) from its centre lies inside while it is
    // upright. Turned by 45 degrees it reaches 0.707 along the axes, so that corner point falls
    // outside (0.4 + 0.4 > 0.707) and a point 0.6 straight up falls inside.
    blue->SetLocalRotation(TurnAboutZ(45));
    EXPECT_EQ(SeenAt({2.4f, 3.4f, 0}), "#000000");
    EXPECT_EQ(SeenAt({2, 3.6f, 0}), "#0000ff");
    red->SetLocalScale({0, 0, 0});
    EXPECT_EQ(SeenAt(), "#000000");
    blue->Destroy();
    EXPECT_EQ(SeenAt({2, 3, 0}), "#000000");
}

TEST_F(World, APictureFollowsWhatMovesItsParentsAndTheCamera) {
    auto* hand = Create<Transform>("hand");
    auto* other = Create<Transform>("other");
    other->SetLocalPosition({1, 0, 0});
    SpriteRenderer* square = Square(Qt::red, 0, hand);
    EXPECT_EQ(SeenAt(), "#ff0000");
    hand->SetLocalPosition({-1.5f, 0, 0});
    EXPECT_EQ(SeenAt(), "#000000");
    EXPECT_EQ(SeenAt({-1.5f, 0, 0}), "#ff0000");
    // SetParent keeps the local pose, so the square jumps to the new parent's place. Reparent
    // would have left it at -1.5.
    square->SetParent(other);
    EXPECT_EQ(SeenAt({-1.5f, 0, 0}), "#000000");
    EXPECT_EQ(SeenAt({1, 0, 0}), "#ff0000");
    other->SetLocalScale({0.5f, 0.5f, 1});
    other->SetLocalPosition({1, 2, 0});
    // The halved square reaches only 0.25 from y = 2. At full size it would still cover 1.6.
    EXPECT_EQ(SeenAt({1, 1.6f, 0}), "#000000");
    EXPECT_EQ(SeenAt({1, 2.2f, 0}), "#ff0000");
    Camera::Main().SetFieldOfView(30);
    EXPECT_EQ(SeenAt({1, 2.2f, 0}), "#ff0000");
    EXPECT_EQ(SeenAt({1.3f, 2, 0}), "#000000");
}

// Both faces share one depth, so only their one-sidedness can decide which is seen. The angles
// stay clear of 90 degrees, where both faces are edge-on.
TEST_F(World, ACardShowsOnlyTheFaceThatLooksAtTheCamera) {
    auto* card = Create<Transform>("card");
    Square(Qt::white, 0, card)->SetOneSided(true);
    SpriteRenderer* back = Square(Qt::blue, 0, card);
    back->SetOneSided(true);
    back->SetLocalRotation(kHalfTurn);
    for (const auto& [degrees, seen] :
         {std::pair{0.f, "#ffffff"}, {60.f, "#ffffff"}, {120.f, "#0000ff"}, {180.f, "#0000ff"}}) {
        card->SetLocalRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, degrees));
        EXPECT_EQ(SeenAt(), seen) << degrees;
    }
}

TEST_F(World, ACrowdOfTurnedCardsLooksAsItsCardsDo) {
    constexpr int kCount = 12;
    const auto spotOf = [](int index) { return QVector3D(0.3f * float(index) - 2, 0.6f * float(index) - 3, 0); };
    for (int index = 0; index < kCount; ++index) {
        SpriteRenderer* card = Square(QColor(20 * index, 255, 0), index);
        card->SetSolid(true);
        card->SetLocalPosition(spotOf(index));
        card->SetLocalRotation(TurnAboutZ(45));
    }
    // Runs after all the cards exist, so each is judged within the full crowd. The point below a
    // card also lies on the card before it, 0.3 from that one's centre, so it shows the right
    // colour only if depth order holds.
    for (int index = 0; index < kCount; ++index) {
        const QString color = QColor(20 * index, 255, 0).name();
        EXPECT_EQ(SeenAt(spotOf(index) + QVector3D(0.6f, 0, 0)), color);
        EXPECT_EQ(SeenAt(spotOf(index) - QVector3D(0, 0.6f, 0)), color);
    }
    // This point would be inside an upright card, and is outside a turned one.
    EXPECT_EQ(SeenAt(spotOf(0) - QVector3D(0.45f, 0.45f, 0)), "#000000");
}

// With the pivot at the right end and a width limit of 2, the line must lie between x = -2 and 0.
// Full blocks leave no gaps for the sampled point to fall into.
TEST_F(World, ATextLiesOnTheSideOfItsPivotAndShrinksToFit) {
    auto* text = Create<Text>("text");
    text->SetText("████████");
    text->SetFontSize(10);
    text->SetPivot({1, 0.5});
    text->SetMaxWidth(2);
    EXPECT_NE(SeenAt({-1.1f, 0, 0}), "#000000");
    EXPECT_EQ(SeenAt({0.2f, 0, 0}), "#000000");
    EXPECT_EQ(SeenAt({-2.2f, 0, 0}), "#000000");
}

/// A text whose pictures a test may look at.
struct PaintedText : Text {
    using Text::Paint;
};

TEST_F(World, ATextsPictureHoldsTheWholeLineWhicheverWayItsSizeWasRounded) {
    // A block fills its advance, so the columns of the last one show whether the line ends where its picture does.
    constexpr char kLine[] = "██████ █";
    auto* text = Create<PaintedText>("text");
    text->SetText("█");
    // Measured before the text changes, since the rectangle belongs to the current text.
    const double blockWidth = text->LocalRect().width();
    text->SetText(kLine);
    const QRectF line = text->LocalRect();
    constexpr int kHeight = 40;
    // A picture whose height was rounded up is narrower than the line at the height's scale; one rounded down is wider.
    for (const auto& [widthShare, pivot] : {std::pair{0.95, 0.0}, {0.95, 1.0}, {1.05, 1.0}}) {
        text->SetPivot({pivot, 0.5});
        const int width = qRound(kHeight * line.width() / line.height() * widthShare);
        const QImage picture = text->Paint({width, kHeight});
        // Nine tenths of the last block, in picture pixels, so that the scan starts well inside
        // it. If a block took an eighth of a 160 pixel line, this would be 18, and columns 142 to
        // 158 would be read.
        const int block = qRound(0.9 * width * blockWidth / line.width());
        for (int x = width - block; x < width - 1; ++x)
            EXPECT_GT(qAlpha(picture.pixel(x, kHeight / 2)), 128) << widthShare << ", " << pivot << ": " << x;
    }
}

/// An opaque sheet, as the table's felt is, whose every row has a colour of its own: 255 red, and the row's number in
/// green and blue.
class NumberedRows final : public Graphic {
public:
    // Red below 255 means the pixel is not purely the sheet's. Otherwise green holds the low byte
    // and blue the high one: row 300 is stored as 44 and 1, and 44 | 1 << 8 gives 300 again.
    static std::optional<int> RowOf(QRgb pixel) {
        return qRed(pixel) == 255 ? std::optional(qGreen(pixel) | qBlue(pixel) << 8) : std::nullopt;
    }

    // Half the visible height, so at scale 1.6 the sheet covers 0.8 of the picture's rows.
    QRectF LocalRect() const override {
        const float height = float(Camera::Main().VisibleSize().height()) / 2;
        return {-height / 2, -height / 2, height, height};
    }

protected:
    QImage Paint(QSize pixels) const override {
        QImage image(pixels, QImage::Format_RGB32);
        for (int y = 0; y < pixels.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), pixels.width(), qRgb(255, y & 255, y >> 8));
        return image;
    }
};

TEST_F(World, AnOpaqueSheetShowsEveryRowOnceAtEverySizeAndPlace) {
    auto* sheet = Create<NumberedRows>("sheet");
    // Tall and short sheets, the short one where it lay on a pixel's edge.
    for (const auto& [scale, x] : {std::pair{1.6f, 0.f}, {0.3f, 0.537f}, {1.f, 0.f}}) {
        sheet->SetLocalScale({scale, scale, 1});
        sheet->SetLocalPosition({x, 0, 0});
        // The first picture after a change of size stretches the last one; the next frame paints it anew.
        driver.Step();
        driver.Picture();
        driver.Step();
        const QImage picture = driver.Picture();
        const int column = int(Camera::Main().WorldToViewport(sheet->Position()).x() * float(picture.width()));
        // Equality with 0, 1, 2 and so on rules out skipped, doubled and blended rows alike. For a
        // picture 800 high, scale 1.6 must give 640 of them.
        std::vector<int> rows;
        for (int y = 0; y < picture.height(); ++y)
            if (const auto row = NumberedRows::RowOf(picture.pixel(column, y)))
                rows.push_back(*row);
        std::vector<int> expected(std::size_t(qRound(scale * float(picture.height()) / 2)));
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(rows, expected) << scale;
    }
}

TEST_F(World, ReportsATouchOnceInEveryFrame) {
    using enum TouchPhase;
    // Press and release arrive before a single frame has run, yet both phases must be reported,
    // one per frame.
    driver.Press({90, 200});
    driver.Release({90, 200});
    EXPECT_THAT(PhasesOfNextFrames(3), ElementsAre(Began, Ended));

    driver.Press({90, 200});
    // Two moves within one frame count as one Moved, and the position is the last one. (45, 600)
    // becoming (0.1, 0.25) fits a screen of 450 by 800 with y turned upwards.
    driver.Move({100, 300});
    driver.Move({45, 600});
    EXPECT_THAT(PhasesOfNextFrames(4), ElementsAre(Began, Moved, Stationary, Stationary));
    EXPECT_EQ(view->FirstTouch()->position, QPointF(0.1, 0.25));
    // Losing focus cancels the touch at once, without a frame, and the later release must not
    // bring it back.
    driver.SetFocus(false);
    EXPECT_EQ(view->FirstTouch()->phase, Canceled);
    driver.Release({45, 600});
    EXPECT_THAT(PhasesOfNextFrames(2), ElementsAre());

    auto* cover = new ui::Canvas;
    cover->SetBlocksInput(true);
    ui::Place(*cover);
    driver.Press({90, 200});
    EXPECT_THAT(PhasesOfNextFrames(2), ElementsAre());
}

} // namespace
