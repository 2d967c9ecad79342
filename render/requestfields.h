#pragma once

#include "render/avatarrequest.h"

#include <QString>

#include <optional>
#include <variant>

// Every field of an avatar request described once: the option that gives it on the command line
// (an option of two numbers, "W,H", gives two fields), the batch file's column, what kind of
// value it holds, and the help text. The option parser, the batch reader, the checks and --help
// all read this table.
enum class FieldKind {
    Output,    // the file to write
    Catalogue, // a catalogue number
    Path,      // a file to read
    Number,    // read as the window's boxes read what is typed
    Text,      // taken as it stands, blanks kept, empty allowed
    Framing,   // "whole", "face" or X,Y,W,H
};

// Where a field's value lives in the request: a text whose empty value means the default, or the
// slogan, which tells an empty value from none.
using FieldSlot = std::variant<QString AvatarRequest::*, std::optional<QString> AvatarRequest::*>;

struct RequestField {
    FieldSlot slot;
    const char *column;
    const char *part; // which of an option's two values: "width", "x" …; null for one value
};

struct RequestOption {
    const char *name;      // "--photo-size"; null for the output, given by --render itself
    const char *valueName; // "W,H"
    FieldKind kind;
    RequestField first;
    std::optional<RequestField> second; // for an option of two values
    const char *help;                   // what it means, as a sentence without its example
    const char *example;                // a value, for "e.g. --photo-size 80,90"
};

// The output first, then the options in the order --help lists them.
inline constexpr RequestOption RequestOptions[] = {
    {nullptr,
     "OUT",
     FieldKind::Output,
     {&AvatarRequest::out, "out", nullptr},
     {},
     nullptr,
     nullptr},
    {"--excavator",
     "N",
     FieldKind::Catalogue,
     {&AvatarRequest::excavator, "excavator", nullptr},
     {},
     "catalogue picture N of images/ beside the program, numbered as the list is",
     "3"},
    {"--excavator-file",
     "FILE",
     FieldKind::Path,
     {&AvatarRequest::excavatorFile, "excavator_file", nullptr},
     {},
     "any picture on the canvas",
     "dig.png"},
    {"--photo",
     "FILE",
     FieldKind::Path,
     {&AvatarRequest::photo, "photo", nullptr},
     {},
     "the driver photo",
     "me.jpg"},
    {"--photo-size",
     "W,H",
     FieldKind::Number,
     {&AvatarRequest::width, "width", "width"},
     RequestField{&AvatarRequest::height, "height", "height"},
     "the photo's width and height, read as the boxes 驾驶员宽 and 驾驶员高 read them",
     "80,90"},
    {"--photo-at",
     "X,Y",
     FieldKind::Number,
     {&AvatarRequest::x, "x", "x"},
     RequestField{&AvatarRequest::y, "y", "y"},
     "the photo's top left corner in canvas pixels, as a drag leaves it",
     "110,70"},
    {"--slogan",
     "TEXT",
     FieldKind::Text,
     {&AvatarRequest::slogan, "slogan", nullptr},
     {},
     "the slogan, leading blanks kept",
     "'  加油'"},
    {"--slogan-at",
     "X,Y",
     FieldKind::Number,
     {&AvatarRequest::sloganX, "slogan_x", "x"},
     RequestField{&AvatarRequest::sloganY, "slogan_y", "y"},
     "the slogan's top left corner in canvas pixels",
     "99,160"},
    {"--photo-frame",
     "X,Y,W,H|face|whole",
     FieldKind::Framing,
     {&AvatarRequest::frame, "frame", nullptr},
     {},
     "the part of the photo its box shows: X,Y,W,H in the photo's own pixels, the face found in "
     "it with head and shoulders, or the whole photo stretched to the box (the default)",
     "face"},
};

// The field for a batch column, or none.
std::optional<std::pair<const RequestOption *, const RequestField *>>
FieldForColumn(const QString &column);
// The option of that name (as "--photo-size"), or none; never the output.
const RequestOption *OptionNamed(const QString &name);

// A field's value in the request; an empty text for the default.
QString FieldValue(const AvatarRequest &request, const RequestField &field);
bool FieldGiven(const AvatarRequest &request, const RequestField &field);
void SetField(AvatarRequest &request, const RequestField &field, const QString &value);

// "W,H" or "X,Y" split at its comma (a full-width one as an input method types it); both halves
// present.
std::optional<std::pair<QString, QString>> SplitPair(const QString &value);

// The batch columns, in the table's order, separated by blanks: "out excavator …".
QString ColumnNames();
