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
