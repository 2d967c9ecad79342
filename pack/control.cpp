#include "pack/control.h"

#include <algorithm>

int ClampControlExtent(int value) {
    return std::clamp(value, 0, MaxControlExtent);
}

int ClampControlPosition(int value) {
    return std::clamp(value, -MaxControlExtent, MaxControlExtent);
}

void SetControlLeft(QWidget *control, int left) {
    control->move(ClampControlPosition(left), control->y());
}

void SetControlTop(QWidget *control, int top) {
    control->move(control->x(), ClampControlPosition(top));
}

void SetControlWidth(QWidget *control, int width) {
    control->resize(ClampControlExtent(width), control->height());
}

void SetControlHeight(QWidget *control, int height) {
    control->resize(control->width(), ClampControlExtent(height));
}
