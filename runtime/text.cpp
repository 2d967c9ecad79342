#include "runtime/text.h"

#include <QList>

namespace {

// Full-width forms fold to ASCII; everything else that is folded ends the number just as its
// ASCII form would, so only blanks, signs and digits need their exact counterparts.
char32_t foldFullWidth(char32_t c) {
    if (c == U'\u3000')
        return U' ';
    if (c >= U'\uFF01' && c <= U'\uFF5E')
        return c - 0xFEE0;
    return c;
}

bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r';
}

} // namespace

QString ToText(std::int32_t value) {
    return QString::number(value);
}

namespace {
struct ReadNumber {
    std::int32_t value = 0;
    bool digits = false; // whether any digit was read
};

ReadNumber readNumber(const QString &text) {
    const QList<uint> chars = text.toUcs4();
    qsizetype i = 0;
    const qsizetype n = chars.size();
    auto at = [&](qsizetype k) { return k < n ? foldFullWidth(chars[k]) : U'\0'; };

    while (i < n && isBlank(at(i)))
        ++i;
    bool negative = false;
    if (at(i) == U'+' || at(i) == U'-') {
        negative = at(i) == U'-';
        ++i;
    }
    const qsizetype firstDigit = i;
    std::uint32_t value = 0; // unsigned: overflow wraps without undefined behaviour
    while (i < n && at(i) >= U'0' && at(i) <= U'9') {
        value = value * 10u + static_cast<std::uint32_t>(at(i) - U'0');
        ++i;
    }
    if (negative)
        value = 0u - value;
    return {static_cast<std::int32_t>(value), i > firstDigit};
}
} // namespace

std::int32_t ToInteger(const QString &text) {
    return readNumber(text).value;
}

bool ReadsAsNumber(const QString &text) {
    return readNumber(text).digits;
}
