// Locales as a user's desktop sets them, for tests that run code under a C library locale
// that writes a decimal comma. Such a test needs the locale generated on the machine: without
// it the C library silently stays at "C" and the test would prove nothing, so it fails
// with how to add the locale instead.
#pragma once

#include <clocale>
#include <locale.h>
#include <string>

namespace sp::test {

/// A locale whose C library writes a decimal comma and groups with a point.
inline constexpr const char *kCommaLocale = "de_DE.UTF-8";

/// Whether the C library knows `name`.
inline bool LocaleInstalled(const char *name)
{
    const locale_t locale = newlocale(LC_ALL_MASK, name, locale_t(0));
    if (locale == locale_t(0))
        return false;
    freelocale(locale);
    return true;
}

/// The failure text for a locale that is not installed.
inline std::string MissingLocaleMessage(const char *name)
{
    return std::string("The locale ") + name
           + " is not installed, and this test needs it. Add it with scripts/install-deps.sh --test"
             " (as root), or by hand: enable \""
           + name + " UTF-8\" in /etc/locale.gen and run locale-gen.";
}

/// `text` with every number's separators swapped (a point for a comma and back): an English
/// text as a German one shows it. A number is digits, with single points or commas between
/// digits ("1,234.5"); a point or comma after the last digit ends a sentence, and stays.
inline std::string SwapSeparators(const std::string &text)
{
    const auto digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    std::string out = text;
    for (std::size_t k = 1; k + 1 < text.size(); ++k) {
        if ((text[k] == '.' || text[k] == ',') && digit(k - 1) && digit(k + 1))
            out[k] = text[k] == '.' ? ',' : '.';
    }
    return out;
}

/// Sets the C library's LC_NUMERIC (as QCoreApplication does from the desktop's variables)
/// for the life of the object, then restores the one before.
class TScopedNumericLocale {
public:
    explicit TScopedNumericLocale(const char *name)
    {
        if (const char *before = std::setlocale(LC_NUMERIC, nullptr))
            m_before = before;
        m_ok = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~TScopedNumericLocale() { std::setlocale(LC_NUMERIC, m_before.c_str()); }
    TScopedNumericLocale(const TScopedNumericLocale &) = delete;
    TScopedNumericLocale &operator=(const TScopedNumericLocale &) = delete;

    bool Ok() const { return m_ok; }

private:
    std::string m_before = "C";
    bool m_ok = false;
};

} // namespace sp::test
