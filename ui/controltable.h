#pragma once

#include "runtime/files.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <type_traits>

// The looks of one window's controls, made once per window so that the skins are decoded once
// and shared: a call operator for each kind of control the window holds gives that kind its
// look. A window names its looks by specialising this.
template <class Window> struct LooksOf;

// One row of a window's control table: fixed name, parent, stored rectangle, initial content
// and look. The row creates its control, stores it in the window's typed member for its role
// and gives it its look.
template <class Window> struct ControlRow {
    using Looks = typename LooksOf<Window>::type;

    const char *name;
    bool inGroup; // placed inside the window's group box rather than on the window itself
    QRect rect;
    // The initial caption or text; for a picture box the resource path of its picture. Null
    // for controls without one.
    const char *content;
    QObject *(*create)(Window &window, QWidget *parent, const char *content);
    void (*dress)(const Looks &looks, QObject &control);
    // The control's place in the window's Tab order, counted from 1; 0 where Tab passes it by.
    int tabStop = 0;

    // The row with a place in the Tab order.
    constexpr ControlRow tab(int stop) const {
        ControlRow withStop = *this;
        withStop.tabStop = stop;
        return withStop;
    }
};

namespace controltable {

template <class T>
concept HasText = requires(T *control) {
    control->setText(QString());
};

template <class T>
concept HasPicture = requires(T *control) {
    control->setPictureBytes(QByteArray());
};

template <class> struct MemberOf;
template <class Window, class Control> struct MemberOf<Control * Window::*> {
    using window = Window;
    using control = Control;
};

// A row for the member that holds the control; the member's type decides the control's kind
// and so its look, unless the row names a look of the window's looks (a member function taking
// the control) in its place.
template <auto Member, auto Look = nullptr>
constexpr auto row(const char *name, bool inGroup, QRect rect, const char *content = nullptr) {
    using Window = typename MemberOf<decltype(Member)>::window;
    using Control = typename MemberOf<decltype(Member)>::control;
    using Looks = typename LooksOf<Window>::type;
    auto create = [](Window &window, QWidget *parent, const char *initial) -> QObject * {
        auto *control = new Control(parent);
        if constexpr (HasText<Control>) {
            if (initial)
                control->setText(QString::fromUtf8(initial));
        } else if constexpr (HasPicture<Control>) {
            if (initial)
                control->setPictureBytes(ReadFileBytes(QString::fromUtf8(initial)));
        }
        window.*Member = control;
        return control;
    };
    auto dress = [](const Looks &looks, QObject &object) {
        auto &control = static_cast<Control &>(object);
        if constexpr (std::is_null_pointer_v<decltype(Look)>)
            looks(control);
        else
            (looks.*Look)(control);
    };
    return ControlRow<Window>{name, inGroup, rect, content, create, dress};
}

// Chains the controls so that Tab goes from each to the next and from the last back round to
// the first; the first holds the focus when the window opens. A control whose kind takes no
// focus by itself takes it from Tab.
void chainTabStops(const QList<QWidget *> &order);

// Builds the controls from the last row (the bottom-most) up to the first, so each new control
// lies above the ones before it and the first row ends on top; each is placed and shown, then
// given its look. Rows in the group are placed in the widget that group(window) returns once
// the group's own row has been built. Last, the rows with a tab stop are chained in its order.
template <class Window, std::size_t N>
void build(Window &window, const ControlRow<Window> (&rows)[N],
           QWidget *(*group)(Window &) = nullptr) {
    const typename ControlRow<Window>::Looks looks;
    QWidget *tabStops[N + 1] = {};
    for (std::size_t k = N; k-- > 0;) {
        const ControlRow<Window> &r = rows[k];
        QWidget *parent = r.inGroup && group ? group(window) : &window;
        QObject *control = r.create(window, parent, r.content);
        control->setObjectName(QString::fromUtf8(r.name));
        if (auto *widget = qobject_cast<QWidget *>(control)) {
            widget->setGeometry(r.rect);
            widget->show();
            if (r.tabStop > 0 && std::size_t(r.tabStop) <= N)
                tabStops[r.tabStop] = widget;
        }
        r.dress(looks, *control);
    }
    QList<QWidget *> order;
    for (QWidget *stop : tabStops) {
        if (stop)
            order.push_back(stop);
    }
    chainTabStops(order);
}

} // namespace controltable
