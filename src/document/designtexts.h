// The design check's inputs as texts: as the input file's section "Design" holds them, and as
// the document carries them between the file, the Design Check window and the report. A text
// that does not read as its value stays as it is, so a save writes back what was read or
// typed, never a default in its place; whoever needs the values reads them here and reports
// the text that does not read.
#pragma once

#include "check/check.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace sp {

/// One text per design input, indexed by TDesignKey; default-constructed, the texts of the
/// default inputs. Numbers take a point as decimal separator; Lb is in ft, Mu in kip-ft, Vu
/// in kips; TensionField a whole number (0 off), Method "LRFD" or "ASD" in any case,
/// CompressionFlange "Bottom" or "Top" in any case, or empty for the top flange.
struct TDesignTexts {
    std::array<QString, kDesignKeyCount> Items = DefaultItems();

    QString &operator[](TDesignKey key) { return Items[static_cast<std::size_t>(key)]; }
    const QString &operator[](TDesignKey key) const { return Items[static_cast<std::size_t>(key)]; }
    friend bool operator==(const TDesignTexts &, const TDesignTexts &) = default;

private:
    static std::array<QString, kDesignKeyCount> DefaultItems();
};

/// Reads `text` as the value of `key` into `inputs`. Returns why it is no value, as a message
/// naming the input as `name` ("Fy: '36,5' is not a number", "Fy is empty", "Method: 'bogus'
/// is not LRFD or ASD", "Tension field action: 'yes' is not 0 or 1"); empty when it reads.
/// Infinities and NaN are not numbers. The values themselves are judged by
/// ValidateDesignInputs and ValidateDemands.
std::string ReadDesignText(TDesignKey key, const QString &text, const std::string &name, TDesignInputs &inputs);

/// Sets the number input `key` to `value`, given in the text's unit (Lb in ft, Mu in kip-ft);
/// nothing is "not given" for an optional one and the default for any other.
void SetDesignNumber(TDesignKey key, std::optional<double> value, TDesignInputs &inputs);

/// Reads every text into `inputs` (the defaults first), in the order of the keys. Returns the
/// first failure, the input named by `name` (by default the info's Name); empty when all read.
std::string ReadDesignTexts(const TDesignTexts &texts, TDesignInputs &inputs,
                            const std::function<std::string(const TDesignKeyInfo &)> &name = {});

/// The text of one input's value: the shortest number that reads back to it (none: empty),
/// "1" or "0", "LRFD" or "ASD", "Bottom" or empty (the top flange).
QString DesignText(TDesignKey key, const TDesignInputs &inputs);

/// Every input's text.
TDesignTexts DesignTextsOf(const TDesignInputs &inputs);

/// What a message says of a number with a decimal comma read from the file.
inline constexpr char kFilePointNote[] = "the file takes a point as decimal separator";

/// Reads a text that is not empty as a number with the file's point as decimal separator
/// into `value`. Returns why it is none, naming the input as `name` ("Fy: '36,5' is not a
/// number (the file takes a point as decimal separator)", the note in brackets `pointNote`);
/// empty when it reads. Infinities and NaN are not numbers.
std::string ReadFileNumber(const QString &text, const std::string &name, double &value,
                           const char *pointNote = kFilePointNote);

/// A number as the file writes it: the shortest text that reads back to it, with a point.
QString DesignNumberText(double value);

} // namespace sp
