#include "runtime/web.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWebAddress(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.isRelative())
        return;
    // The desktop reports failures itself; the program shows nothing either way.
    QDesktopServices::openUrl(url);
}
