/*
 * Writes the report pane's text as a UTF-8 file with CR LF line ends, and renders a search's hits
 * as a terminal table. The table lists the girder's inputs when the requirements carry a girder.
 * Each hit's named values come from SearchColumns, so the table, JSON and CSV show the same
 * columns.
 */
#include "formats/text.h"

#include "formats/searchcolumns.h"
#include "girder/girderreport.h"
#include "engine/units.h"
#include "run/number.h"

namespace sp {

QByteArray ReportTextFileBytes(const QString &reportText)
{
    QString lines = reportText;
    // Replacing each '\n' and then appending one more CR LF ends every line, the last included:
    // "a\nb" becomes "a\r\nb\r\n".
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    if (!lines.isEmpty())
        lines += QLatin1String("\r\n");
    return lines.toUtf8();
}

std::string SearchTable(const TSearchResult &result, const TSearchRequirements &requirements)
{
    // The point and comma are fixed here, not taken from the locale, so the table reads the same
    // on every machine.
    const TNumberFormat format{".", ","};
    std::string text = "Lightest girders (" + std::to_string(result.Hits.size()) + " of "
                       + FormatNumber(static_cast<double>(result.Combinations), 0, format) + " combinations, "
                       + FormatNumber(static_cast<double>(result.Evaluated), 0, format) + " evaluated)\n\n";
    if (requirements.Girder) {
        text += "For the girder:\n";
        for (const std::string &line : BuildGirderInputLines(*requirements.Girder, requirements.Design, format))
            text += "  " + line + "\n";
        text += "\n";
    }
    int rank = 0;
    for (const TSearchHit &hit : result.Hits) {
        ++rank;
        const auto plate = [&](double value) { return FormatNumber(value, 4, format); };
        const std::string number = std::to_string(rank);
        // Ranks below 10 get one leading space, so " 9." lines up with "10.".
        text += std::string(number.size() < 2 ? 1 : 0, ' ') + number + ". " + FormatNumber(hit.weight, 1, format)
                + UnitSuffix(TQuantity::Weight) + "  flange " + plate(hit.bfc) + " x " + plate(hit.tfc) + ", web "
                + plate(hit.hw) + " x " + plate(hit.tw) + ", flange " + plate(hit.bft) + " x " + plate(hit.tft)
                + ", d = " + plate(hit.d) + UnitSuffix(TQuantity::Length) + "\n";
        std::string named;
        // What the requirements named, after the plates, d and the weight of the line above.
        for (const TSearchColumn &c : SearchColumns(hit, requirements)) {
            // Columns with no AskedBy are skipped here. Each value is stored in the hit's own unit
            // and converted to the shown unit before printing.
            if (c.Info->AskedBy)
                named += "    " + std::string(c.Name) + " = "
                         + FormatNumber(InShownUnit(c.Info->Quantity, c.Value), c.Info->TextDecimals, format)
                         + UnitSuffix(c.Info->Quantity);
        }
        if (hit.GirderRatio)
            named += "    girder ratio = " + FormatNumber(*hit.GirderRatio, 2, format) + " (" + hit.GirderGoverns + ")";
        // A hit with nothing named and no girder ratio gets no second line.
        if (!named.empty())
            text += named + "\n";
    }
    return text;
}

} // namespace sp
