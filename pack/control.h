#pragma once

#include "runtime/geometry.h"

#include <QWidget>

// Sets a control's width or height within the limits of runtime/geometry.h; the other side and
// the place stay.
void SetControlWidth(QWidget *control, int width);
void SetControlHeight(QWidget *control, int height);
