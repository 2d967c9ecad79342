#include "pack/control.h"

#include <algorithm>

int ClampControlExtent(int value) {
    return std::clamp(value, 0, MaxControlExtent);
}

int ClampControlPosition(int value) {
    return std::clamp(value, -MaxControlExtent, MaxControlExtent);
}

void SetControlWidth(QWidget *control, int width) {
    control->resize(ClampControlExtent(width), control->height());
}

void SetControlHeight(QWidget *control, int height) {
    control->resize(control->width(), ClampControlExtent(height));
}
