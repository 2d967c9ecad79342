/*
 * Checks stored pictures against fresh drawings and reports the result as text. One pass gathers
 * an outcome for each item, and a second turns the failures into lines while tracking the
 * comparable outcome that differs most. That outcome is reported even when the check passes, which
 * shows how close the pictures are to the limits.
 */
#include "check.h"

#include "compare.h"

#include <QFile>
#include <tuple>

namespace artwork {
namespace {

struct Outcome {
    QString path;
    bool missing = false;
    PictureDifference difference;
};

// The order of the tests matters: a missing file or a problem leaves no measurements worth
// printing.
QString describe(const Outcome &outcome) {
    const PictureDifference &d = outcome.difference;
    if (outcome.missing)
        return outcome.path + QStringLiteral(": missing");
    if (!d.problem.isEmpty())
        return outcome.path + QStringLiteral(": ") + d.problem;
    return QStringLiteral("%1: %2 pixels differ, %3 by more than %4 levels, the largest by %5; "
                          "%6 blocks of 8 x 8 differ on average by more than %7 levels, the "
                          "largest by %8")
        .arg(outcome.path)
        .arg(d.pixels)
        .arg(d.pixelsBeyond)
        .arg(d.tolerance.pixel)
        .arg(d.maxLevel)
        .arg(d.blocksBeyond)
        .arg(d.tolerance.blockMean)
        .arg(d.maxBlockMean, 0, 'f', 1);
}

// Orders comparable outcomes by how far they lie from the drawing.
bool smaller(const Outcome &a, const Outcome &b) {
    // Tuples compare from the left, so the count beyond tolerance decides first: 3 beyond outranks
    // 2 whatever their largest levels.
    const auto key = [](const PictureDifference &d) {
        return std::make_tuple(d.pixelsBeyond + d.blocksBeyond, d.maxLevel, d.pixels);
    };
    return key(a.difference) < key(b.difference);
}

} // namespace

CheckReport checkArtwork(const QDir &root, const QList<Artwork> &items) {
    QList<Outcome> outcomes;
    for (const Artwork &item : items) {
        Outcome outcome;
        outcome.path = item.path;
        QFile file(root.filePath(item.path));
        // A file that exists but cannot be opened also counts as missing.
        if (!file.open(QIODevice::ReadOnly))
            outcome.missing = true;
        else
            outcome.difference = comparePictures(file.readAll(), item.render());
        outcomes.append(outcome);
    }
    CheckReport report;
    // Points into outcomes, so that list must not change from here on.
    const Outcome *worst = nullptr;
    for (const Outcome &outcome : outcomes) {
        if (outcome.missing || !outcome.difference.withinTolerance()) {
            report.passed = false;
            report.lines.append(QStringLiteral("differs: ") + describe(outcome));
        }
        // Outcomes without measurements cannot be ranked. On a tie the earlier item stays, as
        // smaller is strict.
        if (!outcome.missing && outcome.difference.problem.isEmpty() &&
            (!worst || smaller(*worst, outcome)))
            worst = &outcome;
    }
    // Stays null when nothing could be compared, as with an empty item list.
    if (worst)
        report.lines.append(QStringLiteral("largest difference: ") + describe(*worst));
    return report;
}

} // namespace artwork
