// The measurement behind the choice of face detector: dlib's frontal face detector (as FindFaces
// runs it, and without its enlargement) against OpenCV's cascades of opencv-data, on real photos
// that Debian packages ship, each on the copy that FindFaces searches (FaceSearchCopy: grey, 640
// pixels on its longer side, 480 on its shorter side at least), one thread. Counts the faces found
// and missed against the faces marked in the photos, and the false faces, over the photos with
// faces and over pictures without any; times each detector on each reduced copy (median of the
// runs). Usage: compare_face_detectors [runs] [picture without a face ...] Photos read where their
// packages put them (each skipped when its package is missing):
//   python3-skimage (astronaut, camera; no face: chelsea the cat, coffee, rocket,
//   hubble_deep_field, motorcycle_left, retina, coins, page), python-matplotlib-data
//   (grace_hopper), libdlib19.1's examples/faces (nine PASCAL VOC photos with their faces marked in
//   testing.xml and training.xml; no face: dogs.jpg), the program's catalogue (no face), and
//   phone-like pictures made from tests/faces/.

#include "faces/dlibheaders.h"
#include "faces/findfaces.h"
#include "pictures/decode.h"

#include "benchtable.h"
#include "support/facefixtures.h"
#include "support/heiffixtures.h"
#include "support/imagebytes.h"
#include "support/picturefixtures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace fixtures;

namespace {

struct Sample {
    QString name;
    QImage picture; // upright
    QList<QRect> faces;
};

// The boxes that dlib's example data marks for one file of its XML.
QList<QRect> MarkedFaces(const QString &xml, const QString &file) {
    QFile in(xml);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(in.readAll());
    const int start = text.indexOf(QStringLiteral("file='") + file + QLatin1Char('\''));
    if (start < 0)
        return {};
    const int end = text.indexOf(QStringLiteral("</image>"), start);
    static const QRegularExpression box(
        QStringLiteral("<box top='(\\d+)' left='(\\d+)' width='(\\d+)' height='(\\d+)'"));
    QList<QRect> faces;
    for (auto it = box.globalMatch(text.mid(start, end - start)); it.hasNext();) {
        const auto m = it.next();
        faces.append(QRect(m.captured(2).toInt(), m.captured(1).toInt(), m.captured(3).toInt(),
                           m.captured(4).toInt()));
    }
    return faces;
}

QImage Read(const QString &path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

void AddIfPresent(std::vector<Sample> &samples, const QString &name, const QString &path,
                  const QList<QRect> &faces) {
    const QImage picture = Read(path);
    if (picture.isNull()) {
        std::fprintf(stderr, "skipped (not installed): %s\n", qPrintable(path));
        return;
    }
    samples.push_back({name, picture, faces});
}

std::vector<Sample> PhotosWithFaces() {
    std::vector<Sample> samples;
    const QString skimage = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
    // Marked as the detector frames faces: square, from a little above the brows to the chin.
    AddIfPresent(samples, QStringLiteral("astronaut"), skimage + QStringLiteral("astronaut.png"),
                 {QRect(176, 73, 98, 98)});
    AddIfPresent(samples, QStringLiteral("camera"), skimage + QStringLiteral("camera.png"),
                 {QRect(205, 125, 65, 65)});
    AddIfPresent(samples, QStringLiteral("grace_hopper"),
                 QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"),
                 {QRect(170, 134, 192, 192)});
    const QString dlib = QStringLiteral("/usr/share/doc/libdlib19.1/examples/faces/");
    for (const char *xmlName : {"training.xml", "testing.xml"}) {
        const QString xml = QString::fromLatin1(xmlName);
        QFile in(dlib + xml);
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "skipped (not installed): %s\n", qPrintable(dlib + xml));
            continue;
        }
        static const QRegularExpression file(QStringLiteral("file='([^']+)'"));
        for (auto it = file.globalMatch(QString::fromLatin1(in.readAll())); it.hasNext();) {
            const QString name = it.next().captured(1);
            AddIfPresent(samples, name, dlib + name, MarkedFaces(dlib + xml, name));
        }
    }
    return samples;
}

