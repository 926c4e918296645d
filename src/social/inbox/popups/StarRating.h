// One of the rating dialog's five stars.
#pragma once

#include "engine/ui/Handles.h"

class StarRating : public ui::Element {
    Q_OBJECT
    QML_ELEMENT

public:
    void FillStar() const { starButton.Set("picture", "PopUp/star-rating-on"); }
    void UnfillStar() const { starButton.Set("picture", "PopUp/star-rating-off"); }

private:
    ui::Button starButton{this, "starButton"};
};
