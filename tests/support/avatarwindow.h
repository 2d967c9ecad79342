#pragma once

#include <QByteArray>
#include <QPoint>
#include <QTest>

class MainWindow;

namespace support {

// Whether the window shows its avatar as the last edits left it: no photo on its way, every
// picture box drawing from the decode that serves its size. Photos and larger decodes arrive
// from the worker pool through the event loop: wait for this (QTRY_VERIFY) before looking.
bool AvatarSettled(const MainWindow &window);
// How long a test waits for that before it fails: long enough for a loaded machine.
inline constexpr int SettleTimeoutMs = 60000;

// The window's avatar set straight through its document, for tests of what follows (the export,
// the clipboard, the keys) rather than of how a picture gets there: the bytes on the canvas as an
// excavator is decoded, in the photo and the preview as a photo is, the photo's top left corner
// at a place of the window. No step of the history; the views follow at once.
void PutExcavator(MainWindow &window, const QByteArray &bytes);
void PutPhoto(MainWindow &window, const QByteArray &bytes);
void PlacePhoto(MainWindow &window, QPoint inWindow);

} // namespace support

// Waits in a test function until the window's avatar has settled; fails the test if it never
// does.
#define VERIFY_AVATAR_SETTLES(window)                                                              \
    QTRY_VERIFY_WITH_TIMEOUT(::support::AvatarSettled(window), ::support::SettleTimeoutMs)
