#pragma once

#include <QWidget>

// Control geometry limits shared by every control of the pack: widths and heights are kept in
// 0..32627 (a negative value becomes 0), lefts and tops in -32627..32627.
inline constexpr int MaxControlExtent = 32627;

int ClampControlExtent(int value);
int ClampControlPosition(int value);

void SetControlWidth(QWidget *control, int width);
void SetControlHeight(QWidget *control, int height);
