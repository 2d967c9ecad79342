// Baseline for start-up: an empty 702 x 347 frameless window with one line of Chinese text, so
// that it loads the CJK font as the program does.
#include "firstpaint.h"

#include <QLabel>

class BareWindow : public QWidget {
    Q_OBJECT
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    app.installEventFilter(new FirstPaintReporter(QStringLiteral("BareWindow")));
    BareWindow window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(702, 347);
    auto *label = new QLabel(QStringLiteral("铲影坊生成"), &window);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    label->setFont(font);
    label->move(10, 5);
    window.show();
    return app.exec();
}

#include "bare_window.moc"
