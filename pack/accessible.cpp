#include "pack/accessible.h"

#include "pack/accessibleinterfaces.h"
#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/minutesboxex.h"
#include "pack/pictureex.h"
#include "pack/windowex.h"

#include <QAccessibleWidget>

namespace {
// A skinned window: a frame named by its title (QAccessibleWidget names a window so), where a
// plain widget would be a filler.
bool isSkinnedWindow(QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->isWindow() &&
           widget->findChild<WindowEx *>(QString(), Qt::FindDirectChildrenOnly);
}

// Asked once for each class of an object's class chain, most derived first.
QAccessibleInterface *packInterface(const QString &className, QObject *object) {
    if (className == QLatin1String("ButtonEx"))
        return MakeAccessibleButton(static_cast<ButtonEx *>(object));
    if (className == QLatin1String("ChoiceboxEx"))
        return MakeAccessibleCheckBox(static_cast<ChoiceboxEx *>(object));
    if (className == QLatin1String("EditboxEx"))
        return MakeAccessibleEditbox(static_cast<EditboxEx *>(object));
    if (className == QLatin1String("MinutesboxEx"))
        return new CaptionNamed<MinutesboxEx>(static_cast<MinutesboxEx *>(object),
                                              QAccessible::Grouping);
    if (className == QLatin1String("QWidget") && isSkinnedWindow(object))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("IconboxEx"))
        return MakeAccessibleIconList(static_cast<IconboxEx *>(object));
    if (className == QLatin1String("LabelEx"))
        return MakeAccessibleLabel(static_cast<LabelEx *>(object));
    // Named by its accessible name, which the window description gives.
    if (className == QLatin1String("PictureEx"))
        return new QAccessibleWidget(static_cast<PictureEx *>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(packInterface);
        return true;
    }();
    (void)installed;
}
