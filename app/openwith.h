#pragma once

#include <QString>

class MainWindow;

// The photo the program was started with (chanyingfang PHOTO, as a file manager's "Open with"
// starts it) becomes the driver photo as 换人 shows a chosen file. A file that cannot be read or
// is not a picture changes nothing: the default driver stays, and one line on standard error
// says why. The path must be absolute.
void OpenPhotoArgument(MainWindow &window, const QString &path);
