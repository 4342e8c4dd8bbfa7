// Plain text out: the report as a saved text file, and the search's results as a table.
#pragma once

#include "search/search.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace sp {

/// The report pane's text (lines separated by '\n') as a saved text file: UTF-8, every line
/// ended by CR LF; no text, no bytes.
QByteArray ReportTextFileBytes(const QString &reportText);

/// The search's results as a table for a terminal: a head line with the counts, then per
/// hit its weight and plates and, on a second line, what the requirements named. Numbers
/// with a point and thousands commas, whatever the locale.
std::string SearchTable(const TSearchResult &result, const TSearchRequirements &requirements);

} // namespace sp
