import Rendello

PopUpMigration {
    id: popUp

    ConsentFrame { id: frame; dialog: popUp; onDenied: popUp.PressBtDeny() }
}
