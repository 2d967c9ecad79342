// Photo in, avatar out without a dialog, on the real main window: Ctrl+C and the canvas menu copy
// the avatar, Ctrl+V pastes a driver photo, pictures dragged onto the window become the photo, and
// the avatar is dragged out of the window (the drop into another program is the end-to-end
// check's).
// The clipboard is the offscreen platform's own; drags are synthesised and sent to the window's
// QWindow, which routes them to the widget under the point as it does a real drag.

#include "app/mainwindowwiring.h"
#include "app/picturestore.h"
#include "compose/avatardrag.h"
#include "compose/export.h"
#include "pack/choiceboxex.h"
#include "pack/editboxex.h"
#include "pack/labelex.h"
#include "pack/pictureex.h"
#include "pictures/decode.h"
#include "runtime/rundirectory.h"
#include "support/avatarwindow.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/imagecompare.h"
#include "support/modalanswerer.h"
#include "support/picturefixtures.h"
#include "ui/mainwindow.h"

#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <functional>

using fixtures::Heif;
using fixtures::HeifCodec;
using fixtures::TwoColours;

namespace {
// What a source offers, built over the folder of fixture files.
using MimeMaker = std::function<QMimeData *(const QDir &)>;

QImage solid(QColor colour) {
    return TwoColours(QSize(40, 30), colour, colour);
}

QUrl fileUrl(const QDir &folder, const char *name) {
    return QUrl::fromLocalFile(folder.filePath(QString::fromUtf8(name)));
}

MimeMaker urls(QList<const char *> names) {
    return [names](const QDir &folder) {
        auto *data = new QMimeData;
        QList<QUrl> list;
        for (const char *name : names)
            list << fileUrl(folder, name);
        data->setUrls(list);
        return data;
    };
}

MimeMaker encoded(const char *type, const QByteArray &bytes) {
    return [type, bytes](const QDir &) {
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(type), bytes);
        return data;
    };
}

// The same photo as 换人 would set it, or no change at all.
enum class Outcome { Unchanged, Red, Green, Blue, Empty };

QColor colourOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Red:
        return Qt::red;
    case Outcome::Green:
        return Qt::green;
    case Outcome::Blue:
        return Qt::blue;
    default:
        return {};
    }
}

// One table for paste and drop: what the clipboard or the drag holds, and what becomes of the
// photo. Files are made by init().
void offeredPhotos() {
    QTest::addColumn<MimeMaker>("offer");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("image data only") << MimeMaker([](const QDir &) {
        auto *data = new QMimeData;
        data->setImageData(solid(Qt::red));
        return data;
    }) << Outcome::Red;
    QTest::newRow("png bytes") << encoded("image/png", support::ImageBytes(solid(Qt::green), "png"))
                               << Outcome::Green;
    QTest::newRow("jpeg bytes") << encoded("image/jpeg",
                                           support::ImageBytes(solid(Qt::blue), "jpeg"))
                                << Outcome::Blue;
    // The encoded bytes go through the program's decoder; the toolkit's picture is the fallback.
    QTest::newRow("png bytes beside image data") << MimeMaker([](const QDir &) {
        auto *data = new QMimeData;
        data->setImageData(solid(Qt::blue));
        data->setData(QStringLiteral("image/png"), support::ImageBytes(solid(Qt::green), "png"));
        return data;
    }) << Outcome::Green;
    QTest::newRow("bytes that do not decode, as a broken file")
        << encoded("image/png", "no picture") << Outcome::Empty;
    QTest::newRow("file url") << urls({"red.png"}) << Outcome::Red;
    QTest::newRow("camera file name") << urls({"IMG_0001.JPG"}) << Outcome::Red;
    QTest::newRow("phone file name") << urls({"IMG_0002.HEIC"}) << Outcome::Red;
    QTest::newRow("webp file") << urls({"red.webp"}) << Outcome::Red;
    QTest::newRow("avif bytes") << encoded("image/avif", Heif(solid(Qt::blue), HeifCodec::Av1))
                                << Outcome::Blue;
    QTest::newRow("several files: the first picture")
        << urls({"notes.txt", "folder", "green.png", "blue.png"}) << Outcome::Green;
    QTest::newRow("text path") << MimeMaker([](const QDir &folder) {
        auto *data = new QMimeData;
        data->setText(QStringLiteral(" %1\n").arg(folder.filePath(QStringLiteral("blue.png"))));
        return data;
    }) << Outcome::Blue;
    QTest::newRow("text file url") << MimeMaker([](const QDir &folder) {
        auto *data = new QMimeData;
        data->setText(fileUrl(folder, "red.png").toString());
        return data;
    }) << Outcome::Red;
    QTest::newRow("folder") << urls({"folder"}) << Outcome::Unchanged;
    QTest::newRow("folder named like a picture") << urls({"album.jpg"}) << Outcome::Unchanged;
    QTest::newRow("non-picture") << urls({"notes.txt"}) << Outcome::Unchanged;
    QTest::newRow("fifo named like a picture") << urls({"pipe.png"}) << Outcome::Unchanged;
    QTest::newRow("missing file") << urls({"gone.png"}) << Outcome::Unchanged;
    QTest::newRow("remote address") << MimeMaker([](const QDir &) {
        auto *data = new QMimeData;
        data->setUrls({QUrl(QStringLiteral("https://example.com/red.png"))});
        return data;
    }) << Outcome::Unchanged;
    QTest::newRow("text that names no file") << MimeMaker([](const QDir &) {
        auto *data = new QMimeData;
        data->setText(QStringLiteral("red.png"));
        return data;
    }) << Outcome::Unchanged;
    QTest::newRow("two paths in a text") << MimeMaker([](const QDir &folder) {
        auto *data = new QMimeData;
        data->setText(folder.filePath(QStringLiteral("red.png")) + u'\n' +
                      folder.filePath(QStringLiteral("blue.png")));
        return data;
    }) << Outcome::Unchanged;
    QTest::newRow("nothing") << MimeMaker([](const QDir &) { return new QMimeData; })
                             << Outcome::Unchanged;
}
} // namespace

