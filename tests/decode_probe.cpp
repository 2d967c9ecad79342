// Decodes each file named on the command line, whole and as a 99 x 99 icon, and writes what the
// decoder made of them to the output file: for each decode the format, width, height and every
// pixel row (without the padding), in order. Run under different MALLOC_PERTURB_ values, two
// outputs differ exactly when a decode shows memory that no file supplied.
//   decode_probe OUTPUT FILE...

#include "pictures/decode.h"
#include "runtime/files.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QLoggingCategory>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv); // the readers are plugins, found through the library paths
    QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    QDataStream stream(&out);
    for (const QString &path : args.mid(2)) {
        // As the program reads them: a FIFO or a folder reads as nothing, at once.
        const QByteArray bytes = ReadFileBytes(path);
        for (const QSize size : {QSize(), QSize(99, 99)}) {
            const QImage image = DecodePicture(bytes, size);
            stream << qint32(image.format()) << qint32(image.width()) << qint32(image.height());
            const qsizetype rowBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
            for (int y = 0; y < image.height(); ++y)
                stream.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    int(rowBytes));
        }
    }
    return out.error() == QFile::NoError ? 0 : 1;
}
