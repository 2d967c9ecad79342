/*
 * Picks a fixed phrase by the kind of problem and fills in the outcome's form or size for the two
 * kinds that carry one.
 */
#include "pictures/decodeoutcome.h"

QString DescribePictureProblem(const DecodeOutcome &outcome) {
    switch (outcome.problem) {
    case PictureProblem::None:
        break;
    case PictureProblem::Empty:
        return QStringLiteral("empty");
    case PictureProblem::NotAPicture:
        return QStringLiteral("not a picture this program reads");
    case PictureProblem::Unsupported:
        return QStringLiteral("%1, which this program cannot show").arg(outcome.form);
    case PictureProblem::Damaged:
        return QStringLiteral("a damaged or incomplete picture");
    case PictureProblem::TooBig:
        return QStringLiteral("too big to show (%1 x %2)")
            .arg(outcome.size.width())
            .arg(outcome.size.height());
    case PictureProblem::OutOfMemory:
        return QStringLiteral("too big for the memory at hand");
    }
    // None breaks out to here; with no default label, a compiler that checks enum switches can
    // report an enumerator without a case.
    return {};
}
