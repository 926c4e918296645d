/*
 * Places the Klondike table's objects and moves them when the screen turns or the player changes
 * hands. BuildTable makes the piles, lets PlaceEverything make and place the rest, and then asks
 * for the deal. AdjustLayout runs the same placing over the standing objects, then rescales and
 * restacks the cards. Places come from the layout records and from geometry, which takes its left
 * and right from the outer piles, so these go first. An empty stacksList means that no table
 * stands; ClearTable brings that state back.
 */
#include "table/layout/CSetLayoutSolitaire.h"

#include "deals/Deal.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/CGlobals.h"
#include "rules/GameManagerSolitaire.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/layout/TextMeshTable.h"
#include "table/vegas/BarVegas.h"
#include "table/vegas/CDeckInput.h"
#include "themes/style/HandleStyleTable.h"

namespace {

const QString kBarVegas = "barraVegas";
const QString kTextTime = "textTime";
/// Each of the three counters has the width of this many columns to itself.
constexpr float kTextColumns = 2.1f;

void SetX(world::Transform& transform, float x) {
    const QVector3D position = transform.LocalPosition();
    transform.SetLocalPosition({x, position.y(), position.z()});
}

} // namespace

void CSetLayoutSolitaire::BuildTable(bool newSequence) {
    for (const QString& name : Navigation::kStacks) {
        stacksList.append(engine::Create<StackCards>(name, LayoutContainer));
        // The pile is already in the list when it gets its number, so the numbers run from 1.
        stacksList.last()->Initialize(int(stacksList.size()));
    }
    PlaceEverything();
    // Has to follow PlaceEverything, which makes the stock that serves as its parent.
    engine::Create<CDeckInput>("CDeckInput", transformDeck);
    SetMarkColor(HandleStyleTable::instance && HandleStyleTable::instance->currentDataStyle.seedColorTableStyle != 0);
    RecoverySequenceOnLine(newSequence);
    UpdateOptionsTextsTable();
}

void CSetLayoutSolitaire::AdjustLayout() {
    // Between two games there is no table, and the next one is built for the screen as it is by then.
    if (!stacksList.isEmpty()) {
        // Carried cards go down before the places move, so that none is left in the hand at a
        // position of the old layout.
        GameManagerSolitaire::instance->PutCardsDown();
        PlaceEverything();
        for (CCard* card : std::as_const(cardsList))
            card->SetLocalScale(ScaleOf("card"));
        // Comes after PlaceEverything, which moves the piles and sets the step between cards anew.
        for (StackCards* pile : std::as_const(stacksList))
            pile->Restack();
        GameManagerSolitaire::instance->AlignOpenCardsChangeHandOption();
    }
    // Runs without a table too: a turn between games has set rotationInProgress, and without this
    // call it would stay set and stop the poll for good.
    EndTableOrientation();
}

void CSetLayoutSolitaire::ClearTable() {
    // A reply still on its way carries the old count and so no longer matches. The offline deal
    // waits in a delayed call, which is cancelled instead.
    ++sequenceRequest;
    CancelInvoke("RecoverySequenceOffline");
    for (engine::Object* object : LayoutContainer->Children()) {
        // The Vegas bar outlives the table. Its reference is kept, and Ensure finds it again for
        // the next one.
        if (object != barVegas) {
            object->SetActive(false);
            object->Destroy();
        }
    }
    cardsList.clear();
    stacksList.clear();
    transformSeeds = {};
    transformDeck = nullptr;
    transformOpenCard = nullptr;
    textMeshTime = textMeshPoints = textMeshMove = nullptr;
}

void CSetLayoutSolitaire::PlaceEverything() {
    // Takes the options as they are now. FanStep reads drawOne from here, so a changed option
    // takes effect with the next placing.
    geometry = {.shape = ScreenShape::Current(), .rightHand = CGlobals::RIGHT_HAND, .drawOne = CGlobals::IS_KLONDIKE_1};
    // Needed before anything is placed, because ScaleOf multiplies by it.
    correction = CorrectionRatio(geometry.shape.DeviationFrom(loader.ScreenSize));
    CreateStack_0_And_6Placeholder();
    CreateOtherStackPlaceholder();
    for (int order = 0; order < std::ssize(transformSeeds); ++order)
        CreateSeedPlaceholder(order);
    CreateDeckPlaceholder();
    CreateOpenCardPlaceholder();
    SetStepCards();
    CreateTextTables();
    // The layout file decides whether there is a bar: without its record none is made.
    if (loader.layoutData.contains(kBarVegas))
        CreateBarVegas();
}

void CSetLayoutSolitaire::CreateStack_0_And_6Placeholder() {
    // A portrait screen with a longRatio of 1.4 is squat: a pile recorded at a viewport y of 0.60
    // goes to 0.57. At 1.5 it stays.
    const bool isSquat = geometry.shape.isPortrait && geometry.shape.longRatio < 1.5f;
    const QVector3D lowering(0, isSquat ? 0.03f : 0, 0);
    for (StackCards* pile : {stacksList.first(), stacksList.last()})
        PutPlace(*pile, world::Camera::Main().ViewportToWorld(loader.Record(pile->objectName()).position - lowering));
    // From here on geometry can work out columns. The inner piles and the width of the counters
    // rely on it.
    geometry.left = stacksList.first()->LocalPosition().x();
    geometry.right = stacksList.last()->LocalPosition().x();
}

