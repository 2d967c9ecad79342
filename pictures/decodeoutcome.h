#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <utility>

// Why a byte set gives no picture, told apart for whoever tells the user.
enum class PictureProblem {
    None,        // it decodes
    Empty,       // no bytes at all
    NotAPicture, // no format the decoder reads, or a header of one that it cannot read
    Unsupported, // a format the decoder reads, in a form it does not (form says which)
    Damaged,     // cut short, claiming more than its bytes hold, or data that does not decode
    TooBig,      // a whole picture, larger than the decoder's limit (size says how large)
    OutOfMemory, // the memory at hand ran out while it was decoded
};

struct DecodeOutcome {
    DecodeOutcome() = default;
    DecodeOutcome(PictureProblem problem, QSize size = QSize(), QString form = QString())
        : problem(problem), size(size), form(std::move(form)) {}

    PictureProblem problem = PictureProblem::None;
    // TooBig: the picture's size as its file gives it (before any turn its orientation asks for).
    QSize size;
    // Unsupported: what the file is, as a phrase ("a 12-bit JPEG").
    QString form;
};

// The outcome in a few words for a message after a file's name, in English: "too big to show
// (20000 x 20000)", "not a picture this program reads", "a 12-bit JPEG, which this program
// cannot show". Empty for None.
QString DescribePictureProblem(const DecodeOutcome &outcome);

// A decode's picture and why there is none when it is null.
struct DecodedPicture {
    QImage image;
    DecodeOutcome outcome;
};