std::vector<Sample> PicturesWithoutFaces(const QStringList &extra) {
    std::vector<Sample> samples;
    const QString skimage = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/");
    for (const char *name : {"chelsea.png", "coffee.png", "rocket.jpg", "hubble_deep_field.jpg",
                             "motorcycle_left.png", "retina.jpg", "coins.png", "page.png"})
        AddIfPresent(samples, QString::fromLatin1(name), skimage + QString::fromLatin1(name), {});
    AddIfPresent(samples, QStringLiteral("dogs"),
                 QStringLiteral("/usr/share/doc/libdlib19.1/examples/faces/dogs.jpg"), {});
    const QDir catalogue(QStringLiteral(CYF_SOURCE_DIR "/images"));
    for (const QString &name : catalogue.entryList({QStringLiteral("*.jpg")}))
        AddIfPresent(samples, name, catalogue.filePath(name), {});
    for (const QString &path : extra)
        AddIfPresent(samples, QFileInfo(path).fileName(), path, {});
    return samples;
}

// The phone-like cases of the tests, decoded as the program decodes them.
std::vector<Sample> PhoneLikePictures() {
    const QSize phone(4000, 3000);
    std::vector<Sample> samples;
    const auto add = [&](const char *name, const PictureWithFaces &made, const QByteArray &file) {
        samples.push_back({QString::fromLatin1(name), DecodePicture(file), made.faces});
    };
    const PictureWithFaces small =
        PhoneLikePicture(phone, {{Person::Astronaut, QPoint(1500, 900), 1100}});
    add("phone: small face", small, support::ImageBytes(small.picture, "jpeg"));
    const PictureWithFaces edge =
        PhoneLikePicture(phone, {{Person::GraceHopper, QPoint(-380, 1400), 1100}});
    add("phone: face at an edge", edge, support::ImageBytes(edge.picture, "jpeg"));
    add("phone: turned by EXIF (6)", small,
        WithExifOrientation(
            support::ImageBytes(small.picture.transformed(QTransform().rotate(-90)), "jpeg"), 6));
    add("phone: HEIC", small, Heif(small.picture, HeifCodec::Hevc));
    const PictureWithFaces two =
        PhoneLikePicture(phone, {{Person::Astronaut, QPoint(600, 800), 1300},
                                 {Person::GraceHopper, QPoint(2300, 1100), 900}});
    add("phone: two faces", two, support::ImageBytes(two.picture, "jpeg"));
    const PictureWithFaces none = PhoneLikePicture(phone, {});
    add("phone: no face", none, support::ImageBytes(none.picture, "jpeg"));
    return samples;
}

using Detector = std::function<QList<QRect>(const QImage &grey)>;

Detector Cascade(const QString &file, int neighbours) {
    auto cascade = std::make_shared<cv::CascadeClassifier>(file.toStdString());
    if (cascade->empty()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        std::exit(1);
    }
    return [cascade, neighbours](const QImage &grey) {
        const cv::Mat pixels(grey.height(), grey.width(), CV_8UC1,
                             const_cast<uchar *>(grey.constBits()), size_t(grey.bytesPerLine()));
        cv::Mat equalised;
        cv::equalizeHist(pixels, equalised);
        std::vector<cv::Rect> found;
        cascade->detectMultiScale(equalised, found, 1.1, neighbours, 0, cv::Size(24, 24));
        QList<QRect> faces;
        for (const cv::Rect &f : found)
            faces.append(QRect(f.x, f.y, f.width, f.height));
        return faces;
    };
}

// dlib's detector itself, enlarging the copy twice over or not, with its threshold raised by
// `adjust`.
Detector Dlib(bool enlarged, double adjust) {
    return [enlarged, adjust](const QImage &grey) {
        static const dlib::frontal_face_detector shared = dlib::get_frontal_face_detector();
        dlib::frontal_face_detector detector = shared;
        dlib::array2d<unsigned char> pixels(grey.height(), grey.width());
        for (int y = 0; y < grey.height(); ++y)
            std::copy_n(grey.constScanLine(y), grey.width(), &pixels[y][0]);
        if (enlarged)
            dlib::pyramid_up(pixels);
        const double scale = enlarged ? 0.5 : 1;
        QList<QRect> faces;
        for (const dlib::rectangle &f : detector(pixels, adjust))
            faces.append(
                QRectF(f.left() * scale, f.top() * scale, f.width() * scale, f.height() * scale)
                    .toRect());
        return faces;
    };
}

