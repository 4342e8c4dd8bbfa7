#include "formats/text.h"

#include "formats/searchcolumns.h"
#include "engine/units.h"
#include "run/number.h"

namespace sp {

QByteArray ReportTextFileBytes(const QString &reportText)
{
    QString lines = reportText;
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (!lines.isEmpty())
        lines += QLatin1String("\r\n");
    return lines.toUtf8();
}

std::string SearchTable(const TSearchResult &result, const TSearchRequirements &requirements)
{
    const TNumberFormat format{".", ","};
    std::string text = "Lightest girders (" + std::to_string(result.Hits.size()) + " of "
                       + FormatNumber(static_cast<double>(result.Combinations), 0, format) + " combinations, "
                       + FormatNumber(static_cast<double>(result.Evaluated), 0, format) + " evaluated)\n\n";
    int rank = 0;
    for (const TSearchHit &hit : result.Hits) {
        ++rank;
        const auto plate = [&](double value) { return FormatNumber(value, 4, format); };
        const std::string number = std::to_string(rank);
        text += std::string(number.size() < 2 ? 1 : 0, ' ') + number + ". " + FormatNumber(hit.weight, 1, format)
                + UnitSuffix(TQuantity::Weight) + "  flange " + plate(hit.bfc) + " x " + plate(hit.tfc) + ", web "
                + plate(hit.hw) + " x " + plate(hit.tw) + ", flange " + plate(hit.bft) + " x " + plate(hit.tft)
                + ", d = " + plate(hit.d) + UnitSuffix(TQuantity::Length) + "\n";
        std::string named;
        for (const TSearchColumn &c : SearchColumns(hit, requirements)) {
            const std::string name = c.Name;
            if (name == "Zx" || name == "Sx")
                named += "    " + name + " = " + FormatNumber(c.Value, 0, format) + UnitSuffix(TQuantity::Modulus);
            else if (name == "Ix")
                named += "    Ix = " + FormatNumber(c.Value, 0, format) + UnitSuffix(TQuantity::Inertia);
            else if (name == "phiMn" || name == "Mn_over_omega")
                named += "    " + name + " = " + FormatNumber(InShownUnit(TQuantity::Moment, c.Value), 1, format)
                         + UnitSuffix(TQuantity::Moment);
            else if (name == "phiVn" || name == "Vn_over_omega")
                named += "    " + name + " = " + FormatNumber(c.Value, 1, format) + UnitSuffix(TQuantity::Force);
        }
        if (!named.empty())
            text += named + "\n";
    }
    return text;
}

} // namespace sp