Q_DECLARE_METATYPE(MimeMaker)
Q_DECLARE_METATYPE(Outcome)

class TestClipboard : public QObject {
    Q_OBJECT

private:
    QPointer<MainWindow> window;
    QTemporaryDir runFolder;
    std::unique_ptr<QTemporaryDir> files;
    QByteArray defaultPhoto;

    QDir folder() const { return QDir(files->path()); }

    QClipboard *clipboard() const { return QGuiApplication::clipboard(); }

    // The photo and the preview always show the same picture.
    void checkPhoto(Outcome outcome) {
        VERIFY_AVATAR_SETTLES(*window);
        PictureEx *photo = window->driverPhoto;
        QCOMPARE(window->driverPreview->pictureBytes(), photo->pictureBytes());
        if (outcome == Outcome::Unchanged) {
            QCOMPARE(photo->pictureBytes(), defaultPhoto);
        } else if (outcome == Outcome::Empty) {
            QVERIFY(photo->picture().isNull());
        } else {
            QCOMPARE(photo->picture().size(), QSize(40, 30));
            QVERIFY(support::ColourNear(photo->picture().pixel(20, 15), colourOf(outcome),
                                        support::tolerance::Jpeg));
            QCOMPARE(photo->size(), QSize(66, 65)); // size and place stay
            QCOMPARE(photo->pos(), QPoint(133, 118));
        }
    }

    void press(QWidget *target, QKeySequence::StandardKey key) {
        const QKeyCombination keys = QKeySequence(key)[0];
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
    }

    // A drag from outside: enter and move at a point of the window, then dropped there when
    // `drop`, else left. Returns whether the window took it, and with which action.
    Qt::DropAction drag(QMimeData *data, QPoint at, bool drop,
                        Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction,
                        Qt::DropAction proposed = Qt::MoveAction) {
        QWindow *target = window->windowHandle();
        QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(proposed);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(proposed);
        QCoreApplication::sendEvent(target, &move);
        const bool accepted = enter.isAccepted() && move.isAccepted();
        if (!accepted || !drop) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(target, &leave);
            return accepted ? move.dropAction() : Qt::IgnoreAction;
        }
        QDropEvent dropped(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        dropped.setDropAction(proposed);
        QCoreApplication::sendEvent(target, &dropped);
        return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
    }

    QPoint inWindow(QWidget *widget, QPoint at = QPoint(5, 5)) const {
        return widget->mapTo(window, at);
    }

