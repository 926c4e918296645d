/*
 * Shows one Showcase element on a bare driver, switching its page property and waiting half a
 * second before each shot.
 */
#include "engine/ui/Element.h"
#include "gallery/Gallery.h"

GALLERY_PAGE(widgets) {
    test::Driver driver(gallery.setup);
    ui::Element* showcase = ui::Instantiate("Showcase");
    for (const QString page : {"buttons", "lists", "dialog", "vegas"}) {
        showcase->setProperty("page", page);
        driver.Wait(0.5);
        gallery.Shoot(driver, "widgets-" + page);
    }
}
