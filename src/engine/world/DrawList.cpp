/*
 * Turns the active graphics into draw items. Build takes a new view number when the window area or
 * field of view changed, sorts again when the order version changed, then walks the graphics front
 * to back. Locate refreshes a stale sighting, IsCovered drops solids hidden by ones already
 * listed, and Picture fetches the raster and its placement. Results stay in each graphic's
 * Sighting between calls, so an unchanged graphic goes straight from there to an item.
 */
#include "engine/world/DrawList.h"

#include "engine/world/Camera.h"
#include "engine/world/Graphic.h"

#include <algorithm>

namespace world {
namespace {

/// Things this close to the table are drawn as lying on it. Cards are stacked in z for the sake of rays, and a pile
/// would otherwise lean outwards and need every card in a size of its own.
constexpr float kTableThickness = 0.2f;
constexpr float kNearestDistance = 0.1f;
constexpr QSize kLargestRaster{4096, 4096};

Quad QuadOf(const Graphic& graphic) {
    const QRectF rect = graphic.LocalRect();
    const QVector3D scale = graphic.WorldScale();
    const QQuaternion rotation = graphic.Rotation();
    // The rectangle's centre need not be the graphic's position, so its offset is scaled first and
    // then turned with the graphic.
    QVector3D centre = graphic.Position() + rotation.rotatedVector(QVector3D(rect.center()) * scale);
    if (std::abs(centre.z()) < kTableThickness)
        centre.setZ(0);
    return {centre, rotation, {rect.width() * scale.x(), rect.height() * scale.y()}};
}

/// The main camera's mapping from the world to the window's pixels.
class Projection {
public:
    // The focal length is the number of pixels per world unit at distance 1. A view 1080 pixels
    // high at 60 degrees gives 1080 / 11.55 * 10, about 935, and so about 93.5 pixels per unit on
    // the table. The initialiser reads `view`, which must therefore stay declared before
    // `focalLength`.
    explicit Projection(const QRectF& viewPixels)
        : view(viewPixels), focalLength(view.height() / Camera::Main().VisibleSize().height() * Camera::kDistance) {}

    QSize PixelSize(const Quad& quad) const {
        const QSizeF size = quad.size * PixelsPerUnit(quad);
        return {qRound(std::abs(size.width())), qRound(std::abs(size.height()))};
    }

    QPointF PixelCentre(const Quad& quad) const {
        return view.center() + QPointF(quad.centre.x(), -quad.centre.y()) * PixelsPerUnit(quad);
    }

    bool Sees(const Quad& quad) const {
        // The distance is tested first because PixelSize divides by it. A quad that rounds to zero
        // pixels in either direction is not seen.
        if (quad.centre.z() + Camera::kDistance < kNearestDistance || PixelSize(quad).isEmpty())
            return false;
        // The reach is the whole diagonal, although half would hold a flat quad. The rest leaves
        // room for the shadow and for a tilted edge that perspective enlarges.
        const double reach = std::hypot(quad.size.width(), quad.size.height()) * PixelsPerUnit(quad);
        return view.adjusted(-reach, -reach, reach, reach).contains(PixelCentre(quad));
    }

    QMatrix4x4 SnappedPlacement(const Quad& quad, const Graphic::Raster& raster) const {
        // The shadow's margin is equal on all sides, so the centre of the image is also the centre
        // of the picture. For a centre at x = 100.3 and an image 50 wide, the corner at 75.3 is
        // rounded to 75.
        const QPointF corner = PixelCentre(quad) - QRectF(raster.image.rect()).center();
        QMatrix4x4 placement;
        placement.translate(float(std::round(corner.x())), float(std::round(corner.y())));
        return placement;
    }

    QMatrix4x4 FreePlacement(const Quad& quad, const Graphic::Raster& raster) const {
        // Where the image's two axes and its corner lie, as seen from the camera.
        const QVector3D right = quad.Axis({1, 0, 0}) * float(quad.size.width() / raster.size.width());
        // One step is a pixel of the picture without its shadow, while the corner below counts the
        // whole image. A picture 100 wide on a quad of 2 units has steps of 0.02, and its image of
        // 110 pixels spans 2.2 units, with the shadow outside the quad.
        const QVector3D down = quad.Axis({0, -1, 0}) * float(quad.size.height() / raster.size.height());
        const QVector3D centre = quad.centre - Camera::kPosition;
        const QVector3D corner =
            centre - (right * float(raster.image.width()) + down * float(raster.image.height())) / 2;

        QMatrix4x4 placement;
        // Dividing all three columns by the same depth leaves the projected points unchanged. For
        // an upright quad it makes the bottom row 0, 0, 1, so the placement is affine. Sees has
        // already ruled out a depth near zero.
        placement.setColumn(0, Project(right / centre.z()));
        placement.setColumn(1, Project(down / centre.z()));
        placement.setColumn(3, Project(corner / centre.z()));
        return placement;
    }

private:
    double PixelsPerUnit(const Quad& quad) const { return focalLength / (quad.centre.z() + Camera::kDistance); }

