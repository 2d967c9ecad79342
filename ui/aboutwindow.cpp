#include "ui/aboutwindow.h"

void OpenAboutWindow() {}
