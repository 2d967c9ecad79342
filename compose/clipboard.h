#pragma once

class MainWindow;

// Copies the avatar to the clipboard: the capture the PNG export writes, pixel for pixel, as an
// image with the PNG file's bytes under image/png beside it. False, and the clipboard as it was,
// when the capture fails.
bool CopyAvatar(MainWindow &window);

// The photo the clipboard offers (a picture, a picture file's URL or path: FindOfferedPhoto)
// becomes the driver photo as 换人 would set that file. True when one was offered; nothing
// changes otherwise.
bool PasteDriverPhoto(MainWindow &window);

// Ctrl+V in an edit box: text on the clipboard is the box's to paste (false); with no text (URLs
// alone are no text), a photo on the clipboard is pasted as above (true when one was).
bool PasteDriverPhotoInsteadOfText(MainWindow &window);
