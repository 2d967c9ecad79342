/*
 * Looks up and accesses request fields through the RequestOptions table, so callers need not know
 * which member a column or option stands for. The lookups return pointers into that table, which
 * stay valid for the whole run. The accessors then visit the field's slot, a pointer to either a
 * plain text member or an optional one, and apply it to the request they are given.
 */
#include "render/requestfields.h"

#include <QStringList>

std::optional<std::pair<const RequestOption *, const RequestField *>>
FieldForColumn(const QString &column) {
    for (const RequestOption &option : RequestOptions) {
        if (column == QLatin1String(option.first.column))
            return std::pair{&option, &option.first};
        if (option.second && column == QLatin1String(option.second->column))
            return std::pair{&option, &*option.second};
    }
    return std::nullopt;
}

const RequestOption *OptionNamed(const QString &name) {
    for (const RequestOption &option : RequestOptions) {
        // The output has a null name; without this test an empty name would match it.
        if (option.name && name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

QString FieldValue(const AvatarRequest &request, const RequestField &field) {
    return std::visit(
        [&](auto member) -> QString {
            // An unset slogan and an empty one both come back as empty text here; FieldGiven tells
            // them apart.
            if constexpr (std::is_same_v<decltype(member), QString AvatarRequest::*>)
                return request.*member;
            else
                return (request.*member).value_or(QString());
        },
        field.slot);
}

bool FieldGiven(const AvatarRequest &request, const RequestField &field) {
    return std::visit(
        [&](auto member) -> bool {
            // An empty plain text counts as not given, while an optional counts as given once set,
            // even to an empty text.
            if constexpr (std::is_same_v<decltype(member), QString AvatarRequest::*>)
                return !(request.*member).isEmpty();
            else
                return (request.*member).has_value();
        },
        field.slot);
}

void SetField(AvatarRequest &request, const RequestField &field, const QString &value) {
    // One assignment serves both kinds: assigning to the optional also marks it as set, whatever
    // the value.
    std::visit([&](auto member) { request.*member = value; }, field.slot);
}

std::optional<std::pair<QString, QString>> SplitPair(const QString &value) {
    qsizetype comma = value.indexOf(u',');
    const qsizetype wide = value.indexOf(QChar(0xFF0C));
    // The earlier of the two commas wins. For "80，90" comma is -1 and wide is 2, giving "80" and
    // "90"; "1,2,3" splits into "1" and "2,3".
    if (comma < 0 || (wide >= 0 && wide < comma))
        comma = wide;
    if (comma < 0)
        return std::nullopt;
    const QString first = value.left(comma), second = value.mid(comma + 1);
    if (first.isEmpty() || second.isEmpty())
        return std::nullopt;
    return std::pair{first, second};
}

QString ColumnNames() {
    QStringList names;
    for (const RequestOption &option : RequestOptions) {
        names << QLatin1String(option.first.column);
        if (option.second)
            names << QLatin1String(option.second->column);
    }
    return names.join(u' ');
}