void CSetLayoutSolitaire::CreateOtherStackPlaceholder() {
    // The inner piles take y and z from the first one, so the row stays level even when it was
    // lowered. Their own x comes from the column.
    QVector3D spot = stacksList.first()->LocalPosition();
    for (int index = 1; index < stacksList.size() - 1; ++index) {
        spot.setX(geometry.Column(float(index)));
        PutPlace(*stacksList[index], spot);
    }
}

void CSetLayoutSolitaire::CreateSeedPlaceholder(int order) {
    const QString& suit = Navigation::kSeeds.at(order);
    const bool inUpperRow = order < 2;
    const QVector3D point = PointOf(suit);
    Seed& foundation = Ensure(transformSeeds.at(order), suit);
    foundation.seed = suit;
    // Foundations 0 and 1 lie one RowSpread above their recorded point, 2 and 3 one below it.
    PutPlace(foundation,
             {geometry.FoundationX(order), point.y() + (inUpperRow ? 1.f : -1.f) * geometry.RowSpread(), point.z()});
}

void CSetLayoutSolitaire::CreateDeckPlaceholder() {
    const QVector3D point = PointOf(Navigation::DECK);
    // The stock goes down by the same spread that lifts the waste, so the two keep to the lower
    // and the upper row.
    PutPlace(Ensure(transformDeck, Navigation::DECK), {geometry.StockX(), point.y() - geometry.RowSpread(), point.z()});
}

void CSetLayoutSolitaire::CreateOpenCardPlaceholder() {
    const QVector3D point = PointOf(Navigation::OPENCARD);
    Place& waste = Ensure(transformOpenCard, Navigation::OPENCARD);
    waste.placeholder->SetActive(false);
    PutPlace(waste, {geometry.WasteX(), point.y() + geometry.RowSpread(), point.z()});
}

/// The step is shortened where the longest pile would otherwise run under the action bar or off the screen.
void CSetLayoutSolitaire::SetStepCards() {
    // The longest pile is the last one with all its closed cards under a run from king to ace.
    // With seven piles and a king of 13 that makes 6 reduced steps and 12 full ones.
    constexpr float kStepsOfLongestPile = (deals::kPileCount - 1) * StackCards::STEP_REDUCTION + (deals::kKing - 1);
    // The main camera still has the usual field of view here, as its zoom comes later. The floor
    // is measured with the view that the player will have then.
    const world::Camera zoomed(geometry.shape.FieldOfView());
    const float floor = zoomed.ViewportToWorld(loader.Record("floor").position).y();
    // Half a card is taken off because a pile's position is the centre of its first card, while
    // the last card's lower edge must stay above the floor.
    const float room = stacksList.first()->LocalPosition().y() - ScaleOf("card").y() / 2 - floor;
    // With room for 6 units and 15 steps, a recorded step of 0.5 is cut to 0.4; a recorded 0.3
    // stays.
    StackCards::STEP_CARDS = std::min(loader.Record("StepCards").position.y() * correction, room / kStepsOfLongestPile);
}

void CSetLayoutSolitaire::CreateTextTables() {
    constexpr QPointF kLeft{0, 0.5};
    constexpr QPointF kCentre{0.5, 0.5};
    constexpr QPointF kRight{1, 0.5};
    const auto caption = &TextMeshTable::Caption;
    const bool vegas = CGlobals::IsVegas();
    CreateTextTable(textMeshTime, kTextTime, vegas ? "1/3" : caption("TIME", "00:00"), vegas ? kCentre : kLeft);
    CreateTextTable(textMeshPoints, "textPoints", caption(vegas ? "COINS" : "POINTS_TABLE", "0"), kLeft);
    CreateTextTable(textMeshMove, "textMoves", vegas ? caption("CARDS", "24") : caption("MOVE", "0"),
                    geometry.shape.isPortrait ? kRight : kLeft);
}

void CSetLayoutSolitaire::CreateTextTable(engine::Ref<TextMeshTable>& text, const QString& name,
                                          const QString& firstText, QPointF pivot) {
    QVector3D spot = PointOf(name) + QVector3D(0, geometry.TextLift(), 0);
    // In Vegas this text counts the passes through the stock, and goes with the stock.
    if (CGlobals::IsVegas() && !geometry.rightHand && name == kTextTime)
        spot.setX(-spot.x());
    const bool isPortrait = geometry.shape.isPortrait;
    Ensure(text, name).SetLocalPosition(spot);
    // In landscape the text shrinks or grows with the correction; in portrait it keeps its size.
    text->Initialize(firstText, pivot, isPortrait, isPortrait ? 1 : correction);
    text->SetMaxWidth(geometry.Column(kTextColumns) - geometry.left);
}

