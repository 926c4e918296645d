import Rendello

PopUpDisclaimer {
    id: popUp

    ConsentFrame { id: frame; dialog: popUp }
}
