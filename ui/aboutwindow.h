#pragma once

// Opens the single about window, or brings the open one to the front.
void OpenAboutWindow();
