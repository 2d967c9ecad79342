// Number reading over any text: no undefined behaviour (UBSan), what it reads, written back as
// digits, reads as the same number, and a text that reads as no number reads as 0.

#include "runtime/text.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const auto *chars = reinterpret_cast<const char *>(data);
    // The same bytes as UTF-8 and as UTF-16, so that full-width forms and lone surrogates come.
    const QString texts[] = {
        QString::fromUtf8(chars, qsizetype(size)),
        QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2)),
    };
    for (const QString &text : texts) {
        const std::int32_t value = ToInteger(text);
        if (ToInteger(ToText(value)) != value || !ReadsAsNumber(ToText(value)))
            __builtin_trap();
        if (!ReadsAsNumber(text) && value != 0)
            __builtin_trap();
    }
    return 0;
}