    // The canvas menu as a right-click on the layer opens it.
    QMenu *openMenu(QWidget *layer) {
        const QPoint at(10, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, layer->mapToGlobal(at));
        QCoreApplication::sendEvent(layer, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // A click on the entry, as a person chooses it: the menu closes, then the entry runs.
    bool choose(QMenu *menu, int entry) {
        if (!menu)
            return false;
        const QPointer<QMenu> open(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().at(entry)).center());
        return QTest::qWaitFor([&] { return !open; }); // gone once closed
    }

    void checkClipboardHoldsTheAvatar() {
        const QMimeData *data = clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->formats().contains(QStringLiteral("image/png")));
        // What the PNG button would write now, decoded as any reader would.
        const QImage exported = DecodePicture(EncodeCanvas(*window, PictureFormat::Png));
        QCOMPARE(exported.size(), QSize(260, 260));
        VERIFY_IMAGES_MATCH(DecodePicture(data->data(QStringLiteral("image/png"))), exported,
                            support::tolerance::Identical);
        VERIFY_IMAGES_MATCH(qvariant_cast<QImage>(data->imageData()), exported,
                            support::tolerance::Identical);
    }

private slots:
    void initTestCase() {
        SetRunDirectory(runFolder.path());
        InitPictureStore();
        // The canvas menu's saves remember their folder: never in the real home.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runFolder.path());
    }

    void cleanupTestCase() { ReleasePictureStore(); }

