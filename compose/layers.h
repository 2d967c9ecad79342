#pragma once

class MainWindow;

// The handlers that change the photo, its preview and the slogan.
void ChangeDriver(MainWindow &window);
void SetDriverWidth(MainWindow &window);
void SetDriverHeight(MainWindow &window);
void SetSlogan(MainWindow &window);
void ResetDriverPosition(MainWindow &window);
void ResetSloganPosition(MainWindow &window);
// A left press on the photo: while 选择框EX1 is checked the photo follows the pointer until the
// button is released. The press position is not used.
void BeginDriverDrag(MainWindow &window, int x, int y);
