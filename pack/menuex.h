#pragma once

#include <QColor>
#include <QFont>
#include <QMenu>

// The colours and the font of a menu of the pack, which the desktop's theme never changes.
struct MenuLook {
    QColor field = Qt::white;
    QColor border = QColor(171, 173, 179);
    QColor highlight = QColor(58, 146, 210);
    QColor text = Qt::black;
    QColor highlightedText = Qt::white;
    QColor disabledText = QColor(160, 160, 160);
    QColor separator = QColor(226, 227, 228);
    QFont font;
};

// Pop-up menu: Qt's menu (keys, shortcuts shown beside the entries, placement on the screen,
// accessibility) drawn in the look given and laid out by the pack itself, the same under every
// desktop style, palette and font: a field inside a one-pixel border, entries in the look's font
// without icons, a ticked entry with a tick before its text, the entry under the pointer or the
// keyboard on the highlight bar.
class MenuEx : public QMenu {
    Q_OBJECT
public:
    explicit MenuEx(const MenuLook &look, QWidget *parent = nullptr);
};
