#pragma once

#include "engine/world/Transform.h"

namespace world {
class BoxCollider;
class SpriteRenderer;
} // namespace world

/// A place where cards lie, marked by a frame that touches and drops can hit. Its cards are its children.
class Place : public world::Transform {
    Q_OBJECT

public:
    /// Gives the frame, and any mark inside it, the size of that placeholder.
    virtual void Resize(QVector3D placeholderScale);
    /// Draws the frame and any mark in white or in black.
    virtual void SetMarkColor(bool white);

    world::SpriteRenderer* placeholder = nullptr;

protected:
    void Awake() override;

    /// Adds a square mark that is `share` of the frame wide once it is scaled by MarkScale.
    world::SpriteRenderer* AddMark(const QString& name, float share);
    static QVector3D MarkScale(QVector3D placeholderScale, float share);
    /// Shows "Seed/<picture>_White" or "_Black"; a picture that does not exist changes nothing.
    static void ShowPicture(world::SpriteRenderer& renderer, const QString& picture, bool white);

    world::BoxCollider* collider = nullptr;
};

/// The stock's place, which shows an arrow for turning the waste over once it is empty.
class Stock : public Place {
    Q_OBJECT

public:
    void Resize(QVector3D placeholderScale) override;
    void SetMarkColor(bool white) override;

protected:
    void Awake() override;

private:
    world::SpriteRenderer* rotateTexture = nullptr;
};

/// A foundation: the place of one suit, which shows that suit's mark.
class Seed : public Place {
    Q_OBJECT

public:
    void UpdateTextureSeed(const QString& suit, bool styleColor);
    void Resize(QVector3D placeholderScale) override;
    void SetMarkColor(bool white) override;

    world::SpriteRenderer* seedRenderer = nullptr;
    QString seed;

protected:
    void Awake() override;
};
