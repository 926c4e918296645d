// The gallery renders every screen and dialog for a person to look at. A page plays the game up to what it wants to
// show, and runs once for each screen shape, in a process of its own:
//
//     GALLERY_PAGE(options) {
//         test::Game game(gallery.setup);
//         ...
//         gallery.Shoot(game, "options");
//     }
#pragma once

#include "support/Game.h"

namespace test {

class Gallery {
public:
    Gallery(Setup setup, QString folder, QString shape);

    /// Saves the screen both ways up, and leaves it as it was.
    void Shoot(Driver& driver, const QString& name) const;

    /// Saves the screen as it is at this instant.
    void ShootOnce(Driver& driver, const QString& name) const;

    /// Starts in portrait. One of the shapes is in German, so pages should find widgets by id and not by text.
    Setup setup;

private:
    QString folder;
    QString shape;
};

using GalleryPage = void (*)(Gallery&);

bool RegisterGalleryPage(const char* name, GalleryPage page);

} // namespace test

#define GALLERY_PAGE(name)                                                                                             \
    static void GalleryPage_##name(test::Gallery& gallery);                                                            \
    static const bool isRegistered_##name = test::RegisterGalleryPage(#name, GalleryPage_##name);                      \
    static void GalleryPage_##name(test::Gallery& gallery)
