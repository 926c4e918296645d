// The bubbles of a chat, oldest first.
#pragma once

#include "foundation/records/DataChatRow.h"
#include "social/lists/RowList.h"

class FillChatList : public RowList {
public:
    using RowList::RowList;

    /// Appends the line and scrolls it into view.
    void AddElement(const DataChatRow& data) const {
        ui::Element* bubble = Add("ChatRowLayout", "chatRow");
        bubble->setProperty("own", data.owner == DataChatRow::OWNER::USER);
        bubble->setProperty("message", data.msg);
        bubble->setProperty("time", data.orario);
        ScrollToEnd();
    }
};
