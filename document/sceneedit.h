#pragma once

#include "pictures/scalablepicture.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The photo's size as typed into 驾驶员宽 and 驾驶员高: the number each text holds (ToInteger)
// is the side, kept within the controls' limits; the texts stay as typed.
struct PhotoSizeTexts {
    QString width;
    QString height;
    bool operator==(const PhotoSizeTexts &) const = default;
};

// The parts of an avatar that one step of the canvas history changes; a part left empty stays as
// it is. Places are canvas pixels.
struct SceneEdit {
    std::optional<ScalablePicture> excavator = {};
    std::optional<ScalablePicture> photo = {};
    std::optional<QRect> photoFraming = {}; // in the picture's pixels; null: the whole picture
    std::optional<QPoint> photoAt = {};
    std::optional<PhotoSizeTexts> photoSize = {};
    std::optional<QPoint> sloganAt = {};

    // Whether both name the same parts.
    bool sameParts(const SceneEdit &other) const;
    // Whether both name the same parts with the same values.
    bool sameAs(const SceneEdit &other) const;
};
