#pragma once

class MainWindow;

// Pictures dragged onto the main window become the driver photo, as 换人 would set that file:
// while a drag hovers, the window takes it only when it offers a photo (FindOfferedPhoto), and
// shows the pointer of a refused drop otherwise. Over an edit box a photo is taken the same way;
// any other drag that holds text is left to the box, which takes text drops as before. A drop is
// always a copy: the file manager never removes the file it dragged.
void AcceptPhotoDrops(MainWindow &window);
