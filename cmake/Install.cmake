# The programs find share/rendello relative to themselves, so an installation can be moved.

install(TARGETS rendello rendello-server DESTINATION bin)
install(DIRECTORY resources/ DESTINATION share/rendello PATTERN README.md EXCLUDE)
install(FILES resources/Icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME rendello.svg)
install(FILES packaging/rendello.desktop DESTINATION share/applications)