// A found face stands for a marked one when each holds the other's centre and their sizes are
// within a factor of two: the detectors draw their boxes a little differently.
bool SameFace(const QRect &found, const QRect &marked) {
    const double ratio = double(found.height()) / marked.height();
    return marked.contains(found.center()) && found.contains(marked.center()) && ratio > 0.5 &&
           ratio < 2;
}

struct Tally {
    int found = 0, missed = 0, falseFaces = 0, falseInFaceless = 0, pictures = 0;
    std::vector<double> ms;
    std::vector<double> phoneMs;
};

void Count(Tally &tally, const Sample &sample, const QList<QRect> &found, double scale) {
    std::vector<bool> used(size_t(found.size()));
    for (const QRect &marked : sample.faces) {
        bool hit = false;
        for (qsizetype i = 0; i < found.size() && !hit; ++i) {
            const QRect inPicture = QRectF(found[i].x() / scale, found[i].y() / scale,
                                           found[i].width() / scale, found[i].height() / scale)
                                        .toRect();
            if (!used[size_t(i)] && SameFace(inPicture, marked))
                used[size_t(i)] = hit = true;
        }
        hit ? ++tally.found : ++tally.missed;
    }
    for (const bool u : used) {
        if (!u) {
            ++tally.falseFaces;
            tally.falseInFaceless += sample.faces.isEmpty();
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    cv::setNumThreads(0); // one thread, as FindFaces runs
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QStringList extra;
    for (int i = 2; i < argc; ++i)
        extra.append(QString::fromLocal8Bit(argv[i]));

    const QString cascades = QStringLiteral(OPENCV_CASCADE_DIR);
    const std::vector<std::pair<std::string, Detector>> detectors = {
        {"dlib HOG, enlarged twice (FindFaces)",
         [](const QImage &grey) { return FindFaces(grey); }},
        {"dlib HOG, enlarged, threshold +0.25", Dlib(true, 0.25)},
        {"dlib HOG, enlarged, threshold +0.5", Dlib(true, 0.5)},
        {"dlib HOG, not enlarged", Dlib(false, 0)},
        {"OpenCV Haar frontalface_default",
         Cascade(cascades + QStringLiteral("/haarcascades/haarcascade_frontalface_default.xml"),
                 3)},
        {"OpenCV Haar frontalface_alt2",
         Cascade(cascades + QStringLiteral("/haarcascades/haarcascade_frontalface_alt2.xml"), 3)},
        {"OpenCV LBP frontalface_improved",
         Cascade(cascades + QStringLiteral("/lbpcascades/lbpcascade_frontalface_improved.xml"), 3)},
    };

    struct Group {
        const char *label;
        std::vector<Sample> samples;
    };
    std::vector<Group> groups;
    groups.push_back({"photos with faces", PhotosWithFaces()});
    groups.push_back({"pictures without a face", PicturesWithoutFaces(extra)});
    groups.push_back({"phone-like 4000 x 3000", PhoneLikePictures()});

    std::printf(
        "| detector | pictures | faces found | missed | false faces | ms per picture (median) |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Group &group : groups) {
        int faces = 0;
        for (const Sample &s : group.samples)
            faces += int(s.faces.size());
        for (const auto &[name, detect] : detectors) {
            Tally tally;
            for (const Sample &sample : group.samples) {
                const QImage grey = FaceSearchCopy(sample.picture);
                const double scale = double(grey.width()) / sample.picture.width();
                QList<QRect> found;
                tally.ms.push_back(MedianMs(runs, [&] { found = detect(grey); }));
                Count(tally, sample, found, scale);
                if (std::getenv("VERBOSE")) {
                    std::fprintf(stderr, "%-40s %-28s", name.c_str(), qPrintable(sample.name));
                    for (const QRect &f : found)
                        std::fprintf(stderr, " (%d,%d %dx%d)", int(f.x() / scale),
                                     int(f.y() / scale), int(f.width() / scale),
                                     int(f.height() / scale));
                    std::fprintf(stderr, "\n");
                }
            }
            std::printf("| %s: %s | %zu | %d of %d | %d | %d | %.0f |\n", group.label, name.c_str(),
                        group.samples.size(), tally.found, faces, tally.missed, tally.falseFaces,
                        Median(tally.ms));
        }
    }
    return 0;
}
