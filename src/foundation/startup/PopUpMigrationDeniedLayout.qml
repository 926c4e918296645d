import Rendello

PopUpMigrationDenied {
    id: popUp

    ConsentFrame { id: frame; dialog: popUp }
}
