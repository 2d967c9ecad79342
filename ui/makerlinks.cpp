/*
 * Turns the build settings' page macros, which QStringLiteral needs to be string literals, into
 * addresses, and forwards opening to OpenWebAddress.
 */
#include "ui/makerlinks.h"

#include "runtime/web.h"
#include "ui/buildsettings.h"

QString MakerSpacePage() {
    return QStringLiteral(CHANYINGFANG_MAKER_SPACE_PAGE);
}

QString MakerForumPage() {
    return QStringLiteral(CHANYINGFANG_MAKER_FORUM_PAGE);
}

QString MakerMicroblogPage() {
    return QStringLiteral(CHANYINGFANG_MAKER_MICROBLOG_PAGE);
}

void OpenMakerPage(const QString &address) {
    OpenWebAddress(address);
}
