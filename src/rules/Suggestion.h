#pragma once

#include "engine/Object.h"
#include "rules/MovementGame.h"

#include <QVector3D>

#include <optional>

class GameManagerSolitaire;
class SuggestionAnimation;

/// One hint: a legal move, and where its cards lay when it was found.
struct MovementGameSuggestion {
    using MOV_TYPE = MovementGame::MOV_TYPE;

    /// The move of that run, lowest card first, from where it lies to the place `idTo`.
    MovementGameSuggestion(const CardList& cards, const QString& idTo);

    MOV_TYPE movType;
    CardList cards;
    QList<QVector3D> posInits;
    QList<int> depths;
    QString idTo;
    QString idFrom;
};

/// The hints: each press shows the next legal move by gliding its cards there and back, or points at the stock when
/// there is none. A hint changes nothing in the game.
class Suggestion : public engine::Object {
    Q_OBJECT

public:
    explicit Suggestion(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    /// False while a hint is gliding.
    static inline bool ENABLE_BT_SUGGESTION = true;

    void OnPressBtSuggestion();
    /// Forgets the hints of a position that has changed.
    void ResetSuggestion();
    /// Every legal move that is worth showing, the most useful kinds first.
    QList<MovementGameSuggestion> PossibleMoves() const;
    /// The frame around the stock is blinking.
    bool SuggestionDeckActivated() const { return stockFrame; }

private:
    using Hints = QList<MovementGameSuggestion>;

    void AddMovesToFoundations(Hints& hints) const;
    void AddMovesFromWaste(Hints& hints) const;
    void AddMovesBetweenPiles(Hints& hints) const;
    void AddMovesFromFoundations(Hints& hints) const;
    void AddMovesToPiles(Hints& hints, const CardList& run) const;

    void ShowSuggestion();
    void DoMove(const MovementGameSuggestion& hint);
    QVector3D Destination(const MovementGameSuggestion& hint, int placeInRun) const;
    void SuggestionDeck();

    GameManagerSolitaire& gameManager;
    std::optional<Hints> moves;
    int indexSuggestion = 0;
    engine::Ref<SuggestionAnimation> stockFrame;
};
