import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

Element {
    Box { id: tab; color: "#80000000"; UpdateStyleUI {} }
    Box { id: late; UpdateStyleUI { elementStyle: ZR.ELEMENT_STYLE_UI.BUTTON_COLOR; delay: 0.5 } }
    Box { id: own; color: "red"; UpdateStyleUI { flagUpdate: false } }
    Box { id: gradient; color: "red"; UpdateGradientUI { color1: ZR.ELEMENT_STYLE_UI.BUTTON_COLOR } }
    Picture { id: plain; source: "Icons/coin"; UpdatePatternUI {} }
    Picture { id: intro; source: "Icons/coin"; UpdatePatternUI { isIntro: true } }
}
