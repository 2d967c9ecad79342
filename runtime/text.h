#pragma once

#include <QString>
#include <cstdint>

// An integer as plain decimal digits, with a minus sign for a negative number.
QString ToText(std::int32_t value);

// Reads a text as a 32-bit integer: full-width digits, signs and the ideographic space count as
// their ASCII forms, leading white space is skipped, an optional sign, then digits up to the first
// other character. No digits give 0; values outside 32 bits wrap modulo 2^32.
std::int32_t ToInteger(const QString &text);

// Whether ToInteger finds a digit in the text, after the blanks and the sign: false for "", "abc"
// and " -", true for "12ab" and "１２".
bool ReadsAsNumber(const QString &text);
