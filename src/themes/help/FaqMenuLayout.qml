// Questions and answers, by topic.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

FaqMenu {
    id: menu

    component Topic: SectionLabel {
        topPadding: Theme.gap
    }

    ScreenFrame {
        padding: Theme.gap
        maxContentWidth: 640
        title: Title { id: labelTitle }

        ScrollArea {
            id: scroller
            anchors.fill: parent

            Cells {
                id: content

                Topic { id: headingPlaying }
                FaqRowLayout { faqId: "goal" }
                FaqRowLayout { faqId: "moves" }
                FaqRowLayout { faqId: "draw" }
                FaqRowLayout { faqId: "score" }
                Topic { id: headingModes }
                FaqRowLayout { faqId: "vegas" }
                FaqRowLayout { faqId: "daily" }
                FaqRowLayout { faqId: "matches" }
                Topic { id: headingCoins }
                FaqRowLayout { faqId: "piggy" }
                FaqRowLayout { faqId: "magnet" }
                FaqRowLayout { faqId: "shuffle" }
                Topic { id: headingAccount }
                FaqRowLayout { faqId: "look" }
                FaqRowLayout { faqId: "account" }
            }
        }
    }
}
