#pragma once

#include "rules/AutomaticMove.h"
#include "table/input/InputGame.h"

#include <QVector3D>

/// Picks cards up, carries them with the pointer, and decides on release between a tap and a drop. Whether a move is
/// legal is for the controller to say.
class InputGameMouse : public InputGame {
    Q_OBJECT

public:
    explicit InputGameMouse(GameManagerSolitaire& gameManager) : gameManager(gameManager), automaticMove(gameManager) {}

    /// A touch that lasts this many seconds is no tap.
    static constexpr double DELTA_TIME = 1;

    /// `nameObjCollider` names the place or the card under the released one, or is empty.
    void ReleaseCards(const QString& nameObjCollider, CCard& card);
    /// The identifier of the place that a drop on that object means; empty where nothing can be dropped.
    QString CheckReleaseCardsPositionNav(const QString& nameObjCollider) const;
    void ClickOnCard(const CCard& card);
    QVector3D PosInitDrag() const { return posInitDrag; }

protected:
    /// One step of a drag: picks the card up, or has the carried cards follow. The cards keep `grip` of the distance
    /// between their middle and the pointer.
    void DragCards(CCard& card, float grip);

    GameManagerSolitaire& gameManager;
    /// The point of the table under the pointer.
    QVector3D pointer;
    double timeInitClick = 0;

private:
    void PickUp(CCard& card, float grip);
    void FollowPointer();

    AutomaticMove automaticMove;
    QVector3D offsetDrag;
    QVector3D posInitDrag;
    /// The carried cards have left their place, and follow the pointer from now on.
    bool hasSetOff = false;
};
