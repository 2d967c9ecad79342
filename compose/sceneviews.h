#pragma once

class MainWindow;

// The canvas, the photo, the preview, the slogan and the size boxes become views of the window's
// document: each shows its part of the scene as it is now and follows every change of it, from
// a handler, a step undone or redone, or a photo that arrived. The picture boxes share the
// document's decodes.
void ShowDocument(MainWindow &window);