    void init() {
        files = std::make_unique<QTemporaryDir>();
        const QDir here = folder();
        const QByteArray red = support::ImageBytes(solid(Qt::red), "png");
        for (const auto &[name, bytes] :
             {std::pair{"red.png", red},
              {"IMG_0001.JPG", support::ImageBytes(solid(Qt::red), "jpeg")},
              {"IMG_0002.HEIC", Heif(solid(Qt::red), HeifCodec::Hevc)},
              {"red.webp", support::ImageBytes(solid(Qt::red), "webp")},
              {"green.png", support::ImageBytes(solid(Qt::green), "png")},
              {"blue.png", support::ImageBytes(solid(Qt::blue), "png")},
              {"notes.txt", QByteArray("notes")}}) {
            QFile file(here.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        QVERIFY(here.mkdir(QStringLiteral("folder")));
        QVERIFY(here.mkdir(QStringLiteral("album.jpg")));
        QCOMPARE(::mkfifo(QFile::encodeName(here.filePath(QStringLiteral("pipe.png"))).constData(),
                          0600),
                 0);

        window = BuildMainWindow();
        QVERIFY(window);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        defaultPhoto = window->driverPhoto->pictureBytes();
        QVERIFY(!defaultPhoto.isEmpty());
        clipboard()->clear();
    }

    void cleanup() {
        delete window;
        // A menu left open would take the next test's events.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // The width box has the focus at start, with nothing selected: Ctrl+C copies the avatar
    // from there as from anywhere outside an edit box with a selection.
    void copy_data() {
        QTest::addColumn<QString>("focus"); // empty: the window itself
        QTest::newRow("width box, as the window starts") << QStringLiteral("编辑框EX1");
        QTest::newRow("slogan box, caret only") << QStringLiteral("编辑框EX3");
        QTest::newRow("no edit box") << QString();
    }

    void copy() {
        QFETCH(QString, focus);
        QCOMPARE(QApplication::focusWidget(), window->widthEdit);
        QWidget *target = window;
        if (!focus.isEmpty()) {
            auto *edit = window->findChild<EditboxEx *>(focus);
            edit->setFocus();
            edit->deselect();
            target = edit;
        } else {
            window->setFocus();
        }
        // Something of the user's own on the canvas, so that the capture is no stock picture.
        window->driverPhoto->move(20, 50);
        clipboard()->setText(QStringLiteral("before"));
        press(target, QKeySequence::Copy);
        checkClipboardHoldsTheAvatar();
    }

    // A selection in an edit box is copied as text, as before.
    void copySelectedText() {
        EditboxEx *edit = window->sloganEdit;
        edit->setFocus();
        edit->setSelection(0, 2);
        press(edit, QKeySequence::Copy);
        QCOMPARE(clipboard()->text(), QStringLiteral("Lk"));
        QVERIFY(!clipboard()->mimeData()->hasFormat(QStringLiteral("image/png")));
    }

    void paste_data() { offeredPhotos(); }

    // Ctrl+V outside the edit boxes.
    void paste() {
        QFETCH(MimeMaker, offer);
        QFETCH(Outcome, outcome);
        clipboard()->setMimeData(offer(folder()));
        window->setFocus();
        press(window, QKeySequence::Paste);
        checkPhoto(outcome);
    }

    // In an edit box text on the clipboard is pasted as text; a picture with no text is the
    // photo, as a person who just copied one expects, wherever the focus is.
    void pasteInEditBox_data() {
        QTest::addColumn<MimeMaker>("offer");
        QTest::addColumn<QString>("text"); // the width box afterwards
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("text") << MimeMaker([](const QDir &) {
            auto *data = new QMimeData;
            data->setText(QStringLiteral("7"));
            return data;
        }) << QStringLiteral("667")
                              << Outcome::Unchanged;
        QTest::newRow("text beside a picture") << MimeMaker([](const QDir &) {
            auto *data = new QMimeData;
            data->setText(QStringLiteral("7"));
            data->setImageData(solid(Qt::green));
            return data;
        }) << QStringLiteral("667") << Outcome::Unchanged;
        QTest::newRow("a picture and no text")
            << encoded("image/png", support::ImageBytes(solid(Qt::green), "png"))
            << QStringLiteral("66") << Outcome::Green;
        QTest::newRow("a copied picture file")
            << urls({"red.png"}) << QStringLiteral("66") << Outcome::Red;
        QTest::newRow("nothing") << MimeMaker([](const QDir &) { return new QMimeData; })
                                 << QStringLiteral("66") << Outcome::Unchanged;
    }

    void pasteInEditBox() {
        QFETCH(MimeMaker, offer);
        QFETCH(QString, text);
        QFETCH(Outcome, outcome);
        clipboard()->setMimeData(offer(folder()));
        EditboxEx *edit = window->widthEdit;
        edit->setFocus();
        edit->end(false);
        press(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), text);
        checkPhoto(outcome);
    }

    void drop_data() { offeredPhotos(); }

    // Dropped on the canvas: accepted while hovering only when it is a photo, and then taken.
    void drop() {
        QFETCH(MimeMaker, offer);
        QFETCH(Outcome, outcome);
        const std::unique_ptr<QMimeData> data(offer(folder()));
        const QPoint onCanvas = inWindow(window->canvas, QPoint(30, 200));
        const Qt::DropAction hovered = drag(data.get(), onCanvas, false);
        QCOMPARE(hovered != Qt::IgnoreAction, outcome != Outcome::Unchanged);
        checkPhoto(Outcome::Unchanged); // hovering changes nothing
        drag(data.get(), onCanvas, true);
        checkPhoto(outcome);
    }

    // A file manager asked for a move would delete the dragged photo: the drop is a copy, or a
    // link where the source offers no copy, never a move.
    void dropLeavesTheSource_data() {
        QTest::addColumn<int>("actions");
        QTest::addColumn<int>("taken");
        QTest::newRow("copy or move, move proposed")
            << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::CopyAction);
        QTest::newRow("link or move")
            << int(Qt::LinkAction | Qt::MoveAction) << int(Qt::LinkAction);
        QTest::newRow("move only") << int(Qt::MoveAction) << int(Qt::IgnoreAction);
    }

    void dropLeavesTheSource() {
        QFETCH(int, actions);
        QFETCH(int, taken);
        const std::unique_ptr<QMimeData> data(urls({"red.png"})(folder()));
        const Qt::DropAction action = drag(data.get(), inWindow(window->canvas), true,
                                           Qt::DropActions(actions), Qt::MoveAction);
        QCOMPARE(int(action), taken);
        checkPhoto(taken == Qt::IgnoreAction ? Outcome::Unchanged : Outcome::Red);
        QVERIFY(QFile::exists(folder().filePath(QStringLiteral("red.png"))));
    }

    // An edit box takes text drops as before; a picture dropped on it is the photo.
    void dropOnEditBox_data() {
        QTest::addColumn<MimeMaker>("offer");
        QTest::addColumn<QString>("text"); // the slogan box afterwards
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("text") << MimeMaker([](const QDir &) {
            auto *data = new QMimeData;
            data->setText(QStringLiteral("Hi"));
            return data;
        }) << QStringLiteral("HiLk丶阿岚")
                              << Outcome::Unchanged;
        QTest::newRow("picture file with its path as text") << MimeMaker([](const QDir &folder) {
            auto *data = new QMimeData;
            data->setUrls({fileUrl(folder, "blue.png")});
            data->setText(folder.filePath(QStringLiteral("blue.png")));
            return data;
        }) << QStringLiteral("Lk丶阿岚") << Outcome::Blue;
        QTest::newRow("image data")
            << encoded("image/png", support::ImageBytes(solid(Qt::green), "png"))
            << QStringLiteral("Lk丶阿岚") << Outcome::Green;
    }

    void dropOnEditBox() {
        QFETCH(MimeMaker, offer);
        QFETCH(QString, text);
        QFETCH(Outcome, outcome);
        const std::unique_ptr<QMimeData> data(offer(folder()));
        EditboxEx *edit = window->sloganEdit;
        QVERIFY(drag(data.get(), inWindow(edit, QPoint(1, edit->height() / 2)), true) !=
                Qt::IgnoreAction);
        QCOMPARE(edit->text(), text);
        checkPhoto(outcome);
    }

    // On the canvas, the photo and the slogan: copy, paste, then the three saves under the save
    // buttons' own captions, in the buttons' order on the screen.
    void canvasMenu_data() {
        QTest::addColumn<QString>("layer");
        QTest::newRow("canvas") << QStringLiteral("图片框EX1");
        QTest::newRow("photo") << QStringLiteral("图片框EX2");
        QTest::newRow("slogan") << QStringLiteral("标签EX1");
    }

    void canvasMenu() {
        QFETCH(QString, layer);
        QMenu *menu = openMenu(window->findChild<QWidget *>(layer));
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << action->text() + u'|' + action->shortcut().toString();
        QCOMPARE(entries,
                 QStringList({"复制头像|Ctrl+C", "粘贴驾驶员照片|Ctrl+V", "|", "框住脸部|Ctrl+F",
                              "显示整张照片|Ctrl+0", "新照片按脸部取景|", "|", "生成为Gif格式图片|",
                              "生成为Png格式图片|Ctrl+S", "生成为Jpg格式图片|"}));
        for (const QAction *action : menu->actions())
            QVERIFY(action->isShortcutVisibleInContextMenu() || action->shortcut().isEmpty());
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void menuCopiesAndPastes() {
        QVERIFY(choose(openMenu(window->canvas), 0));
        checkClipboardHoldsTheAvatar();
        clipboard()->setMimeData(urls({"blue.png"})(folder()));
        QVERIFY(choose(openMenu(window->driverPhoto), 1));
        checkPhoto(Outcome::Blue);
    }

    // The saves run the export as their buttons do: a name asked for, the file written in the
    // entry's format under the name plus the button's extension, the success message.
    void menuSaves_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("生成为Gif格式图片") << 7 << ".Gif" << QByteArray("gif");
        QTest::newRow("生成为Png格式图片") << 8 << ".png" << QByteArray("png");
        QTest::newRow("生成为Jpg格式图片") << 9 << ".jpg" << QByteArray("jpeg");
    }

    void menuSaves() {
        QFETCH(int, entry);
        QFETCH(QString, extension);
        QFETCH(QByteArray, format);
        const QString name = folder().filePath(QStringLiteral("avatar"));
        support::ModalAnswerer answerer(
            {support::ConfirmName(name), support::PressButton(QMessageBox::Ok)});
        QVERIFY(choose(openMenu(window->sloganLabel), entry));
        QCOMPARE(answerer.problems(), QStringList());
        QCOMPARE(answerer.seen(), QStringList({"dialog", "信息：|已成功生成铲影坊！"}));
        QImageReader written(name + extension);
        QCOMPARE(written.format(), format);
        QCOMPARE(written.size(), QSize(260, 260));
    }

    // The drags' files, in the temporary folder that TMPDIR names, one folder per drag.
    QStringList dragFiles(const QDir &temporary) const {
        QStringList found;
        for (const QString &drags : temporary.entryList({"chanyingfang-*"}, QDir::Dirs)) {
            const QDir folder(temporary.filePath(drags));
            for (const QString &drag : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                found << drag + u'/' +
                             QDir(folder.filePath(drag)).entryList(QDir::Files).join(u',');
        }
        return found;
    }

    // What a drag of the avatar carries: the PNG export's pixels as image/png and the URL of a
    // file of the same bytes, in a folder of the user's alone that goes with the window. A later
    // drag has a file of its own and leaves the earlier one as it was.
    void avatarDragData() {
        QTemporaryDir temporary;
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", before); });
        const std::unique_ptr<QMimeData> first(AvatarDragData(*window));
        QVERIFY(first);
        const QImage exported = DecodePicture(EncodeCanvas(*window, PictureFormat::Png));
        const QByteArray png = first->data(QStringLiteral("image/png"));
        VERIFY_IMAGES_MATCH(DecodePicture(png), exported, support::tolerance::Identical);
        QCOMPARE(first->urls().size(), 1);
        const QFileInfo file(first->urls().constFirst().toLocalFile());
        QCOMPARE(file.fileName(), QStringLiteral("铲影坊.png"));
        const QFileInfo drags(file.dir().absolutePath() + QStringLiteral("/.."));
        QCOMPARE(QDir(drags.absoluteFilePath()).canonicalPath().section(u'/', 0, -2),
                 QDir(temporary.path()).canonicalPath());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(drags.absoluteFilePath()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        QFile written(file.absoluteFilePath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), png);

        window->driverPhoto->move(window->driverPhoto->pos() + QPoint(20, 0));
        const std::unique_ptr<QMimeData> second(AvatarDragData(*window));
        QVERIFY(second);
        QVERIFY(second->urls().constFirst() != first->urls().constFirst());
        QCOMPARE(dragFiles(QDir(temporary.path())), QStringList({"1/铲影坊.png", "2/铲影坊.png"}));
        QFile kept(file.absoluteFilePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), png);

        delete window;
        QCOMPARE(QDir(temporary.path()).entryList({"chanyingfang-*"}, QDir::Dirs), QStringList());
    }

    // A press and a move past the drag distance start the drag where no drag of the photo or the
    // slogan applies; where one does, that layer moves instead. Other buttons and short moves
    // start nothing.
    void dragOutStarts_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<bool>("ticked"); // the layer's 调整 box; for the canvas both boxes
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("starts");
        const int far = 3 * QApplication::startDragDistance();
        const int near = QApplication::startDragDistance() / 2;
        QTest::newRow("canvas") << "图片框EX1" << false << int(Qt::LeftButton) << far << true;
        QTest::newRow("canvas, both boxes ticked")
            << "图片框EX1" << true << int(Qt::LeftButton) << far << true;
        QTest::newRow("photo") << "图片框EX2" << false << int(Qt::LeftButton) << far << true;
        QTest::newRow("photo, 调整驾驶员位置 ticked")
            << "图片框EX2" << true << int(Qt::LeftButton) << far << false;
        QTest::newRow("slogan") << "标签EX1" << false << int(Qt::LeftButton) << far << true;
        QTest::newRow("slogan, 调整标语位置 ticked")
            << "标签EX1" << true << int(Qt::LeftButton) << far << false;
        QTest::newRow("canvas, short move")
            << "图片框EX1" << false << int(Qt::LeftButton) << near << false;
        QTest::newRow("canvas, right button")
            << "图片框EX1" << false << int(Qt::RightButton) << far << false;
    }

