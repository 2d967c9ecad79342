/*
 * Turns the bytes of a batch file into requests in two stages. The header line is resolved first
 * into a list of field pointers, and a fault in the text or the header ends the reading with a
 * problem for the whole table. Then the cells of each later line are stored through the pointer at
 * the same position, and a fault there stays with that line while the others go on.
 */
#include "render/batchtable.h"

#include "render/requestfields.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {
// A header that names the columns with commas between them, as a CSV file does: the columns of
// this file are separated by tabs.
bool looksLikeCommas(const QString &header) {
    return !header.contains(u'\t') && header.contains(u',');
}
} // namespace

BatchTable ReadBatchTable(const QByteArray &bytes) {
    // The byte-order mark names the encoding and is dropped; without one the text is UTF-8.
    QStringDecoder decoder(QStringDecoder::encodingForData(bytes).value_or(QStringConverter::Utf8));
    const QString text = decoder(bytes);
    // Asked only after the conversion into text, which is what sets the error state.
    if (decoder.hasError())
        return {QStringLiteral("the file is not UTF-8 text (nor UTF-16 with a byte-order mark)"),
                {}};
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (lines.isEmpty() || lines[0].trimmed().isEmpty())
        return {QStringLiteral("no header: the first line names the columns"), {}};

    // Checked before the columns are looked up: "out,photo" would otherwise be reported as one
    // unknown column.
    if (looksLikeCommas(lines[0]))
        return {QStringLiteral("the columns are separated by tabs, not commas"), {}};
    QVector<const RequestField *> header;
    for (const QString &cell : lines[0].split(u'\t')) {
        const QString name = cell.trimmed();
        const auto column = FieldForColumn(name);
        if (!column)
            return {QStringLiteral("unknown column \"%1\"").arg(name), {}};
        // Each pointer leads into the one RequestOptions table, so equal addresses mean the same
        // column.
        if (header.contains(column->second))
            return {QStringLiteral("column \"%1\" named twice").arg(name), {}};
        header << column->second;
    }
    // Relies on the output being the first entry of RequestOptions.
    if (!header.contains(&RequestOptions[0].first))
        return {QStringLiteral("no out column: each line needs a file to write"), {}};

    BatchTable table;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        BatchLine line;
        line.number = int(i + 1);
        QStringList cells = lines[i].split(u'\t');
        // Under three columns, three cells and two trailing tabs split into five and are cut back
        // to three; a filled fifth cell stops the cutting and the line is refused.
        while (cells.size() > header.size() && cells.constLast().isEmpty())
            cells.removeLast();
        if (cells.size() > header.size()) {
            line.problem = QStringLiteral("%1 cells, but the header names %2 column%3")
                               .arg(cells.size())
                               .arg(header.size())
                               .arg(header.size() == 1 ? "" : "s");
        } else {
            // An empty cell means the default.
            for (qsizetype c = 0; c < cells.size(); ++c) {
                // An empty slogan cell therefore leaves the slogan unset instead of setting it to
                // an empty text. Columns past a short line's end are left alone likewise.
                if (!cells[c].isEmpty())
                    SetField(line.request, *header[c], cells[c]);
            }
            line.problem = RequestProblem(line.request, FieldNames::Columns);
        }
        table.lines << line;
    }
    return table;
}
