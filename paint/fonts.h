#pragma once

#include <QFont>
#include <QStringList>

// The first of the faces that is installed and smoothly scalable, else the CJK face that the
// system resolves for Chinese text, so that no Chinese character is ever drawn as a box.
QString ResolveFace(const QStringList &faces);

// The caption face ("微软雅黑", else "宋体", else "黑体", else the system's CJK face) at an em
// size of 12 pixels, regular. Captions draw it with a halo, edit boxes plainly.
QFont CaptionFont();

// A face from the list (resolved as above) at an em size in pixels, regular and anti-aliased.
QFont PixelFont(const QStringList &faces, int pixelSize);
