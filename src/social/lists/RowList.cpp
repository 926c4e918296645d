/*
 * Works on a fresh snapshot of the live rows at each call, so rows can be removed while it is
 * walked.
 */
#include "social/lists/RowList.h"

namespace {

void Remove(ui::Element* row) {
    // Hidden at once, because the destruction itself comes later.
    row->SetActive(false);
    row->Destroy();
}

} // namespace

ui::Element* RowList::GetElement(int index) const {
    const std::vector<ui::Element*> rows = Rows();
    return index >= 0 && index < std::ssize(rows) ? rows[static_cast<size_t>(index)] : nullptr;
}

void RowList::RemoveLastElement() const {
    if (auto* row = Last<ui::Element>())
        Remove(row);
}

void RowList::DestroyAllContentList() const {
    SetEmptyText({});
    ScrollToStart();
    std::ranges::for_each(Rows(), Remove);
}

void RowList::ScrollToEnd() const {
    // Rows just added must be placed first, or the height would not count them.
    QMetaObject::invokeMethod(&Content(), "forceLayout");
    // Content of 900 in a view of 600 scrolls to 300; content shorter than the view stays at 0.
    SetOffset(std::max(0.0, ContentHeight() - Item()->height()));
}

QQuickItem& RowList::Content() const {
    return *engine::Ref(Get("content").value<QQuickItem*>());
}

std::vector<ui::Element*> RowList::Rows() const {
    std::vector<ui::Element*> rows = ui::ElementsBelow(Content());
    std::erase_if(rows, [](const ui::Element* row) { return row->IsBeingDestroyed(); });
    return rows;
}
