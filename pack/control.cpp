#include "pack/control.h"

void SetControlWidth(QWidget *control, int width) {
    control->resize(ClampControlExtent(width), control->height());
}

void SetControlHeight(QWidget *control, int height) {
    control->resize(control->width(), ClampControlExtent(height));
}
