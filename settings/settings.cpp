/*
 * Reads and writes the game's settings through an IniFile, turning each stored text into an int or
 * bool member of SettingsValues. Two tables pair a section and key with a pointer to the member it
 * fills, so read and write walk the same entries in the same order. Reading parses each value with
 * parseInteger and keeps the member's default when that fails. Writing stores integers in decimal
 * and booleans as "1" or "0", then saves once.
 */
#include "settings.h"

#include "ini_file.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace tumblekast {

namespace {

// One row of the tables: the member pointer lets a single loop read or write any int member of
// SettingsValues.
struct IntegerKey {
    const char16_t* section;
    const char16_t* key;
    int SettingsValues::*field;
};

struct BooleanKey {
    const char16_t* section;
    const char16_t* key;
    bool SettingsValues::*field;
};

// In the order in which they are read and written.
constexpr std::array<IntegerKey, 3> IntegerKeys { {
    { u"Form", u"Left", &SettingsValues::left },
    { u"Form", u"Top", &SettingsValues::top },
    { u"Form", u"Height", &SettingsValues::height },
} };

// Stored as integers, so any non-zero number read back, -1 included, is true.
constexpr std::array<BooleanKey, 4> BooleanKeys { {
    { u"Options", u"AutoSort", &SettingsValues::autoSort },
    { u"Options", u"AnimateDice", &SettingsValues::animateDice },
    { u"Options", u"SoundFX", &SettingsValues::soundFX },
    { u"Options", u"Music", &SettingsValues::music },
} };

// Starts at `base` so that a character which is no digit at all ends as -1; in base 10 the letter
// 'a' gives 10, which is not below 10, and is rejected too.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// Nothing but digits of `base`, making a number no greater than `limit`.
std::optional<uint64_t> parseDigits(QStringView digits, int base, uint64_t limit)
{
    // An empty text, such as a blank value, is a failure rather than zero, so the caller falls
    // back to the default.
    if (digits.isEmpty())
        return std::nullopt;
    uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Checked after each digit: as `limit` is at most 2^32, the value stays below 2^36 and the
        // multiplication never wraps.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

constexpr std::array<QStringView, 5> HexPrefixes { u"0x", u"0X", u"$", u"x", u"X" };

// Hexadecimal numbers take no sign and fill all 32 bits, so "$FFFFFFFF" is -1;
// decimal ones must fit a signed 32-bit integer.
std::optional<int32_t> parseInteger(QStringView text)
{
    // Leading spaces are skipped, but trailing ones are not digits and make the whole text fail.
    while (text.startsWith(u' '))
        text = text.mid(1);
    for (const QStringView prefix : HexPrefixes) {
        if (!text.startsWith(prefix))
            continue;
        const std::optional<uint64_t> value = parseDigits(text.mid(prefix.size()), 16, std::numeric_limits<uint32_t>::max());
        if (!value)
            return std::nullopt;
        // The bits are reinterpreted: 0xFFFFFFFF becomes -1 and 0x80000000 the lowest int32.
        return static_cast<int32_t>(static_cast<uint32_t>(*value));
    }
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    // A minus allows one more than INT32_MAX, so "-2147483648" parses while "2147483648" fails.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int32_t>::max()) + 1 : std::numeric_limits<int32_t>::max();
    const std::optional<uint64_t> value = parseDigits(text, 10, limit);
    if (!value)
        return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(*value) : static_cast<int64_t>(*value));
}

int readInteger(const IniFile& file, QStringView section, QStringView key, int fallback)
{
    return parseInteger(file.value(section, key)).value_or(fallback);
}

}

Settings::Settings(QString fileName)
    : m_fileName(std::move(fileName))
{
}

SettingsValues Settings::read() const
{
    const IniFile file(m_fileName);
    SettingsValues values;
    for (const IntegerKey& entry : IntegerKeys)
        values.*entry.field = readInteger(file, entry.section, entry.key, values.*entry.field);
    for (const BooleanKey& entry : BooleanKeys)
        values.*entry.field = readInteger(file, entry.section, entry.key, values.*entry.field ? 1 : 0) != 0;
    return values;
}

bool Settings::write(const SettingsValues& values) const
{
    IniFile file(m_fileName);
    for (const IntegerKey& entry : IntegerKeys)
        file.setValue(entry.section, entry.key, QString::number(values.*entry.field));
    for (const BooleanKey& entry : BooleanKeys)
        file.setValue(entry.section, entry.key, values.*entry.field ? u"1" : u"0");
    // The result is whatever the file's single save reports.
    return file.save();
}

}
