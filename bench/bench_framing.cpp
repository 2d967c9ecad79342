// Framing by the face in the real window, on one core: "框住脸部" on a 12-megapixel JPEG and HEIC
// photo, from the action until the framed photo is painted, against the detector alone on the
// reduced copy it searches; and a wheel step over the photo with a framed 12-megapixel photo
// against one with the whole default photo, each until the photo is painted again.
// Usage: bench_framing [runs]   (default 7; medians)

#include "compose/layers.h"
#include "compose/photoface.h"
#include "compose/placing.h"
#include "faces/faceinphoto.h"
#include "faces/findfaces.h"
#include "pack/pictureex.h"

#include "benchtable.h"
#include "benchwindow.h"
#include "onecore.h"
#include "support/facefixtures.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace fixtures;

namespace {
constexpr double FrameGoalRatio = 1.3;
constexpr double FrameGoalMs = 300;
constexpr double WheelGoalRatio = 2;

void waitUntil(const std::function<bool()> &done) {
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A fresh window showing the photo, so that no decode of an earlier run is kept.
MainWindow *windowWith(const QByteArray &photo) {
    MainWindow *window = BuildMainWindow();
    window->show();
    if (!photo.isNull()) {
        ShowDriverPhoto(*window, photo);
        WaitForAvatar(*window);
    }
    return window;
}

// Until the framed photo is painted (from the decode at hand), and until it is painted from the
// decode that serves the framing.
struct FramedTimes {
    double shown = 0, sharp = 0;
};

FramedTimes frameTheFace(const QByteArray &photo) {
    MainWindow *window = windowWith(photo);
    FramedTimes times;
    QElapsedTimer timer;
    timer.start();
    FrameTheFace(*window);
    waitUntil([&] { return !window->document.isFindingFace(); });
    window->driverPhoto->repaint();
    times.shown = double(timer.nsecsElapsed()) / 1e6;
    WaitForAvatar(*window);
    window->driverPhoto->repaint();
    times.sharp = double(timer.nsecsElapsed()) / 1e6;
    if (window->document.scene().photo.framing.isNull())
        std::fprintf(stderr, "no face was framed\n");
    delete window;
    return times;
}

// A wheel step over the photo, a notch larger each time (a size not shown before), until the
// photo is painted again.
double wheelStep(MainWindow &window) {
    QElapsedTimer timer;
    timer.start();
    ScaleDriverByWheel(window, 20, 20, 120);
    WaitForAvatar(window);
    window.driverPhoto->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}
} // namespace

int main(int argc, char **argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (!PinToOneCore())
        std::fprintf(stderr, "could not keep to one core\n");
    QTemporaryDir catalogue;
    MainWindow *first = OpenBenchWindow(catalogue.path());
    if (!first)
        return 1;
    delete first;

    const PictureWithFaces phone =
        PhoneLikePicture(QSize(4000, 3000), {{Person::Astronaut, QPoint(1500, 900), 1100}});
    const struct {
        const char *name;
        QByteArray bytes;
    } photos[] = {{"JPEG", support::ImageBytes(phone.picture, "jpeg")},
                  {"HEIC", Heif(phone.picture, HeifCodec::Hevc)}};
    for (const auto &photo : photos) {
        if (photo.bytes.isEmpty())
            continue;
        const QImage searched = FaceSearchCopy(
            FaceSearchPicture(ScalablePicture::decodeFor(photo.bytes, {66, 65}), nullptr));
        const double alone = MedianMs(runs, [&] { FindFaces(searched); });
        std::vector<double> shown, sharp;
        for (int r = 0; r < runs; ++r) {
            const FramedTimes times = frameTheFace(photo.bytes);
            shown.push_back(times.shown);
            sharp.push_back(times.sharp);
        }
        const double ours = Median(shown);
        std::fprintf(stderr,
                     "%s: framed and painted after %.1f ms, from its sharp decode after %.1f ms\n",
                     photo.name, ours, Median(sharp));
        PrintRow(
            std::string("框住脸部 on a 12 MP ") + photo.name + ", action to painted (one core)",
            FormatNumber("%.1f ms", ours),
            FormatNumber("%.1f ms (detector alone on the reduced copy)", alone),
            FormatNumber("%.2f x", ours / alone),
            FormatNumber("<= %.1f x", FrameGoalRatio) + FormatNumber(", < %.0f ms", FrameGoalMs),
            ours <= FrameGoalRatio * alone && ours < FrameGoalMs);
    }

    MainWindow *plain = windowWith({});
    MainWindow *framed = windowWith(photos[0].bytes);
    FrameTheFace(*framed);
    waitUntil([&] { return !framed->document.isFindingFace(); });
    WaitForAvatar(*framed);
    const double whole = MedianMs(runs * 3, [&] { wheelStep(*plain); });
    const double withFraming = MedianMs(runs * 3, [&] { wheelStep(*framed); });
    PrintRow("wheel step over a framed 12 MP photo, to painted (one core)",
             FormatNumber("%.2f ms", withFraming),
             FormatNumber("%.2f ms (the whole default photo)", whole),
             FormatNumber("%.2f x", withFraming / whole), FormatNumber("<= %.0f x", WheelGoalRatio),
             withFraming <= WheelGoalRatio * whole);
    delete plain;
    delete framed;
    ReleasePictureStore();
    return 0;
}
