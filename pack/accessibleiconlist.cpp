/*
 * Shows an IconboxEx to assistive tools as a list with one child for each item. The list makes an
 * item's interface when it is first asked for, registers it with Qt and keeps its id until the
 * list's own interface is destroyed. Items hold only a guarded pointer and a number, and ask the
 * list for everything else. Item numbers start at 1 and child indexes at 0, so the two differ by
 * one wherever they meet.
 */
#include "pack/accessibleinterfaces.h"
#include "pack/iconboxex.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {
// One item of the list, by its number: named by the list's pattern, selectable (the highlight
// is the selection), pressed as a click on its picture.
class AccessibleIconItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleIconItem(IconboxEx *list, int item) : list(list), item(item) {}

    // False once the list is destroyed or has fewer items than this number. The same object
    // becomes valid again if the list grows back.
    bool isValid() const override { return list && item <= list->itemCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list ? list->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override {
        return list ? QAccessible::queryAccessibleInterface(list.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        // Only the name has a text; other kinds, or a list that is gone, give an empty string.
        return t == QAccessible::Name && list ? list->itemName(item) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = list->itemRect(item);
        return QRect(list->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.selected = list->currentItem() == item;
        // Only the current item can have the focus, and only while the list widget itself has it.
        s.focused = s.selected && list->hasFocus();
        s.invisible = !list->isVisible();
        // Both rectangles are in the list's coordinates, so an item scrolled partly out of view
        // still counts as on screen.
        s.offscreen = !list->rect().intersects(list->itemRect(item));
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &action) override {
        if (!isValid())
            return;
        if (action == pressAction()) {
            // Later, from the event loop, as the list's own press would come.
            QMetaObject::invokeMethod(
                list,
                [list = list, item = item] {
                    // The lambda holds its own copies because this interface may be deleted before
                    // the event loop runs it; the guarded pointer then tells whether the list
                    // still exists.
                    if (list)
                        list->pressItem(item);
                },
                Qt::QueuedConnection);
        } else if (action == setFocusAction()) {
            list->setFocus(Qt::OtherFocusReason);
            list->setCurrentItem(item);
        }
    }
    QStringList keyBindingsForAction(const QString &action) const override {
        if (action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return {};
    }

private:
    QPointer<IconboxEx> list;
    int item;
};

// The list: its children are its items, not the scroll bar drawn over them.
class AccessibleIconList : public QAccessibleWidget {
public:
    explicit AccessibleIconList(IconboxEx *list) : QAccessibleWidget(list, QAccessible::List) {}

    // The items have no QObject whose end would make Qt drop them, so the list must delete each
    // one it registered.
    ~AccessibleIconList() override {
        for (QAccessible::Id id : std::as_const(items))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->itemCount(); }

    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made when first asked for and kept: an item's number outlives a reload.
        auto found = items.constFind(index);
        // Index 0 makes item 1. Later calls return the same object, which indexOfChild relies on
        // when it compares pointers.
        if (found == items.constEnd())
            found = items.insert(index, QAccessible::registerAccessibleInterface(
                                            new AccessibleIconItem(list(), index + 1)));
        return QAccessible::accessibleInterface(*found);
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        // The parent check turns away items of other lists before the search.
        if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
            return -1;
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override {
        const int item = list()->itemAt(list()->mapFromGlobal(QPoint(x, y)));
        // Item numbers below 1 mean that no item lies under the point; item 3 is child 2.
        return item > 0 ? child(item - 1) : nullptr;
    }

    QAccessibleInterface *focusChild() const override {
        // A current item of 0 means none is highlighted, and would otherwise become index -1.
        if (!list()->hasFocus() || list()->currentItem() == 0)
            return nullptr;
        return child(list()->currentItem() - 1);
    }

private:
    IconboxEx *list() const { return static_cast<IconboxEx *>(widget()); }

    // Ids by child index, mutable because the const child() fills it. Entries past a shrunken
    // count stay here, but child() no longer hands them out.
    mutable QHash<int, QAccessible::Id> items;
};
} // namespace

QAccessibleInterface *MakeAccessibleIconList(IconboxEx *list) {
    return new AccessibleIconList(list);
}