    void dragOutStarts() {
        QFETCH(QString, layer);
        QFETCH(bool, ticked);
        QFETCH(int, button);
        QFETCH(int, distance);
        QFETCH(bool, starts);
        QTemporaryDir temporary;
        const QByteArray before = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", before); });
        if (ticked) {
            window->moveDriverCheck->toggle();
            window->moveSloganCheck->toggle();
        }
        auto *pressed = window->findChild<QWidget *>(layer);
        const QPoint place = pressed->pos();
        const QPoint at(5, 5);
        QTest::mousePress(pressed, Qt::MouseButton(button), {}, at);
        QTest::mouseMove(pressed, at + QPoint(distance, 0));
        QTest::mouseRelease(pressed, Qt::MouseButton(button), {}, at + QPoint(distance, 0));
        QCOMPARE(dragFiles(QDir(temporary.path())),
                 starts ? QStringList({"1/铲影坊.png"}) : QStringList());
        const bool moves = ticked && pressed != window->canvas && button == Qt::LeftButton;
        QCOMPARE(pressed->pos(), moves ? place + QPoint(distance, 0) : place);
    }

    // The right button neither drags the photo (even with 调整驾驶员位置 ticked) nor changes the
    // canvas.
    void rightButtonChangesNothing() {
        QTest::mouseClick(window->moveDriverCheck, Qt::LeftButton, {}, QPoint(6, 7));
        QVERIFY(window->moveDriverCheck->isChecked());
        const QImage before = CaptureCanvas(*window);
        for (QWidget *layer :
             {static_cast<QWidget *>(window->driverPhoto), static_cast<QWidget *>(window->canvas),
              static_cast<QWidget *>(window->sloganLabel)}) {
            QTest::mousePress(layer, Qt::RightButton, {}, QPoint(10, 10));
            QTest::mouseMove(layer, QPoint(40, 30));
            QTest::mouseRelease(layer, Qt::RightButton, {}, QPoint(40, 30));
        }
        QCOMPARE(window->driverPhoto->pos(), QPoint(133, 118));
        QCOMPARE(window->sloganLabel->pos(), QPoint(115, 193));
        VERIFY_IMAGES_MATCH(CaptureCanvas(*window), before, support::tolerance::Identical);
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
