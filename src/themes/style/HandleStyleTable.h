// The theme of the table and the cards.
#pragma once

#include "engine/Object.h"
#include "foundation/records/DataStyleTable.h"

class HandleStyleTable : public engine::Object {
public:
    static constexpr QColor patternColorBlack{0, 0, 0, 30};
    static constexpr QColor patternColorWhite{255, 255, 255, 28};

    static inline engine::Ref<HandleStyleTable> instance;

    bool IsChanged() const { return false; }

    DataStyleTable currentDataStyle;

protected:
    void Awake() override { engine::BecomeInstance(instance, this); }
};
