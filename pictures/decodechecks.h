#pragma once

#include <QByteArray>

// Checks made on the raw bytes before a reader is let loose on them.

// The number of scans (SOS markers) of the JPEG's first picture, walking the marker segments by
// their lengths so that bytes inside metadata are not taken for markers. Stops counting once
// more than `stopAfter` scans are seen.
int CountJpegScans(const QByteArray &bytes, int stopAfter);

// True when the same walk reaches the JPEG's end-of-picture marker: a cut file never does, and
// the reader would fill its missing rows with grey.
bool JpegReachesEnd(const QByteArray &bytes);

// True when a BMP's pixel rows lie wholly inside the bytes: Qt's reader leaves rows that the
// file does not supply as uninitialised memory. Run-length coded files, whose length says nothing
// about their rows, pass (the caller hands the reader a cleared picture); a header that cannot be
// read fails.
bool BmpPixelsInside(const QByteArray &bytes);
