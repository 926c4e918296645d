// A scrolling list whose rows are made at run time. The handle fits a ScrollArea around Cells, which does the placing:
//
//     RowList list{this, "list"};
//     list.Add<FriendRow>("FriendRowLayout", name)->Initialize(data);
//
// A removed row is out of the list at once, although it is destroyed only at the end of the frame.
#pragma once

#include "engine/ui/Handles.h"

class RowList : public ui::ScrollArea {
public:
    using ui::ScrollArea::ScrollArea;

    /// Appends a row made from `layout`, with `name` as its object name.
    template <class Row = ui::Element>
    Row* Add(const QString& layout, const QString& name = {}) const {
        return ui::Instantiate<Row>(layout, &Content(), {{"objectName", name}});
    }

    int NumChild() const { return static_cast<int>(Rows().size()); }
    /// Null when there is no such row.
    ui::Element* GetElement(int index) const;

    /// The lowest row of that class; null when there is none.
    template <class Row>
    Row* Last() const {
        Row* last = nullptr;
        for (ui::Element* row : Rows())
            if (auto* match = dynamic_cast<Row*>(row))
                last = match;
        return last;
    }

    /// Does nothing for an empty list.
    void RemoveLastElement() const;
    /// Also scrolls back to the top and forgets the empty text, so that a list that is loading says nothing.
    void DestroyAllContentList() const;

    /// What the list shows while it has no rows.
    void SetEmptyText(const QString& text) const { Set("emptyText", text); }
    void ScrollToEnd() const;

protected:
    const char* RequiredProperty() const override { return "emptyText"; }

private:
    QQuickItem& Content() const;
    std::vector<ui::Element*> Rows() const;
};
