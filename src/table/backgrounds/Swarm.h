// Copies of one small picture that drift across the stage for ever: snow, rain, leaves, fish. One that leaves comes
// back at the other side. Larger ones seem nearer, so they move faster and are more solid.
#pragma once

#include "engine/world/SpriteRenderer.h"

#include <vector>

struct SwarmStyle {
    struct Range {
        float min;
        float max;

        float At(float share) const { return min + (max - min) * share; }
    };

    const char* picture;
    /// On a wide screen; an upright one shows half as many.
    int count;
    Range width;
    Range opacity{1, 1};
    /// The heights they keep to, from 0 at the bottom of the screen to 1 at the top.
    Range band{0, 1};
    /// Of the largest one, in units a second.
    QPointF velocity{};
    /// How far they swing about their course, and in how many seconds.
    QPointF sway{};
    float period = 5;
    /// In degrees: a fixed turn, how far they rock about it, and the fastest spin in a second.
    float tilt = 0;
    float rock = 0;
    float spin = 0;
    /// Whether they fade in and out with each swing.
    bool twinkles = false;
};

class Swarm final : public world::Transform {
public:
    explicit Swarm(const SwarmStyle& style) : style(style) {}

protected:
    void Awake() override;
    void Update() override;

private:
    struct Member {
        engine::Ref<world::SpriteRenderer> sprite;
        /// In shares of the stage's width and of the band.
        QPointF place;
        float width;
        float opacity;
        float phase;
        float spin;
        float turn = 0;
    };

    Member CreateMember(int index);
    void Move(Member& member, QSizeF view, float seconds) const;

    SwarmStyle style;
    std::vector<Member> members;
};
