#include "artworklist.h"

#include "catalogue.h"
#include "encode.h"
#include "landscape.h"
#include "pictures.h"
#include "skins.h"

namespace artwork {

QList<Artwork> allArtwork() {
    QList<Artwork> list{
        {"assets/pictures/default_excavator.jpg", [] { return encodeJpeg(defaultExcavator()); }},
        {"assets/pictures/default_driver.jpg", [] { return encodeJpeg(defaultDriver()); }},
        {"assets/pictures/about_logo.png", [] { return encodePng(aboutLogo()); }},
        {"assets/pictures/app_icon.png", [] { return encodePng(appIcon()); }},
        {"assets/skins/main_background.jpg", [] { return encodeJpeg(mainBackground()); }},
    };
    for (const Skin &skin : controlSkins() + windowSkins()) {
        for (const int scale : {1, 2}) {
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
            list.append({QStringLiteral("assets/skins/%1%2.png").arg(skin.name, suffix),
                         [skin, scale] { return encodePng(renderSkin(skin, scale)); }});
        }
    }
    for (int number = 1; number <= kCatalogueCount; ++number) {
        // The transparent one keeps its .jpg name: the catalogue goes by name, not by format.
        list.append({QStringLiteral("images/挖掘机 (%1).jpg").arg(number), [number] {
                         const QImage picture = cataloguePicture(number);
                         return catalogueKeepsAlpha(number) ? encodePng(picture)
                                                            : encodeJpeg(picture);
                     }});
    }
    return list;
}

} // namespace artwork
