// The program's message boxes and its canvas menu in its own look: texts and buttons, the keys,
// and the same pixels under any desktop theme (Qt's style, palette and fonts, as a platform
// theme such as a dark Fusion with a large serif font sets them).

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "pack/buttonex.h"
#include "pack/menuex.h"
#include "pack/messageboxex.h"
#include "pack/pictureex.h"
#include "runtime/rundirectory.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowlooks.h"
#include "ui/programboxes.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtTest>

using namespace support;
using Answer = MessageBoxEx::Answer;

namespace {

// What a theme sets: the style, a dark palette, a 20-point serif font for every widget and for
// the classes a platform theme names.
void applyDarkSerifTheme() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark(QColor(45, 45, 48), QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(200, 80, 20));
    QApplication::setPalette(dark);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSize(20);
    serif.setItalic(true);
    QApplication::setFont(serif);
    for (const char *cls : {"QMenu", "QMessageBox", "QLabel", "QPushButton", "QDialog"})
        QApplication::setFont(serif, cls);
}

// The box's own pixels, taken as it is up, then answered.
struct Shot {
    QImage image;
    QString title;
    QString text;
    QStringList buttons;
};

QList<ModalAnswerer::Step> shooting(Shot *shot, QMessageBox::StandardButton press) {
    return {PressButton(press, [shot](QWidget *modal) {
        shot->image = modal->grab().toImage();
        shot->title = modal->windowTitle();
        shot->text = modal->property("text").toString();
        for (const ButtonEx *button : modal->findChildren<ButtonEx *>())
            shot->buttons << button->text();
        if (!modal->findChildren<QLabel *>().isEmpty())
            shot->buttons << QStringLiteral("a stock label or icon");
    })};
}

Shot successBox() {
    Shot shot;
    const ModalAnswerer answerer(shooting(&shot, QMessageBox::Ok));
    ShowMessage(QStringLiteral("已成功生成铲影坊！"), QStringLiteral("信息："));
    return shot;
}

Shot failureBox() {
    Shot shot;
    const ModalAnswerer answerer(shooting(&shot, QMessageBox::Ok));
    ShowMessage(QStringLiteral("无法保存“a.png”：文件夹“/tmp/gone”不存在"),
                QStringLiteral("错误："));
    return shot;
}

Shot question(bool *answered = nullptr) {
    Shot shot;
    const ModalAnswerer answerer(shooting(&shot, QMessageBox::No));
    const bool yes =
        AskYesNo(nullptr, QStringLiteral("信息："), QStringLiteral("“a.png”已存在。要替换它吗？"));
    if (answered)
        *answered = yes;
    return shot;
}

// The columns where the image differs from its first pixel: the ink of what it shows.
std::pair<int, int> inkColumns(const QImage &image, QRect within) {
    const QRgb ground = image.pixel(within.topLeft());
    int left = within.right(), right = within.left();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) != ground) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

} // namespace

class TestBoxes : public QObject {
    Q_OBJECT

private:
    QTemporaryDir run;
    QPointer<MainWindow> window;

    MenuEx *openCanvasMenu() {
        const QPoint at(10, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->canvas->mapToGlobal(at));
        QCoreApplication::sendEvent(window->canvas, &event);
        return qobject_cast<MenuEx *>(QApplication::activePopupWidget());
    }

    // The menu with its second entry highlighted, as the pointer or the arrows put it.
    QImage canvasMenuShot() {
        MenuEx *menu = openCanvasMenu();
        if (!menu)
            return {};
        menu->setActiveAction(menu->actions().at(1));
        const QImage shot = menu->grab().toImage();
        menu->close();
        return shot;
    }

private slots:
    void initTestCase() {
        SetRunDirectory(run.path());
        InitPictureStore();
    }
    void cleanupTestCase() { ReleasePictureStore(); }

