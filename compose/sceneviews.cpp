/*
 * Keeps the window's widgets in line with its document. The show function copies the parts named
 * by the flags from the scene to the widgets. ShowDocument connects it to the document's changed
 * signal, then runs it once with all the parts it handles, so the widgets start out with the
 * present scene.
 */
#include "compose/sceneviews.h"

#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"

namespace {
using Part = AvatarDocument::Part;

void show(MainWindow &w, AvatarDocument::Parts parts) {
    const AvatarScene &scene = w.document.scene();
    if (parts & Part::Excavator)
        w.canvas->setPicture(scene.excavator);
    // Either flag sets both picture and framing, since the boxes are given the two together.
    if (parts & (Part::PhotoPicture | Part::PhotoFraming)) {
        for (PictureEx *box : {w.driverPhoto, w.driverPreview})
            box->setPicture(scene.photo.picture, scene.photo.framing);
    }
    if (parts & Part::PhotoRect) {
        const QRect &rect = scene.photo.rect;
        // Places in the scene pass through InWindow before they reach a widget; the size is used
        // as it is.
        w.driverPhoto->setGeometry(QRect(InWindow(rect.topLeft()), rect.size()));
    }
    if (parts & Part::PhotoSizeTexts) {
        // Written in as if typed, for whoever follows the boxes; typed already where the change
        // came from the box itself.
        const PhotoSizeTexts &texts = w.document.photoSizeTexts();
        if (w.widthEdit->text() != texts.width)
            w.widthEdit->enterText(texts.width);
        if (w.heightEdit->text() != texts.height)
            w.heightEdit->enterText(texts.height);
    }
    if (parts & Part::SloganText)
        w.sloganLabel->setText(scene.slogan.text);
    if (parts & Part::SloganPlace)
        w.sloganLabel->move(InWindow(scene.slogan.at));
}
} // namespace

void ShowDocument(MainWindow &w) {
    // The levels are handed over before the first show, so the boxes have them when their first
    // picture arrives.
    for (PictureEx *box : {w.canvas, w.driverPhoto, w.driverPreview})
        box->setPictureLevels(w.document.levels());
    MainWindow *window = &w;
    QObject::connect(&w.document, &AvatarDocument::changed, &w.document,
                     [window](AvatarDocument::Parts parts) { show(*window, parts); });
    show(w, Part::Excavator | Part::PhotoPicture | Part::PhotoFraming | Part::PhotoRect |
                Part::PhotoSizeTexts | Part::SloganText | Part::SloganPlace);
}
