#pragma once

// A corpus of picture files that a hostile or broken disk hands the program: truncated, bit
// flipped, lying headers, odd encodings, sizes at both ends, a folder, a FIFO or a device where a
// file should be.
// Every case is built here in code; nothing is downloaded.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

namespace badpictures {

enum class Expect {
    Decodes, // the picture, at exactly `size`
    Nothing, // no picture at all: the box stays empty
    Either,  // damaged beyond telling: nothing, or a picture of any size, the same on every read
};

// What stands at a case's name.
enum class Node {
    File,   // a file holding the bytes
    Folder, // a folder of that name
    Fifo,   // a FIFO that no process writes to
    Link,   // a symbolic link to `target`
};

struct Case {
    QString name;
    QByteArray bytes;
    Expect expect = Expect::Nothing;
    QSize size; // for Expect::Decodes
    Node node = Node::File;
    QString target = {}; // for Node::Link
};

// Every case, in a fixed order; the random ones come from a fixed seed, so every run is the same.
QList<Case> Corpus();

// Writes each case to `folder/<namer(index from 1)>` as its node and returns false when any write
// fails.
bool WriteCorpus(const QList<Case> &corpus, const QString &folder, QString (*namer)(int index));

// The building blocks, also used on their own by the tests and the fuzzers' seed corpora.

// A PNG of a W x H gradient: 8 or 16 bits per channel RGB, plain or Adam7-interlaced, written
// byte by byte (Qt writes neither 16-bit RGB nor interlaced files); with a tRNS chunk that makes
// the top-left pixel's colour transparent when transparentCorner.
QByteArray Png(QSize size, int bitDepth, bool interlaced, bool transparentCorner = false);
// A PNG whose every row is zero (black grey-scale), deflated row by row so that a picture of
// 16000 x 16000 costs a few hundred kilobytes and no big buffer.
QByteArray FlatPng(QSize size);
// A flat-grey CMYK JPEG (four components, Adobe marker) of the size, with one-symbol Huffman
// tables: every block has no coefficient at all.
QByteArray CmykJpeg(QSize size);
// An 8-bit BMP with a 256-entry colour table, rows stored bottom first (or top first when
// topDown: a negative height), or run-length coded.
QByteArray PaletteBmp(QSize size, bool runLength, bool topDown = false);
// An 8-bit BMP with a colour table of 16 entries whose pixels mostly index past it.
QByteArray ShortTableBmp(QSize size);
// A GIF of 25 bytes whose screen and only frame claim the size, with no pixel data.
QByteArray GifBomb(QSize size);
// The bytes with `flips` single bits flipped at positions drawn from the seed.
QByteArray BitFlipped(const QByteArray &bytes, int flips, quint32 seed);

} // namespace badpictures
