/*
 * Turns the bytes of a tab-separated batch file into one AvatarRequest per avatar line. The header
 * is resolved first into a list of columns, and cell c of each later line is then stored through
 * entry c of that list. A fault in the encoding or the header ends the read with a problem and no
 * lines. A fault in an avatar line is kept in that line alone, and reading goes on.
 */
#include "app/batchtable.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {
using Column = QString AvatarRequest::*;

struct NamedColumn {
    const char *name;
    Column cell;       // null for the slogan, which tells an empty cell from none
    bool path = false; // names a file
};

const NamedColumn columns[] = {
    {"out", &AvatarRequest::out, true},
    {"excavator", &AvatarRequest::excavator},
    {"excavator_file", &AvatarRequest::excavatorFile, true},
    {"photo", &AvatarRequest::photo, true},
    {"width", &AvatarRequest::width},
    {"height", &AvatarRequest::height},
    {"x", &AvatarRequest::x},
    {"y", &AvatarRequest::y},
    {"slogan", nullptr},
    {"slogan_x", &AvatarRequest::sloganX},
    {"slogan_y", &AvatarRequest::sloganY},
};

// The match is exact and case-sensitive, so "Out" is unknown.
std::optional<NamedColumn> columnNamed(const QString &name) {
    for (const NamedColumn &column : columns) {
        if (name == QLatin1String(column.name))
            return column;
    }
    return std::nullopt;
}

// A control character in a file name: a NUL would end the name where the system reads it (an
// out cell "n\0ul2.png" wrote a file "n"), the others are no one's file names.
QString pathProblem(const NamedColumn &column, const QString &cell) {
    if (!column.path)
        return {};
    // Tabs and newlines were used up by the splitting; a carriage return inside a line still gets
    // here.
    for (const QChar c : cell) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("%1: the file name holds a control character (U+%2)")
                .arg(QLatin1String(column.name))
                .arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return {};
}

void fill(AvatarRequest &request, const NamedColumn &column, const QString &cell) {
    // An empty cell leaves the field as the request was built, so an empty slogan cell leaves the
    // slogan unset.
    if (cell.isEmpty())
        return;
    if (column.cell)
        request.*column.cell = cell;
    else
        request.slogan = cell;
}
} // namespace

BatchTable ReadBatchTable(const QByteArray &bytes) {
    // The byte-order mark names the encoding and is dropped; without one the text is UTF-8.
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder(bytes);
    // Only meaningful after the decoding above has run.
    if (decoder.hasError())
        return {QStringLiteral("the file is not UTF-8 text (nor UTF-16 with a byte-order mark)"),
                {}};
    QStringList lines = text.split(u'\n');
    // Without this, the last cell of each line in a file with CRLF endings would end in a carriage
    // return.
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (lines.isEmpty() || lines[0].trimmed().isEmpty())
        return {QStringLiteral("no header: the first line names the columns"), {}};

    QVector<NamedColumn> header;
    for (const QString &cell : lines[0].split(u'\t')) {
        const QString name = cell.trimmed();
        const std::optional<NamedColumn> column = columnNamed(name);
        // A tab at the end of the header gives an empty name, which is refused here too.
        if (!column)
            return {QStringLiteral("unknown column \"%1\"").arg(name), {}};
        for (const NamedColumn &earlier : header) {
            // Comparing the pointers is enough: both names were copied from the same table entry.
            if (earlier.name == column->name)
                return {QStringLiteral("column \"%1\" named twice").arg(name), {}};
        }
        header << *column;
    }
    if (std::none_of(header.begin(), header.end(),
                     [](const NamedColumn &c) { return c.cell == &AvatarRequest::out; }))
        return {QStringLiteral("no out column: each line needs a file to write"), {}};

    BatchTable table;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        BatchLine line;
        // Skipped empty lines still count: lines[3] is number 4 even when lines[2] was empty.
        line.number = int(i + 1);
        QStringList cells = lines[i].split(u'\t');
        // Surplus empty cells are dropped, down to the header's count. With three columns, "a, b,
        // c, empty, empty" becomes three cells, while "a, b, c, empty, d" stays at five and is
        // refused.
        while (cells.size() > header.size() && cells.constLast().isEmpty())
            cells.removeLast();
        if (cells.size() > header.size()) {
            line.problem = QStringLiteral("%1 cells, but the header names %2 column%3")
                               .arg(cells.size())
                               .arg(header.size())
                               .arg(header.size() == 1 ? "" : "s");
        } else {
            // A line may have fewer cells than the header; the columns left over keep their
            // defaults.
            for (qsizetype c = 0; c < cells.size(); ++c) {
                fill(line.request, header[c], cells[c]);
                if (line.problem.isEmpty())
                    line.problem = pathProblem(header[c], cells[c]);
            }
            // The request is checked as a whole only once every cell is in, and the first path
            // problem found takes precedence.
            if (line.problem.isEmpty())
                line.problem = RequestProblem(line.request, FieldNames::Columns);
        }
        table.lines << line;
    }
    return table;
}
