// A drop target as other programs are one: a window titled "drop target" that takes any drop
// and writes what it was given into the folder named on its command line: formats.txt (one MIME
// type a line), image.png (the image/png data), files.txt (the local files the URLs name, one a
// line) and file.png (a copy of the first of them), then exits 0. Hovering drags are accepted as
// copies, and each move of one over the window says "over" on standard output. Usage:
// drop_target FOLDER

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class DropTarget : public QWidget {
public:
    explicit DropTarget(QString folder) : folder(std::move(folder)) {
        setWindowTitle(QStringLiteral("drop target"));
        setAcceptDrops(true);
        setFixedSize(240, 240);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(250, 250, 200));
        setPalette(colours);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    // Said on standard output, for a test that lets the drag go only once it is over here.
    void dragMoveEvent(QDragMoveEvent *event) override {
        event->acceptProposedAction();
        std::fputs("over\n", stdout);
        std::fflush(stdout);
    }

    void dropEvent(QDropEvent *event) override {
        const QMimeData *data = event->mimeData();
        const QDir out(folder);
        writeFile(out.filePath(QStringLiteral("formats.txt")),
                  data->formats().join(u'\n').toUtf8() + '\n');
        writeFile(out.filePath(QStringLiteral("image.png")), data->data("image/png"));
        QStringList files;
        for (const QUrl &url : data->urls())
            files << url.toLocalFile();
        writeFile(out.filePath(QStringLiteral("files.txt")), files.join(u'\n').toUtf8() + '\n');
        if (!data->urls().isEmpty()) {
            QFile named(data->urls().constFirst().toLocalFile());
            if (named.open(QIODevice::ReadOnly))
                writeFile(out.filePath(QStringLiteral("file.png")), named.readAll());
        }
        event->setDropAction(Qt::CopyAction);
        event->accept();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

private:
    QString folder;
};
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DropTarget target(QString::fromLocal8Bit(argv[1]));
    target.move(0, 0);
    target.show();
    return app.exec();
}