    void init() {
        window = BuildMainWindow();
        QVERIFY(window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup() {
        delete window.data();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // The described texts and buttons, no icon, the text centred over the buttons.
    void boxes() {
        const Shot success = successBox();
        QCOMPARE(success.title, QStringLiteral("信息："));
        QCOMPARE(success.text, QStringLiteral("已成功生成铲影坊！"));
        QCOMPARE(success.buttons, QStringList({"确定"}));
        const Shot failure = failureBox();
        QCOMPARE(failure.title, QStringLiteral("错误："));
        QCOMPARE(failure.buttons, QStringList({"确定"}));
        bool replaced = true;
        const Shot asked = question(&replaced);
        QCOMPARE(asked.buttons, QStringList({"是(Y)", "否(N)"}));
        QVERIFY(!replaced);
        for (const Shot &shot : {success, failure, asked}) {
            QVERIFY(!shot.image.isNull());
            const QImage image = shot.image.convertToFormat(QImage::Format_RGB32);
            const QRect field(0, 0, image.width(), image.height() - 47);
            QCOMPARE(QColor(image.pixel(2, 2)), QColor(Qt::white));
            const auto [left, right] = inkColumns(image, field);
            QVERIFY2(left < right, "no text");
            // Centred within half an em: a full-width mark such as "！" keeps its space on one
            // side of its ink.
            QVERIFY2(std::abs((left + right) - (image.width() - 1)) <= 12,
                     qPrintable(QStringLiteral("text from %1 to %2 in %3")
                                    .arg(left)
                                    .arg(right)
                                    .arg(image.width())));
        }
    }

    void keys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Return: 否, which has the focus") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("Tab, Enter: 是") << QList<int>{Qt::Key_Tab, Qt::Key_Enter} << true;
        QTest::newRow("Space: 否") << QList<int>{Qt::Key_Space} << false;
        QTest::newRow("Y") << QList<int>{Qt::Key_Y} << true;
        QTest::newRow("N") << QList<int>{Qt::Key_N} << false;
        QTest::newRow("Esc: 否") << QList<int>{Qt::Key_Escape} << false;
    }

    void keys() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, yes);
        const ModalAnswerer answerer({[keys](QWidget *modal) {
            QTimer::singleShot(0, modal, [modal, keys] {
                for (int key : keys) {
                    QWidget *focus = QApplication::focusWidget();
                    QTest::keyClick(focus ? focus : modal, Qt::Key(key));
                }
            });
        }});
        QCOMPARE(AskYesNo(window, QStringLiteral("信息："), QStringLiteral("要替换它吗？")), yes);
        QCOMPARE(answerer.problems(), QStringList());
    }

    // The menu: the edit boxes' pop-up colours, the saves in the buttons' order.
    void canvasMenu() {
        MenuEx *menu = openCanvasMenu();
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text();
        QCOMPARE(entries, QStringList({"复制头像", "粘贴驾驶员照片", "", "框住脸部", "显示整张照片",
                                       "新照片按脸部取景", "", "生成为Gif格式图片",
                                       "生成为Png格式图片", "生成为Jpg格式图片"}));
        menu->close();
        const QImage shot = canvasMenuShot().convertToFormat(QImage::Format_RGB32);
        QVERIFY(!shot.isNull());
        QCOMPARE(QColor(shot.pixel(0, 0)), QColor(171, 173, 179));
        QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() - 6)), QColor(Qt::white));
        bool highlighted = false;
        for (int y = 0; y < shot.height(); ++y)
            highlighted = highlighted || QColor(shot.pixel(4, y)) == QColor(58, 146, 210);
        QVERIFY(highlighted);
    }

    // A ticked entry shows its tick before its text, in the text's colour; untouched, the entries
    // of the menu look as they did.
    void tickedEntry() {
        MenuEx *menu = openCanvasMenu();
        QVERIFY(menu);
        QAction *framedByFace = menu->actions().at(5);
        QCOMPARE(framedByFace->text(), QStringLiteral("新照片按脸部取景"));
        QVERIFY(framedByFace->isCheckable());
        framedByFace->setChecked(false);
        const QImage unticked = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        framedByFace->setChecked(true);
        const QImage ticked = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect entry = menu->actionGeometry(framedByFace);
        menu->close();
        QCOMPARE(ticked.size(), unticked.size());
        int marked = 0, elsewhere = 0;
        for (int y = 0; y < ticked.height(); ++y) {
            for (int x = 0; x < ticked.width(); ++x) {
                if (ticked.pixel(x, y) == unticked.pixel(x, y))
                    continue;
                // The tick lies in the room before the entry's text.
                if (entry.contains(x, y) && x < entry.left() + 24)
                    ++marked;
                else
                    ++elsewhere;
            }
        }
        QVERIFY2(marked >= 12, qPrintable(QString::number(marked)));
        QCOMPARE(elsewhere, 0);
        framedByFace->setChecked(false);
    }

    // Last: the theme stays for the rest of the program. Boxes and menu keep every pixel.
    void sameUnderAnyTheme() {
        const QImage success = successBox().image;
        const QImage failure = failureBox().image;
        const QImage asked = question().image;
        const QImage menu = canvasMenuShot();
        applyDarkSerifTheme();
        VERIFY_IMAGES_MATCH(successBox().image, success, tolerance::Identical);
        VERIFY_IMAGES_MATCH(failureBox().image, failure, tolerance::Identical);
        VERIFY_IMAGES_MATCH(question().image, asked, tolerance::Identical);
        VERIFY_IMAGES_MATCH(canvasMenuShot(), menu, tolerance::Identical);
    }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
