/*
 * Makes a fixed set of sprites once, then moves each along a course that wraps round. One random
 * nearness per member sets its width and opacity, and through the width its speed. Places are kept
 * as shares of the course, not in units, so a turn of the screen needs no repositioning.
 */
#include "table/backgrounds/Swarm.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "table/backgrounds/Scenery.h"
#include "table/backgrounds/Stage.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kFullSwing = 2 * std::numbers::pi_v<float>;
constexpr float kFullTurn = 360;

// Brings a share back into 0 to 1 from either side: 1.2 becomes 0.2 and -0.1 becomes 0.9, where
// fmod would stay negative.
double Wrapped(double share) {
    return share - std::floor(share);
}

} // namespace

void Swarm::Awake() {
    for (int index = 0; index < style.count; ++index)
        members.push_back(CreateMember(index));
    Update();
}

Swarm::Member Swarm::CreateMember(int index) {
    const float nearness = engine::RandomFloat(0, 1);
    Member member{
        .sprite = CreateScenery(this, style.picture, style.width.At(nearness), stage::kDrifting),
        // Each starts in a strip of its own, so that they never begin in a clump.
        .place = {(index + engine::RandomFloat(0.2F, 0.8F)) / style.count, engine::RandomFloat(0, 1)},
        .width = style.width.At(nearness),
        .opacity = style.opacity.At(nearness),
        .phase = engine::RandomFloat(0, kFullSwing),
        .spin = engine::RandomFloat(-style.spin, style.spin),
    };
    // Without spin the turn stays 0, so that all keep the style's tilt.
    if (style.spin != 0)
        member.turn = engine::RandomFloat(0, kFullTurn);
    // The pictures face right.
    if (style.velocity.x() < 0)
        member.sprite->SetLocalScale({-1, 1, 1});
    return member;
}

void Swarm::Update() {
    const bool isPortrait = stage::IsPortrait();
    const QSizeF view = stage::Size(isPortrait);
    for (std::size_t index = 0; index < members.size(); ++index) {
        // On an upright screen the odd ones are hidden but still moved, so they are in place when
        // it turns.
        members[index].sprite->SetActive(!isPortrait || index % 2 == 0);
        Move(members[index], view, engine::DeltaTime());
    }
}

void Swarm::Move(Member& member, QSizeF view, float seconds) const {
    // The course runs out of sight at both ends, where the jump back cannot be seen.
    const QRectF extent = member.sprite->LocalRect();
    // Half the margin lies beyond each edge. Width plus height is more than the diagonal, so it
    // hides the picture at any turn, and the sway is added for both sides.
    const double margin = extent.width() + extent.height() + 2 * style.sway.manhattanLength();
    const QSizeF course = view + QSizeF(margin, style.velocity.y() != 0 ? margin : 0);
    // The largest possible one moves at full velocity, one half as wide at half of it.
    const QPointF step = style.velocity * (seconds * member.width / style.width.max);
    member.place = {Wrapped(member.place.x() + step.x() / course.width()),
                    Wrapped(member.place.y() + step.y() / course.height())};
    member.phase = std::fmod(member.phase + seconds * kFullSwing / style.period, kFullSwing);
    member.turn = std::fmod(member.turn + seconds * member.spin, kFullTurn);

    // The origin is in the middle, so a share of 0.5 maps to 0.
    const QPointF onCourse((member.place.x() - 0.5) * course.width(),
                           (style.band.At(float(member.place.y())) - 0.5) * course.height());
    const QPointF swing(style.sway.x() * std::sin(member.phase), style.sway.y() * std::cos(member.phase));
    member.sprite->SetLocalPosition(QVector3D(onCourse + swing));
    member.sprite->SetLocalRotation(world::TurnAboutZ(style.tilt + member.turn + style.rock * std::sin(member.phase)));
    // The sine's -1 to 1 becomes a factor of 0 to 1.
    member.sprite->SetOpacity(member.opacity * (style.twinkles ? (1 + std::sin(member.phase)) / 2 : 1));
}
