#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <type_traits>

// One row of a window's control table: fixed name, parent, stored rectangle and initial text.
// The row creates its control and stores it in the window's typed member for its role.
template <class Window> struct ControlRow {
    const char *name;
    bool inGroup; // placed inside the window's group box rather than on the window itself
    QRect rect;
    const char *text; // initial caption or content; null for controls without one
    QObject *(*create)(Window &window, QWidget *parent, const char *text);
};

namespace controltable {

template <class T>
concept HasText = requires(T *control) {
    control->setText(QString());
};

// A row for the member that holds the control; the member's type decides the control's kind.
template <auto Member, class Window>
constexpr ControlRow<Window> row(const char *name, bool inGroup, QRect rect,
                                 const char *text = nullptr) {
    auto create = [](Window &window, QWidget *parent, const char *initial) -> QObject * {
        using Control = std::remove_pointer_t<std::remove_reference_t<decltype(window.*Member)>>;
        auto *control = new Control(parent);
        if constexpr (HasText<Control>) {
            if (initial)
                control->setText(QString::fromUtf8(initial));
        }
        window.*Member = control;
        return control;
    };
    return {name, inGroup, rect, text, create};
}

// Builds the controls from the last row (the bottom-most) up to the first, so each new control
// lies above the ones before it and the first row ends on top. Rows in the group are placed in
// the widget that group(window) returns once the group's own row has been built.
template <class Window, std::size_t N>
void build(Window &window, const ControlRow<Window> (&rows)[N],
           QWidget *(*group)(Window &) = nullptr) {
    for (std::size_t k = N; k-- > 0;) {
        const ControlRow<Window> &r = rows[k];
        QWidget *parent = r.inGroup && group ? group(window) : &window;
        QObject *control = r.create(window, parent, r.text);
        control->setObjectName(QString::fromUtf8(r.name));
        if (auto *widget = qobject_cast<QWidget *>(control)) {
            widget->setGeometry(r.rect);
            widget->show();
        }
    }
}

} // namespace controltable
