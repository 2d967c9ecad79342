// What a screen reader finds in the real main window through Qt's accessibility interfaces: each
// kind of control with its role, name, state and actions, reached from the window itself.

#include "app/picturestore.h"
#include "keyboardfixture.h"
#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/pictureex.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace keyboard;

namespace {

// Depth first from the window's interface: the one that stands for the object.
QAccessibleInterface *findFromWindow(QWidget *window, QObject *object) {
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *iface = pending.takeLast();
        if (!iface)
            continue;
        if (iface->object() == object)
            return iface;
        for (int k = 0; k < iface->childCount(); ++k)
            pending << iface->child(k);
    }
    return nullptr;
}

QStringList actionsOf(QAccessibleInterface *iface) {
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

} // namespace

class TestAccessible : public WindowTest {
    Q_OBJECT

private slots:
    void rolesAndNames_data();
    void rolesAndNames();
    void buttonPress();
    void checkBoxToggle();
    void listItems();

private:
    QAccessibleInterface *iface(const char *name) {
        QObject *object = window->findChild<QObject *>(QString::fromUtf8(name));
        return object ? findFromWindow(window, object) : nullptr;
    }
};

void TestAccessible::rolesAndNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action"); // one it offers besides focus, if any
    const auto row = [](const char *control, QAccessible::Role role, const char *name,
                        const QString &action = QString()) {
        QTest::newRow(control) << QString::fromUtf8(control) << int(role) << QString::fromUtf8(name)
                               << action;
    };
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    row("按钮EX4", QAccessible::Button, "生成为Png格式图片", press);
    row("按钮EX8", QAccessible::Button, "关于&更多好玩", press); // no access key: as shown
    row("选择框EX1", QAccessible::CheckBox, "调整驾驶员位置", toggle);
    row("编辑框EX1", QAccessible::EditableText, "驾驶员宽");
    row("编辑框EX2", QAccessible::EditableText, "驾驶员高");
    row("编辑框EX3", QAccessible::EditableText, "驾驶员标语：");
    row("编辑框EX4", QAccessible::EditableText, "数量");
    row("图标列表框EX1", QAccessible::List, "");
    row("图片框EX1", QAccessible::Graphic, "头像预览");
    row("标签EX2", QAccessible::StaticText, "驾驶员宽");
}

void TestAccessible::rolesAndNames() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, action);
    QAccessibleInterface *found = iface(control.toUtf8().constData());
    QVERIFY2(found, "not reached from the window");
    QVERIFY(found->isValid());
    QCOMPARE(int(found->role()), role);
    QCOMPARE(found->text(QAccessible::Name), name);
    const QAccessible::State state = found->state();
    QVERIFY(!state.invisible);
    const bool focusable = role != QAccessible::StaticText;
    QCOMPARE(bool(state.focusable), focusable);
    if (!action.isEmpty())
        QVERIFY2(actionsOf(found).contains(action), qPrintable(actionsOf(found).join(',')));
    QCOMPARE(found->rect().size(), window->findChild<QWidget *>(control)->size());
}

// Pressed through its interface, the button clicks as a click does.
void TestAccessible::buttonPress() {
    auto *button = window->findChild<ButtonEx *>(QStringLiteral("按钮EX2"));
    QSignalSpy clicked(button, &ButtonEx::clicked);
    const QPoint place = window->driverPhoto->pos();
    iface("按钮EX2")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Later, from the event loop: the click may open a modal window, which must not run inside
    // the assistive tool's call.
    QCOMPARE(clicked.count(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(window->driverPhoto->pos(), place + QPoint(0, 1)); // ResetDriverPosition ran
}

void TestAccessible::checkBoxToggle() {
    QAccessibleInterface *check = iface("选择框EX2");
    QVERIFY(check->state().checkable);
    QVERIFY(!check->state().checked);
    check->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(window->moveSloganCheck->isChecked());
    QVERIFY(check->state().checked);
    // And the other way: a click shows in the interface.
    QTest::mouseClick(window->moveSloganCheck, Qt::LeftButton, {}, QPoint(6, 7));
    QVERIFY(!check->state().checked);
}

// Items named 挖掘机 1, 挖掘机 2 …; the highlight is their selection; pressing one puts its
// picture on the canvas.
void TestAccessible::listItems() {
    QAccessibleInterface *list = iface("图标列表框EX1");
    QCOMPARE(list->childCount(), CatalogueSize);
    for (int k = 0; k < CatalogueSize; ++k) {
        QAccessibleInterface *item = list->child(k);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), QStringLiteral("挖掘机 %1").arg(k + 1));
        QVERIFY(item->state().selectable);
        QVERIFY(!item->state().selected);
        QCOMPARE(item->parent(), list);
        QCOMPARE(list->indexOfChild(item), k);
    }
    IconboxEx *box = window->catalogueList;
    const QRect cell = box->itemRect(2);
    QCOMPARE(
        list->childAt(box->mapToGlobal(cell.center()).x(), box->mapToGlobal(cell.center()).y()),
        list->child(1));
    QCOMPARE(list->child(1)->rect(), QRect(box->mapToGlobal(cell.topLeft()), cell.size()));

    QAccessibleInterface *fourth = list->child(3);
    fourth->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(box->currentItem(), 4);
    QVERIFY(fourth->state().selected);
    QVERIFY(fourth->state().focused);
    QCOMPARE(list->focusChild(), fourth);
    QVERIFY(!list->child(0)->state().selected);

    fourth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(window->canvas->pictureBytes() != ExcavatorImages().element(4).bytes); // later
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window->canvas->pictureBytes(), ExcavatorImages().element(4).bytes);

    // A reload to fewer items leaves the others invalid, not dangling.
    QAccessibleInterface *twelfth = list->child(11);
    window->countEdit->setText(QStringLiteral("5"));
    QTest::mouseClick(window->refreshButton, Qt::LeftButton);
    QCOMPARE(list->childCount(), 5);
    QVERIFY(!twelfth->isValid());
    QVERIFY(twelfth->state().invalid);
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
