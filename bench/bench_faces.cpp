// Finding faces, on one core: FindFaces on a decoded 12-megapixel phone photo (the reduction to
// the search copy, then the detector) against the detector alone on that reduced copy, for a JPEG
// and a HEIC decoded as the program decodes them; and the first search of a process, which
// reads the detector in, against a later one.
// Usage: bench_faces [runs]   (default 11; each time is the median of the runs)

#include "faces/findfaces.h"
#include "pictures/decode.h"

#include "benchtable.h"
#include "onecore.h"
#include "support/facefixtures.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace fixtures;

namespace {

constexpr double GoalRatio = 1.3;
constexpr double GoalMs = 300;

bool MeasureFormat(const char *format, const QByteArray &file, int runs) {
    const QImage picture = DecodePicture(file);
    if (picture.isNull()) {
        std::fprintf(stderr, "the %s did not decode\n", format);
        return false;
    }
    const QImage copy = FaceSearchCopy(picture);
    int found = 0;
    const double alone = MedianMs(runs, [&] { found = int(FindFaces(copy).size()); });
    const double whole = MedianMs(runs, [&] { FindFaces(picture); });
    std::fprintf(stderr, "%s: %d x %d, searched at %d x %d, %d face(s)\n", format, picture.width(),
                 picture.height(), copy.width(), copy.height(), found);
    PrintRow(std::string("find faces in a decoded 12 MP ") + format +
                 " (reduce, then detect; one core)",
             FormatNumber("%.1f ms", whole),
             FormatNumber("%.1f ms (detector alone on the reduced copy)", alone),
             FormatNumber("%.2f x", whole / alone),
             FormatNumber("<= %.1f x", GoalRatio) + FormatNumber(", < %.0f ms", GoalMs),
             whole <= GoalRatio * alone && whole < GoalMs);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    if (!PinToOneCore())
        std::fprintf(stderr, "could not keep to one core: the figures may use several\n");
    const PictureWithFaces phone =
        PhoneLikePicture(QSize(4000, 3000), {{Person::Astronaut, QPoint(1500, 900), 1100}});
    if (phone.picture.isNull() || phone.faces.isEmpty()) {
        std::fprintf(stderr, "the face fixtures are missing\n");
        return 1;
    }
    const QImage copy = FaceSearchCopy(phone.picture);
    QElapsedTimer timer;
    timer.start();
    FindFaces(copy);
    const double first = double(timer.nsecsElapsed()) / 1e6;
    const double later = MedianMs(runs, [&] { FindFaces(copy); });
    PrintRow("first search of a process (reads the detector in)", FormatNumber("%.1f ms", first),
             FormatNumber("%.1f ms (a later search)", later), FormatNumber("%.2f x", first / later),
             "<= 1.3 x", first <= 1.3 * later);

    const QByteArray jpeg = support::ImageBytes(phone.picture, "jpeg");
    const QByteArray heic = Heif(phone.picture, HeifCodec::Hevc);
    bool ok = MeasureFormat("JPEG", jpeg, runs);
    if (heic.isEmpty())
        std::fprintf(stderr, "this libheif cannot encode HEIC: no HEIC figure\n");
    else
        ok = MeasureFormat("HEIC", heic, runs) && ok;
    return ok ? 0 : 1;
}
