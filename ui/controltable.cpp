/*
 * Links a window's controls into Qt's Tab chain, pair by pair; an empty list returns early because
 * front() needs an element.
 */
#include "ui/controltable.h"

namespace controltable {

void chainTabStops(const QList<QWidget *> &order) {
    if (order.isEmpty())
        return;
    for (QWidget *stop : order) {
        if (stop->focusPolicy() == Qt::NoFocus)
            stop->setFocusPolicy(Qt::TabFocus);
    }
    for (qsizetype k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    order.front()->setFocus();
}

} // namespace controltable
