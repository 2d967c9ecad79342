#include "pack/iconboxex.h"

#include <QPainter>

IconboxEx::IconboxEx(QWidget *parent) : QWidget(parent) {}

void IconboxEx::paintEvent(QPaintEvent *) {}
