/*
 * Draws a pop-up menu from the colours and font of a given look. The constructor puts a private
 * style on the menu; QMenu then asks that style for sizes, metrics and hints while laying itself
 * out, and for the panel, the entries and the empty space while painting. Measuring and drawing
 * rely on the same constants, font and split between text and shortcut, so a change on one side
 * has to be matched on the other. What the style does not handle goes on to its Fusion base.
 */
#include "pack/menuex.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {
constexpr int ItemHeight = 26;
constexpr int SeparatorHeight = 9;
constexpr int TextLeft = 14;    // where an entry's text starts
constexpr int TextRight = 14;   // room after the text or the shortcut
constexpr int ShortcutGap = 32; // between an entry's text and its shortcut
constexpr int CheckRoom = 12;   // before the text, in a menu with an entry that can be ticked

// Where an entry's text starts: after the room for a tick when some entry of the menu has one.
int textLeft(const QStyleOptionMenuItem &item) {
    // 14, or 26 as soon as one entry of the menu can be ticked, so that ticked and plain entries
    // line up.
    return TextLeft + (item.menuHasCheckableItems ? CheckRoom : 0);
}

// The tick of a ticked entry, in the text's colour, in the room before its text.
void drawTick(QPainter &painter, const QRect &entry) {
    // The tick runs from 7 to 17 pixels right of the entry's left edge, which keeps it clear of
    // the text starting at 26.
    const QPointF at(entry.left() + 7, entry.center().y() + 0.5);
    const QPointF tick[] = {at + QPointF(0, 0), at + QPointF(3.5, 3.5), at + QPointF(10, -4)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(painter.pen().color(), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(tick, 3);
    painter.restore();
}

// Draws and measures the menu's parts from the look alone, over a base style of its own (Fusion,
// built into Qt, whatever the application's style is) for everything else.
class MenuStyle : public QProxyStyle {
public:
    // The proxy style takes ownership of the base style created here.
    explicit MenuStyle(const MenuLook &look)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), look(look) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        switch (element) {
        // The panel is filled and framed; the frame element alone draws just the border, so it
        // does not paint over what is already inside.
        case PE_PanelMenu:
        case PE_FrameMenu:
            painter->save();
            painter->setPen(look.border);
            if (element == PE_PanelMenu)
                painter->setBrush(look.field);
            else
                painter->setBrush(Qt::NoBrush);
            // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle
            // given, so the rectangle is shrunk to keep them inside.
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        case PE_FrameFocusRect:
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        if (element == CE_MenuEmptyArea) {
            painter->fillRect(option->rect, look.field);
            return;
        }
        // The cast gives null when the option is of another kind, and such calls go to the base
        // style.
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element != CE_MenuItem || !item)
            return QProxyStyle::drawControl(element, option, painter, widget);
        painter->save();
        // The field goes down first; the separator line or the highlight bar is then laid over it.
        painter->fillRect(item->rect, look.field);
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            const int y = item->rect.center().y();
            painter->fillRect(QRect(item->rect.left() + 4, y, item->rect.width() - 8, 1),
                              look.separator);
            painter->restore();
            return;
        }
        const bool enabled = item->state & State_Enabled;
        // A disabled entry gets no highlight bar even when the menu has it selected.
        const bool selected = enabled && (item->state & State_Selected);
        if (selected)
            painter->fillRect(item->rect, look.highlight);
        // Has to come before the tick, which takes its colour from the painter's pen.
        painter->setPen(!enabled ? look.disabledText : selected ? look.highlightedText : look.text);
        painter->setFont(look.font);
        // QMenu hands over text and shortcut in one string with a tab between them: "Open\tCtrl+O"
        // gives "Open" and "Ctrl+O". Without a tab the second part is empty.
        const QString text = item->text.section(u'\t', 0, 0);
        const QString keys = item->text.section(u'\t', 1);
        if (item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked)
            drawTick(*painter, item->rect);
        // Text and shortcut share this rectangle, one aligned left and the other right; the gap
        // reserved in sizeFromContents keeps them apart.
        const QRect room = item->rect.adjusted(textLeft(*item), 0, -TextRight, 0);
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextHideMnemonic;
        painter->drawText(room, Qt::AlignLeft | flags, text);
        if (!keys.isEmpty())
            painter->drawText(room, Qt::AlignRight | flags, keys);
        painter->restore();
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuItem || !item)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        // The width is only a minimum of 28, since the widest entry decides how wide the menu
        // gets.
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            return QSize(TextLeft + TextRight, SeparatorHeight);
        // Must be the font drawControl paints with, or texts would not fit the width worked out
        // here.
        const QFontMetrics metrics(look.font);
        const QString keys = item->text.section(u'\t', 1);
        // A text 60 wide in a menu without ticks needs 14 + 60 + 14 = 88; a shortcut 40 wide adds
        // 32 + 40, which makes 160.
        int width = textLeft(*item) + metrics.horizontalAdvance(item->text.section(u'\t', 0, 0)) +
                    TextRight;
        if (!keys.isEmpty())
            width += ShortcutGap + metrics.horizontalAdvance(keys);
        return QSize(width, ItemHeight);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        switch (metric) {
        case PM_MenuPanelWidth:
            return 1;
        case PM_MenuHMargin:
            return 2;
        case PM_MenuVMargin:
            return 3;
        case PM_MenuDesktopFrameWidth:
        case PM_MenuTearoffHeight:
            return 0;
        case PM_SmallIconSize:
        case PM_ToolBarIconSize:
            return 0; // no icons
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override {
        switch (hint) {
        case SH_Menu_FillScreenWithScroll:
        case SH_Menu_SloppySubMenus:
            return 0;
        case SH_Menu_MouseTracking:
        case SH_Menu_AllowActiveAndDisabled:
            // Gives 1 for mouse tracking and 0 for the other hint of this pair.
            return hint == SH_Menu_MouseTracking;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    }

private:
    MenuLook look;
};
} // namespace

MenuEx::MenuEx(const MenuLook &look, QWidget *parent) : QMenu(parent) {
    auto *style = new MenuStyle(look);
    // setStyle does not take ownership, so the menu is made the style's parent and deletes it with
    // itself.
    style->setParent(this);
    setStyle(style);
    // Every property set, so that no font of the desktop's for menus shows through.
    QFont font = look.font;
    font.setResolveMask(QFont::AllPropertiesResolved);
    setFont(font);
    // Nothing of the desktop's palette either, where Qt draws anything itself.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, look.field);
    colours.setColor(QPalette::Base, look.field);
    colours.setColor(QPalette::WindowText, look.text);
    colours.setColor(QPalette::Text, look.text);
    colours.setColor(QPalette::Highlight, look.highlight);
    colours.setColor(QPalette::HighlightedText, look.highlightedText);
    // Marks even the roles not set above as chosen here, so that a later change of an inherited
    // palette does not replace them.
    colours.setResolveMask(QPalette::ResolveMask(~0ULL));
    setPalette(colours);
}
