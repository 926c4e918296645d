// One of the four stars that show how hard a daily challenge is.
#pragma once

#include "engine/ui/Handles.h"

class StarLevel : public ui::Element {
    Q_OBJECT
    QML_ELEMENT
    /// Its place in the row, from 0.
    Q_PROPERTY(int index MEMBER index NOTIFY indexChanged)

public:
    using Element::Element;

    /// Lights the first `level` stars of a row.
    static void ShowLevel(const ui::Widget& row, int level) {
        for (StarLevel* star : row.Children<StarLevel>())
            star->ActiveStar(star->index < level);
    }

    void ActiveStar(bool on) { imgBack.Set("lit", on); }

signals:
    void indexChanged();

private:
    int index = 0;
    ui::Widget imgBack{this, "imgBack"};
};
