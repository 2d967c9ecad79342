#pragma once

#include "pictures/encoders.h"

#include <QRect>
#include <QString>

#include <optional>

// One avatar asked for without the window, from the command line or a line of a batch file. An
// empty field means what a freshly started window shows. Numbers stay texts: they are typed into
// the window's boxes or read by the window's own rule when the avatar is drawn.
struct AvatarRequest {
    QString out;           // the file to write; its extension names the format
    QString excavator;     // catalogue number, counted as the list is
    QString excavatorFile; // any picture for the canvas instead
    QString photo;
    QString width, height;         // as typed into 驾驶员宽 and 驾驶员高
    QString x, y;                  // the photo's top left corner in canvas pixels
    std::optional<QString> slogan; // as typed into 驾驶员标语: blanks kept, empty allowed
    QString sloganX, sloganY;      // the slogan's top left corner in canvas pixels
    QString frame; // the part of the photo shown: "whole", "face", or X,Y,W,H in its pixels
};

// The framing a request's frame asks for.
struct FrameRequest {
    enum class Kind { Whole, Face, Part, Unreadable } kind = Kind::Whole;
    QRect part; // for Part: in the photo's own pixels
};
// The frame text read: empty and "whole" are the whole photo, "face" the face found in it,
// X,Y,W,H (commas, full-width ones too) a part of at least one pixel a side.
FrameRequest ReadFrame(const QString &text);

// An output of this name goes to standard output, as PNG (--render only).
inline const QString StandardOutput = QStringLiteral("-");

// The format that the name's extension names: .png, .jpg, .jpeg or .gif in any letter case; PNG
// for standard output.
std::optional<PictureFormat> OutputFormat(const QString &path);

// How a field is named in what the user wrote: an option of the command line or a column of the
// batch file.
enum class FieldNames { Options, Columns };

// Why the request cannot be drawn as it stands, before any file is opened: no output, an output
// of no known format, a file name with a control character in it, both kinds of excavator, a
// number that reads as no number, a catalogue number out of range. Empty when it can.
QString RequestProblem(const AvatarRequest &request, FieldNames names);

// The request with every relative path taken from the folder. A path of the resource form
// (":...") is a relative file name here too, never a compiled-in file.
AvatarRequest WithPathsFrom(const AvatarRequest &request, const QString &folder);
// One path as above; absolute paths, standard output and the empty path stay as they are.
QString PathFrom(const QString &path, const QString &folder);
