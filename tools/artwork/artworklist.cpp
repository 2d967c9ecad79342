/*
 * Pairs each output path with a function that draws its picture and the encoding to store it in.
 * allArtwork fills the list without drawing anything, because the pictures are held as callables;
 * the work happens when render runs, and it is repeated on every call.
 */
#include "artworklist.h"

#include "catalogue.h"
#include "encode.h"
#include "icon.h"
#include "landscape.h"
#include "pictures.h"
#include "skins.h"

namespace artwork {

QByteArray Artwork::render() const {
    const QImage picture = draw();
    return encoding == Encoding::Png ? encodePng(picture) : encodeJpeg(picture);
}

QList<Artwork> allArtwork() {
    QList<Artwork> list{
        {"assets/pictures/default_excavator.jpg", defaultExcavator, Encoding::Jpeg},
        {"assets/pictures/default_driver.jpg", defaultDriver, Encoding::Jpeg},
        {"assets/pictures/about_logo.png", aboutLogo, Encoding::Png},
        {"assets/pictures/app_icon.png", appIcon, Encoding::Png},
        {"assets/skins/main_background.jpg", mainBackground, Encoding::Jpeg},
    };
    // The lambdas below capture by value because they run after this loop and its variables are
    // gone.
    for (const Skin &skin : controlSkins() + windowSkins()) {
        for (const int scale : {1, 2}) {
            // Scale 1 adds nothing and scale 2 adds "@2x", the suffix by which Qt finds the
            // picture for high-density screens.
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            list.append({QStringLiteral("assets/skins/%1%2.png").arg(skin.name, suffix),
                         [skin, scale] { return renderSkin(skin, scale); }, Encoding::Png});
        }
    }
    for (const int size : themeIconSizes()) {
        // One arg call fills both %1 places, so 48 gives 48x48.
        list.append({QStringLiteral("assets/icons/hicolor/%1x%1/apps/chanyingfang.png").arg(size),
                     [size] { return themeIcon(size); }, Encoding::Png});
    }
    for (int number = 1; number <= kCatalogueCount; ++number) {
        // The transparent one keeps its .jpg name: the catalogue goes by name, not by format.
        list.append({QStringLiteral("images/挖掘机 (%1).jpg").arg(number),
                     [number] { return cataloguePicture(number); },
                     catalogueKeepsAlpha(number) ? Encoding::Png : Encoding::Jpeg});
    }
    return list;
}

} // namespace artwork
