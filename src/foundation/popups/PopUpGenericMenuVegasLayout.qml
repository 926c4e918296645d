import Rendello

PopUpGenericMenuLayout {
    vegas: true
}
