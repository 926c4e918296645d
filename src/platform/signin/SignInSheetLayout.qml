import QtQuick
import Rendello.Platform

SignInSheet {
    id: signIn

    SheetFrame {
        id: frame

        glyph: signIn.apple ? "vpn_key" : "groups"
        accent: signIn.apple ? SheetStyle.ink : SheetStyle.accent
        title: signIn.Translate(signIn.apple ? "SHEET_APPLE_TITLE" : "SHEET_SOCIAL_TITLE")
        message: signIn.Translate("SHEET_SIGN_IN_MESSAGE")
        action: signIn.Translate("SHEET_SIGN_IN")
        actionEnabled: signIn.Accepts(inputName.text, inputPassphrase.text)
        onConfirmed: signIn.SignIn(inputName.text, inputPassphrase.text)

        SheetField {
            id: inputName

            placeholderText: signIn.Translate("SHEET_NAME")
            maximumLength: 40
            onAccepted: inputPassphrase.forceActiveFocus()
            Component.onCompleted: Qt.callLater(inputName.forceActiveFocus)
        }
        SheetField {
            id: inputPassphrase

            placeholderText: signIn.Translate("SHEET_PASSPHRASE")
            maximumLength: 200
            echoMode: TextInput.Password
            onAccepted: frame.confirmed()
        }
    }
}