    // Gives homogeneous window coordinates, with y flipped because window rows run downwards. The
    // division by z is left to the matrix's user, which keeps this linear and so valid for
    // directions as well as points.
    QVector4D Project(QVector3D seen) const {
        return {float(focalLength * seen.x() + view.center().x() * seen.z()),
                float(-focalLength * seen.y() + view.center().y() * seen.z()), 0, seen.z()};
    }

    QRectF view;
    double focalLength;
};

/// Keeps the shadows of a squared pack from adding up, and spares drawing its lower cards.
bool IsCovered(const Quad& quad, const std::vector<Quad>& solidsAbove) {
    constexpr float kTolerance = 1e-4f;
    // Most solids lie elsewhere, which the first comparison tells.
    return quad.IsUpright() && std::ranges::any_of(solidsAbove, [&](const Quad& above) {
               if (std::abs(above.centre.x() - quad.centre.x()) >= kTolerance)
                   return false;
               // QuadOf has already set small heights to 0, so two cards of a pile at z = 0.05 and
               // 0.1 compare as equal in place.
               const QSizeF sizeGap = above.size - quad.size;
               return above.IsUpright() && above.centre.distanceToPoint(quad.centre) < kTolerance &&
                      std::abs(sizeGap.width()) < kTolerance && std::abs(sizeGap.height()) < kTolerance;
           });
}

/// Works out where the graphic lies and how large it is on the screen.
void Locate(const Graphic& graphic, const Projection& projection, Sighting& sighting) {
    sighting.quad = QuadOf(graphic);
    sighting.isInSight = graphic.FacesCamera() && projection.Sees(sighting.quad);
    sighting.pixels = sighting.isInSight ? projection.PixelSize(sighting.quad) : QSize();
    // A move needs a new placement even if the picture stays the same, and Picture is what
    // computes both.
    sighting.hasPicture = false;
}

/// Fetches the picture at that size and places it.
void Picture(Graphic& graphic, const Projection& projection, Sighting& sighting) {
    const Quad& quad = sighting.quad;
    const Graphic::Raster& raster = graphic.RasterFor(sighting.pixels.boundedTo(kLargestRaster));
    // The raster can differ from the wanted size, either because RasterFor handed out an older one
    // or because the limit cut it, as 5000 x 3000 becomes 4096 x 3000. It is then stretched and
    // filtered.
    const bool snaps = quad.IsUpright() && raster.size == sighting.pixels;
    sighting.hasPicture = true;
    sighting.image = raster.image;
    sighting.smooth = !snaps;
    if (!raster.image.isNull())
        sighting.placement = snaps ? projection.SnappedPlacement(quad, raster) : projection.FreePlacement(quad, raster);
}

} // namespace

void DrawList::Build(const QRectF& pixels, std::vector<DrawItem>& items) {
    // The counter is shared by all draw lists, so a sighting made for one is not taken as current
    // by another. Numbers start at 1, as 0 marks a stale sighting.
    static quint64 lastView = 0;
    if (view == 0 || pixels != viewPixels || Camera::Main().FieldOfView() != fieldOfView) {
        viewPixels = pixels;
        fieldOfView = Camera::Main().FieldOfView();
        view = ++lastView;
    }
    const Projection projection(viewPixels);

    // This check must precede any use of the stored pointers, since destroying an active graphic
    // changes the version.
    if (order != Graphic::OrderVersion()) {
        order = Graphic::OrderVersion();
        graphics.assign(Graphic::Active().begin(), Graphic::Active().end());
        std::ranges::sort(graphics, std::greater(),
                          [](const Graphic* graphic) { return std::pair(graphic->Depth(), graphic->Serial()); });
    }
    items.clear();
    solids.clear();
    for (Graphic* graphic : graphics) {
        if (graphic->Opacity() <= 0)
            continue;
        Sighting& sighting = graphic->LastSighting();
        if (sighting.view != view) {
            // Set before Picture runs, because RasterFor may reset it to 0 to have the graphic
            // looked at again in the next Build.
            sighting.view = view;
            Locate(*graphic, projection, sighting);
        }
        if (!sighting.isInSight || (graphic->IsSolid() && IsCovered(sighting.quad, solids)))
            continue;
        if (!sighting.hasPicture)
            Picture(*graphic, projection, sighting);
        if (sighting.image.isNull())
            continue;
        // Only a solid that has an image gets here, so an empty one hides nothing.
        if (graphic->IsSolid())
            solids.push_back(sighting.quad);
        items.push_back({graphic->Serial(), graphic->Depth(), sighting.image, sighting.placement, graphic->Opacity(),
                         sighting.smooth, graphic->IsSolid()});
    }
    // The walk ran front to back so that covers were known first; drawing needs the opposite
    // order.
    std::ranges::reverse(items);
}

} // namespace world