void CSetLayoutSolitaire::CreateBarVegas() {
    constexpr float kSquatScale = 0.72f;
    // Any higher, and the top bar would hide the upper row of lamps.
    constexpr float kSquatPortraitY = 4.9f;
    const ScreenShape& shape = geometry.shape;
    // In this record z is the bar's scale and not a distance; x and y are its point on the screen.
    const QVector3D record = loader.Record(kBarVegas).position;

    QVector3D spot = world::Camera::Main().PointOnTable(record.toPointF());
    if (!shape.isPortrait && !geometry.rightHand)
        spot.setX(-spot.x());
    float scale = record.z();
    // A squat screen replaces the recorded scale, and in portrait the height too. A very long
    // portrait screen scales the record instead: a shortRatio of 0.5 gives 0.95 of it.
    if (shape.longRatio < 1.46f) {
        scale = kSquatScale;
        spot.setY(shape.isPortrait ? kSquatPortraitY : spot.y());
    } else if (shape.isPortrait && shape.longRatio > 2.02f) {
        scale *= shape.shortRatio + 0.45f;
    }
    Ensure(barVegas, kBarVegas).SetLocalPosition(spot);
    barVegas->SetLocalScale({scale, scale, 1});
    barVegas->Initialize(shape.isPortrait);
}

void CSetLayoutSolitaire::ChangeLayoutHand() {
    if (stacksList.isEmpty())
        return;
    GameManagerSolitaire::instance->PutCardsDown();
    // Has to change before the lines below, which ask geometry for the places on the new side.
    // Only x changes, so no layout is loaded or measured again.
    geometry.rightHand = CGlobals::RIGHT_HAND;
    SetX(*transformDeck, geometry.StockXAfterHandChange());
    SetX(*transformOpenCard, geometry.WasteXAfterHandChange());
    for (int order = 0; order < std::ssize(transformSeeds); ++order)
        SetX(*transformSeeds.at(order), geometry.FoundationX(order));
    // The pass counter takes the stock's x, so the stock must have moved by now.
    if (CGlobals::IsVegas())
        SetX(*textMeshTime, transformDeck->LocalPosition().x());
    // This flips the bar's present x instead of working it out, so the method must run just once
    // for each change of hand.
    if (barVegas && !geometry.shape.isPortrait)
        SetX(*barVegas, -barVegas->LocalPosition().x());
    GameManagerSolitaire::instance->AlignOpenCardsChangeHandOption();
}

void CSetLayoutSolitaire::UpdateOptionsTextsTable() {
    if (stacksList.isEmpty())
        return;
    // In Vegas this text counts passes, so the option to hide the time does not apply, while the
    // other two counters stay hidden whatever the options say.
    textMeshTime->SetActive(CGlobals::IsVegas() || CGlobals::SHOW_TIME);
    textMeshPoints->SetActive(!CGlobals::IsVegas() && CGlobals::SHOW_SCORE);
    textMeshMove->SetActive(!CGlobals::IsVegas() && CGlobals::SHOW_MOSSA);
}

void CSetLayoutSolitaire::SetMarkColor(bool white) {
    for (engine::Object* object : LayoutContainer->Children()) {
        if (auto* place = dynamic_cast<Place*>(object))
            place->SetMarkColor(white && !CGlobals::IsVegas());
    }
}

float CSetLayoutSolitaire::CorrectionRatio(float r) const {
    // Asks the screen as it is now, whereas Correction() gives the value of the last placing.
    return ScreenShape::Current().CorrectionRatio(r);
}

float CSetLayoutSolitaire::FanStep() const {
    if (geometry.drawOne)
        return 0;
    // With a correction of 0.9 the step is 0.9 times SHIFT_ALIGN in portrait and 1.8 times in
    // landscape.
    return GameManagerSolitaire::SHIFT_ALIGN * (geometry.shape.isPortrait ? 1.f : 2.f) * correction;
}

Seed* CSetLayoutSolitaire::Foundation(const QString& suit) const {
    const auto order = Navigation::SeedIndex(suit);
    // Also null for a real suit while no table stands, since ClearTable empties the references.
    return order ? transformSeeds.at(*order).Get() : nullptr;
}

// Makes the object on the first call and returns the same one later, so one set of builders serves
// both a new table and a turned one.
template <typename T>
T& CSetLayoutSolitaire::Ensure(engine::Ref<T>& object, const QString& name) {
    if (!object)
        object = engine::Create<T>(name, LayoutContainer);
    return *object;
}

void CSetLayoutSolitaire::PutPlace(Place& place, QVector3D spot) const {
    place.SetLocalPosition(spot);
    place.Resize(ScaleOf("placeholder"));
}

QVector3D CSetLayoutSolitaire::PointOf(const QString& record) const {
    // The result depends on the main camera's field of view, which InitTable sets back to the
    // usual one before the table is placed. A missing record throws.
    return world::Camera::Main().ViewportToWorld(loader.Record(record).position);
}

QVector3D CSetLayoutSolitaire::ScaleOf(const QString& record) const {
    // Only width and height are corrected: at 0.9 a scale of (1.2, 1.5, 1) becomes (1.08, 1.35,
    // 1).
    return loader.Record(record).scale * QVector3D(correction, correction, 1);
}
