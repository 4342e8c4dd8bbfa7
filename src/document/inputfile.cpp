#include "document/inputfile.h"

#include "document/inifile.h"
#include "document/textencoding.h"
#include "run/calculation.h"
#include "run/number.h"
#include "run/report.h"

#include <QFileInfo>

#include <algorithm>

namespace sp {

QString InputFileIdentityPrompt()
{
    return QString::fromLatin1(kWarningOpening)
           + QStringLiteral("\r \rThis doesn't seem to be a valid input file.\rBut I'll try to open it "
                            "if you really want me to...OK?");
}

namespace {

QString PlateSection(TPlate plate) { return QString::fromLatin1(PlateInfo(plate).FileSection); }
QString PlateKey(TPlate plate) { return QString::fromLatin1(PlateInfo(plate).FileKey); }

const QString kProgram = QStringLiteral("Program");
const QString kWeb = PlateSection(TPlate::Web);
const QString kTensionFlange = PlateSection(TPlate::Tft);
const QString kUser = QStringLiteral("User");

const QString kName = QStringLiteral("Name");
const QString kVersion = QStringLiteral("Version");
const QString kUseBeamDepth = QStringLiteral("Use Beam Depth");
const QString kUseCompressionFlange = QStringLiteral("Use Compression Flange");
const QString kDesignBy = QStringLiteral("Design By");
const QString kComments = QStringLiteral("Comments");

// The design check's inputs: a section of their own that older copies of the program skip.
const QString kDesign = QStringLiteral("Design");

const QString kIdentity = QStringLiteral("vorl");
const QString kMissingText = QStringLiteral("0");

// The girder's inputs: written only once the girder was used, so a file of a section alone
// keeps the bytes it always had.
const QString kGirder = QStringLiteral("Girder");
const QString kSpan = QStringLiteral("Span");
const QString kDead = QStringLiteral("Dead");
const QString kLive = QStringLiteral("Live");
const QString kContinuousBracing = QStringLiteral("ContinuousBracing");
const QString kLiveLimit = QStringLiteral("LiveLimit");
const QString kTotalLimit = QStringLiteral("TotalLimit");
const QString kPointPrefix = QStringLiteral("Point");
const QString kBracePrefix = QStringLiteral("Brace");

QString CommentKey(qint64 index) { return QStringLiteral("Comment") + QString::number(index); }

// A comment entry holding line breaks stands for several lines, split as the report splits
// them: each is one key.
QStringList CommentLines(const QStringList &comments)
{
    QStringList lines;
    lines.reserve(comments.size());
    for (const QString &entry : comments) {
        for (const std::string &line : SplitLines(entry.toStdString()))
            lines += DecodeUtf8(line); // keeps a U+FEFF that starts the line
    }
    return lines;
}

TFileReadResult ReadInputFileContent(const QString &path)
{
    TFileReadResult read = ReadFileLimited(path, kMaxInputFileBytes);
    if (read.TooLarge) {
        read.Error = FileTooLargeMessage(path, kMaxInputFileBytes) + QStringLiteral("; it is not an input file.");
    }
    return read;
}

QString DesignKey(const TDesignKeyInfo &info) { return QString::fromLatin1(info.FileKey); }

// Each value's text as it stands: one that does not read is kept for the window to show and
// for the next save to write back, and judged by whoever reads the values.
TDesignTexts ReadDesign(const TIniFile &ini)
{
    TDesignTexts texts;
    for (const TDesignKeyInfo &info : kDesignInputs) {
        if (ini.HasKey(kDesign, DesignKey(info)))
            texts[info.Key] = ini.ReadString(kDesign, DesignKey(info), QString());
    }
    return texts;
}

// Written once the inputs differ from the defaults (a document that never used the check
// keeps the bytes it always had), and kept up to date once the section is there. The
// demands are written once given; a file that had one gets it emptied when it is taken away.
// The flange in compression is there only while it is the bottom one.
void WriteDesign(TIniFile &ini, const TDesignTexts &texts)
{
    TDesignInputs inputs;
    const bool defaults = ReadDesignTexts(texts, inputs).empty() && inputs == TDesignInputs();
    if (defaults && !ini.HasSection(kDesign))
        return;
    for (const TDesignKeyInfo &info : kDesignInputs) {
        const QString &text = texts[info.Key];
        if (text.isEmpty() && info.Presence == TDesignKeyPresence::WhileGiven) {
            ini.DeleteKey(kDesign, DesignKey(info));
            continue;
        }
        if (text.isEmpty() && info.Presence == TDesignKeyPresence::OnceGiven && !ini.HasKey(kDesign, DesignKey(info)))
            continue;
        ini.WriteString(kDesign, DesignKey(info), text);
    }
}

// Point1, Point2, ... and Brace1, ...: numbered from 1, read up to the first one missing.
QString NumberedKey(const QString &prefix, std::size_t index) { return prefix + QString::number(index + 1); }

std::vector<QString> ReadNumbered(const TIniFile &ini, const QString &prefix)
{
    std::vector<QString> values;
    while (ini.HasKey(kGirder, NumberedKey(prefix, values.size())))
        values.push_back(ini.ReadString(kGirder, NumberedKey(prefix, values.size()), QString()));
    return values;
}

// Writes the values and removes the keys a longer list left behind.
void WriteNumbered(TIniFile &ini, const QString &prefix, const std::vector<QString> &values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        ini.WriteString(kGirder, NumberedKey(prefix, i), values[i]);
    for (std::size_t i = values.size(); ini.HasKey(kGirder, NumberedKey(prefix, i)); ++i)
        ini.DeleteKey(kGirder, NumberedKey(prefix, i));
}

// A point load is "x,PD,PL"; a text with more commas keeps them in PL, so that it is written
// back as it was read.
TGirderTexts::TPointLoadTexts PointTexts(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    TGirderTexts::TPointLoadTexts point;
    point.X = parts.value(0);
    point.PD = parts.value(1);
    point.PL = parts.mid(2).join(QLatin1Char(','));
    return point;
}

void ReadGirder(const TIniFile &ini, TInputFileData &data)
{
    data.GirderUsed = ini.HasSection(kGirder);
    if (!data.GirderUsed)
        return;
    TGirderTexts &texts = data.Girder;
    texts.Span = ini.ReadString(kGirder, kSpan, texts.Span);
    texts.Dead = ini.ReadString(kGirder, kDead, texts.Dead);
    texts.Live = ini.ReadString(kGirder, kLive, texts.Live);
    for (const QString &point : ReadNumbered(ini, kPointPrefix))
        texts.Points.push_back(PointTexts(point));
    texts.Braces = ReadNumbered(ini, kBracePrefix);
    texts.ContinuousBracing = ini.ReadBool(kGirder, kContinuousBracing, false);
    texts.LiveLimit = ini.ReadString(kGirder, kLiveLimit, texts.LiveLimit);
    texts.TotalLimit = ini.ReadString(kGirder, kTotalLimit, texts.TotalLimit);
}

// A file that had the section keeps it up to date even when the girder is no longer used
// (Clear Fields, then Save): it never holds inputs other than the document's.
void WriteGirder(TIniFile &ini, const TInputFileData &data)
{
    if (!data.GirderUsed && !ini.HasSection(kGirder))
        return;
    const TGirderTexts &texts = data.Girder;
    ini.WriteString(kGirder, kSpan, texts.Span);
    ini.WriteString(kGirder, kDead, texts.Dead);
    ini.WriteString(kGirder, kLive, texts.Live);
    std::vector<QString> points;
    for (const TGirderTexts::TPointLoadTexts &point : texts.Points)
        points.push_back(point.X + QLatin1Char(',') + point.PD + QLatin1Char(',') + point.PL);
    WriteNumbered(ini, kPointPrefix, points);
    WriteNumbered(ini, kBracePrefix, texts.Braces);
    ini.WriteBool(kGirder, kContinuousBracing, texts.ContinuousBracing);
    ini.WriteString(kGirder, kLiveLimit, texts.LiveLimit);
    ini.WriteString(kGirder, kTotalLimit, texts.TotalLimit);
}

TInputFileReadResult ReadFromIni(const TIniFile &ini)
{
    TInputFileReadResult result;
    result.Ok = true;
    result.IdentityOk = ini.ReadString(kProgram, kName, kMissingText) == kIdentity;

    TInputFileData &data = result.Data;
    for (const TPlateInfo &plate : kPlates)
        data.PlateTexts[plate.Plate] = ini.ReadString(PlateSection(plate.Plate), PlateKey(plate.Plate), kMissingText);
    data.UseBeamDepth = ini.ReadBool(kWeb, kUseBeamDepth, false);
    data.UseCompressionFlange = ini.ReadBool(kTensionFlange, kUseCompressionFlange, false);
    data.DesignBy = ini.ReadString(kUser, kDesignBy, kMissingText);

    data.Design = ReadDesign(ini);
    ReadGirder(ini, data);

    const qint64 count = std::min<qint64>(ini.ReadInteger(kUser, kComments, 0), kMaxCommentLines);
    for (qint64 i = 0; i < count; ++i)
        data.Comments.append(ini.ReadString(kUser, CommentKey(i), kMissingText));
    return result;
}

} // namespace

QByteArray WriteInputFileBytes(const QByteArray &existing, const TInputFileData &data)
{
    TIniFile ini;
    ini.Load(existing);
    // Table order: a new file holds the keys in this order.
    ini.WriteString(kProgram, kName, kIdentity);
    ini.WriteString(kProgram, kVersion, QStringLiteral("1"));
    // Each plate section's keys, then its box: the web's after tw, the tension flange's after tft.
    for (const TPlateInfo &plate : kPlates) {
        ini.WriteString(PlateSection(plate.Plate), PlateKey(plate.Plate), data.PlateTexts[plate.Plate]);
        if (plate.Plate == TPlate::Tw)
            ini.WriteBool(kWeb, kUseBeamDepth, data.UseBeamDepth);
    }
    ini.WriteBool(kTensionFlange, kUseCompressionFlange, data.UseCompressionFlange);
    ini.WriteString(kUser, kDesignBy, data.DesignBy);
    const QStringList lines = CommentLines(data.Comments);
    ini.WriteInteger(kUser, kComments, lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        ini.WriteString(kUser, CommentKey(i), lines[i]);
    WriteDesign(ini, data.Design);
    WriteGirder(ini, data);
    return ini.Save();
}

TPreparedInputFile PrepareInputFile(const QString &path, const TInputFileData &data)
{
    TPreparedInputFile result;
    // Open reads no more than these limits: a file that it would cut or refuse is not written.
    const qsizetype lines = CommentLines(data.Comments).size();
    if (lines > kMaxCommentLines) {
        result.Error =
            CannotWriteMessage(path, QStringLiteral("the comments have %1 lines, and an input file holds at most %2.")
                                         .arg(lines)
                                         .arg(kMaxCommentLines));
        return result;
    }
    QByteArray existing;
    // Only a regular file is written into; a folder, device or pipe of that name is left to
    // the write, which refuses it.
    if (QFileInfo(path).isFile()) {
        TFileReadResult read = ReadInputFileContent(path);
        if (!read.Ok) {
            result.Error = read.Error;
            return result;
        }
        existing = std::move(read.Data);
    }
    QByteArray bytes = WriteInputFileBytes(existing, data);
    if (bytes.size() > kMaxInputFileBytes) {
        result.Error =
            CannotWriteMessage(path, QStringLiteral("the inputs take %1 bytes, and an input file holds at most %2.")
                                         .arg(bytes.size())
                                         .arg(ByteSizeText(kMaxInputFileBytes)));
        return result;
    }
    result.Ok = true;
    result.Data = std::move(bytes);
    return result;
}

TFileResult WriteInputFile(const QString &path, const TInputFileData &data)
{
    const TPreparedInputFile prepared = PrepareInputFile(path, data);
    if (!prepared.Ok)
        return TFileResult{false, prepared.Error};
    return WriteFileAtomically(path, prepared.Data);
}

TInputFileReadResult ReadInputFileBytes(const QByteArray &bytes)
{
    TIniFile ini;
    ini.Load(bytes);
    return ReadFromIni(ini);
}

TInputFileReadResult ReadInputFile(const QString &path)
{
    TFileReadResult read = ReadInputFileContent(path);
    if (!read.Ok) {
        TInputFileReadResult result;
        result.Error = read.Error;
        return result;
    }
    return ReadInputFileBytes(read.Data);
}

} // namespace sp
