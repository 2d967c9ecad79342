// What a screen reader finds in the real main window through Qt's accessibility interfaces: each
// kind of control with its role, name, state and actions, reached from the window itself, and
// edits made through them. tests/atspi/ reads the same over AT-SPI, as screen readers do.

#include "app/picturestore.h"
#include "compose/clipboard.h"
#include "compose/export.h"
#include "pack/buttonex.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/iconboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "support/imagecompare.h"
#include "support/keyboardfixture.h"
#include "support/typing.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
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
    void windowIsAFrame();
    void resetButtonsTellApart();
    void numberBoxes_data();
    void numberBoxes();
    void sloganEdits_data();
    void sloganEdits();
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
    row("按钮EX2", QAccessible::Button, "默认位置", press);
    row("编辑框EX1", QAccessible::SpinBox, "驾驶员宽");
    row("编辑框EX2", QAccessible::SpinBox, "驾驶员高");
    row("编辑框EX3", QAccessible::EditableText, "驾驶员标语：");
    row("编辑框EX4", QAccessible::SpinBox, "数量");
    row("图标列表框EX1", QAccessible::List, "");
    row("图片框EX1", QAccessible::Graphic, "头像预览");
    row("图片框EX2", QAccessible::Graphic, "驾驶员照片");
    row("图片框EX3", QAccessible::Graphic, "驾驶员照片预览");
    row("标签EX2", QAccessible::StaticText, "驾驶员宽");
    row("分组框EX1", QAccessible::Grouping, "挖掘机驾驶员");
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
    // The photo hands a click's focus on to the canvas; the preview takes none.
    const bool focusable = role != QAccessible::StaticText && role != QAccessible::Grouping &&
                           control != QStringLiteral("图片框EX3");
    QCOMPARE(bool(state.focusable), focusable);
    if (!action.isEmpty())
        QVERIFY2(actionsOf(found).contains(action), qPrintable(actionsOf(found).join(',')));
    QCOMPARE(found->rect().size(), window->findChild<QWidget *>(control)->size());
}

// The window is a frame named by its title, its first child reached from the application.
void TestAccessible::windowIsAFrame() {
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.data());
    QCOMPARE(frame->role(), QAccessible::Window);
    QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("阿岚-铲影坊生成"));
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    bool listed = false;
    for (int k = 0; k < application->childCount(); ++k)
        listed = listed || application->child(k)->object() == window.data();
    QVERIFY(listed);
}

// The two 默认位置 buttons show one caption; their descriptions say which layer each puts back.
void TestAccessible::resetButtonsTellApart() {
    const QString photo = iface("按钮EX2")->text(QAccessible::Description);
    const QString slogan = iface("按钮EX3")->text(QAccessible::Description);
    QCOMPARE(iface("按钮EX3")->text(QAccessible::Name), QStringLiteral("默认位置"));
    QVERIFY(photo.contains(QStringLiteral("照片")));
    QVERIFY(slogan.contains(QStringLiteral("标语")));
    QVERIFY(photo != slogan);
}

void TestAccessible::numberBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("value"); // at the start
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("set");      // set through the interface
    QTest::addColumn<QString>("text"); // what the box then holds
    QTest::newRow("驾驶员宽") << "编辑框EX1" << 66 << 32627 << 90 << "90";
    QTest::newRow("驾驶员高") << "编辑框EX2" << 65 << 32627 << 40 << "40";
    QTest::newRow("驾驶员宽 past the maximum") << "编辑框EX1" << 66 << 32627 << 50000 << "32627";
    QTest::newRow("数量") << "编辑框EX4" << 12 << 10000 << 5 << "5";
}

// A number box offers its value and range; a value set through it is entered as typing would
// enter it: the width and height size the photo at once.
void TestAccessible::numberBoxes() {
    QFETCH(QString, box);
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(int, set);
    QFETCH(QString, text);
    QAccessibleInterface *found = iface(box.toUtf8().constData());
    QAccessibleValueInterface *number = found->valueInterface();
    QVERIFY(number);
    QVERIFY(found->textInterface());
    QVERIFY(found->editableTextInterface());
    QCOMPARE(number->currentValue().toInt(), value);
    QCOMPARE(number->minimumValue().toInt(), 0);
    QCOMPARE(number->maximumValue().toInt(), maximum);
    number->setCurrentValue(set);
    auto *edit = window->findChild<EditboxEx *>(box);
    QCOMPARE(edit->text(), text);
    QCOMPARE(found->text(QAccessible::Value), text);
    if (edit == window->widthEdit)
        QCOMPARE(window->driverPhoto->width(), text.toInt());
    if (edit == window->heightEdit)
        QCOMPARE(window->driverPhoto->height(), text.toInt());
    // The slogan's box is plain text.
    QVERIFY(!iface("编辑框EX3")->valueInterface());
}

void TestAccessible::sloganEdits_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *edit, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(edit) << QString::fromUtf8(expected);
    };
    row("set the whole text", "replace", "加油");
    row("insert", "insert", "Lk丶加油阿岚");
    row("delete", "delete", "Lk阿岚");
    row("the Value text", "value", "加油");
    // Whoever changes the text: the box's own setText too, as another bridge may call it.
    row("setText", "setText", "加油");
}

// A slogan edited through the interface (setTextContents, insertText … over AT-SPI) reaches
// the canvas, the export and the clipboard exactly as the same text typed does, and Ctrl+Z takes
// it back as it takes back typing.
void TestAccessible::sloganEdits() {
    QFETCH(QString, edit);
    QFETCH(QString, expected);
    QAccessibleInterface *found = iface("编辑框EX3");
    QAccessibleEditableTextInterface *text = found->editableTextInterface();
    QVERIFY(text);
    if (edit == QLatin1String("replace"))
        text->replaceText(0, found->textInterface()->characterCount(), expected);
    else if (edit == QLatin1String("insert"))
        text->insertText(3, QStringLiteral("加油"));
    else if (edit == QLatin1String("delete"))
        text->deleteText(2, 3);
    else if (edit == QLatin1String("value"))
        found->setText(QAccessible::Value, expected);
    else
        window->sloganEdit->setText(expected);
    QCOMPARE(window->sloganEdit->text(), expected);
    QCOMPARE(window->sloganLabel->text(), expected);
    if (edit != QLatin1String("setText")) {
        window->sloganEdit->setFocus();
        Press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->sloganLabel->text(), QStringLiteral("Lk丶阿岚"));
        Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window->sloganLabel->text(), expected);
    }
    const QImage edited = CanvasShot(*window);
    const QByteArray exported = EncodeCanvas(*window, PictureFormat::Png);
    QVERIFY(CopyAvatar(*window));
    const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data("image/png");

    // The same text typed into a fresh window.
    delete window.data();
    window = OpenActiveWindow();
    QVERIFY(window);
    window->sloganEdit->setFocus();
    window->sloganEdit->selectAll();
    support::TypeText(window->sloganEdit, expected);
    QCOMPARE(window->sloganLabel->text(), expected);
    VERIFY_IMAGES_MATCH(CanvasShot(*window), edited, support::tolerance::Identical);
    VERIFY_IMAGES_MATCH(QImage::fromData(EncodeCanvas(*window, PictureFormat::Png)),
                        QImage::fromData(exported), support::tolerance::Identical);
    VERIFY_IMAGES_MATCH(QImage::fromData(copied), QImage::fromData(exported),
                        support::tolerance::Identical);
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
