// The input file (".input"): the inputs of one beam as typed, the two options, the
// designer and the comment lines, in an ini file that older versions of the program on
// Windows read and write too.
#pragma once

#include "document/atomicfile.h"
#include "document/designtexts.h"
#include "document/girdertexts.h"
#include "run/plates.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sp {

/// The window's inputs, texts exactly as the fields hold them. Default-constructed it is
/// the cleared window: empty texts, both options off, no comment lines.
struct TInputFileData {
    TPlateValues<QString> PlateTexts;  ///< the web's is the overall depth when UseBeamDepth
    bool UseBeamDepth = false;         ///< cbWeb
    bool UseCompressionFlange = false; ///< cbTensionFlange
    QString DesignBy;                  ///< designbyEdit
    QStringList Comments;              ///< UserCommentsMemo1, one entry per line (an
                                       ///< entry holding line breaks is written as lines)
    TDesignTexts Design;               ///< the design check's inputs (section "Design"), as read
    TGirderTexts Girder;               ///< the girder's inputs (section "Girder"), as read
    bool GirderUsed = false;           ///< the file has a section "Girder": it is written

    friend bool operator==(const TInputFileData &, const TInputFileData &) = default;
};

struct TInputFileReadResult {
    bool Ok = false;         ///< false: the file could not be read at all (see Error)
    QString Error;           ///< names the file and the reason
    bool IdentityOk = false; ///< "Program"/"Name" is exactly "vorl"
    TInputFileData Data;     ///< what the file holds; "0" texts and no options for missing keys,
                             ///< the default design texts for missing design keys
};

/// Larger files are neither read nor written: an input file is a few hundred bytes.
inline constexpr qint64 kMaxInputFileBytes = 1024 * 1024;
/// At most this many comment lines are read, whatever "Comments" says; more are not written.
inline constexpr int kMaxCommentLines = 10000;

/// Asked before reading a file that fails the identity check; "\r" breaks the line.
QString InputFileIdentityPrompt();

/// The whole new content of the input file at `path`, or why there is none.
struct TPreparedInputFile {
    bool Ok = false;
    QString Error; ///< names the file and the reason
    QByteArray Data;
};

/// `data` written into the file at `path` as it stands: keys and sections of an existing file
/// that are not written here stay, in their order (comment keys beyond the new count
/// included). Refused when the existing file cannot be read or is larger than
/// kMaxInputFileBytes, and when ReadInputFile would not give `data` back whole: more than
/// kMaxCommentLines comment lines, or more than kMaxInputFileBytes in all.
TPreparedInputFile PrepareInputFile(const QString &path, const TInputFileData &data);

/// PrepareInputFile, then the file replaced in one step; a refused file is left alone.
TFileResult WriteInputFile(const QString &path, const TInputFileData &data);

/// The bytes WriteInputFile writes when the file holds `existing` (empty: a new file): the
/// values written change as WritePrivateProfileString would change them, every other line
/// of `existing` keeps its bytes (see TIniFile).
QByteArray WriteInputFileBytes(const QByteArray &existing, const TInputFileData &data);

/// Reads the file at `path`. Ok is false only when the file cannot be read (missing, a
/// folder, unreadable, larger than kMaxInputFileBytes); any readable bytes give Ok, the
/// identity check's answer and the data with defaults for what is missing.
TInputFileReadResult ReadInputFile(const QString &path);

/// ReadInputFile on bytes already read; always Ok. Any bytes are safe.
TInputFileReadResult ReadInputFileBytes(const QByteArray &bytes);

} // namespace sp
