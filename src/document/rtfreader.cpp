/*
 * Turns RTF bytes into the blocks and formatted text of a QTextDocument. ReadRtf checks the size
 * and the {\rtf header, then one TRtfParser walks the bytes once: Run dispatches braces, control
 * words, control symbols and text. A stack of TGroupState saves each group's formatting and
 * restores it at the close brace. The group's destination decides whether bytes become text, font
 * table entries, colour table entries or nothing. Text collects in a run (code-page bytes in
 * RunBytes, decoded text in RunText) that is inserted through the cursor whenever the character
 * format changes or a paragraph ends, using the font and colour tables read earlier in the same
 * pass.
 */
#include "document/rtfreader.h"

#include "document/atomicfile.h"
#include "document/textencoding.h"

#include <QColor>
#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sp {

namespace {

// Limits that keep any input, however hostile, to bounded memory and time.
constexpr qsizetype kMaxInputBytes = 16 * 1024 * 1024;
// GroupOpen pushes a saved state only while the stack holds fewer than this many; deeper opens
// raise Overflow instead, and their closes only lower it again.
constexpr int kMaxDepth = 1024;    // deeper groups share the state of the deepest kept one
// ControlWord stores at most this many letters; a longer name is flagged tooLong and never looked
// up, though all of its letters are still consumed.
constexpr int kMaxNameLength = 32; // longer control words are unknown ones
constexpr int kMaxFonts = 4096;
constexpr int kMaxColors = 4096;
constexpr int kMaxFontNameLength = 256;
constexpr int kMaxUnicodeSkip = 255;
// A word processor's document of 2,000 pages has fewer paragraphs. Each costs the text
// document several microseconds, so beyond this breaks become line breaks.
constexpr int kMaxBlocks = 100000;
// \fsN is clamped to 1..this; CharFormat halves it, so \fs24 gives 12 pt.
constexpr int kMaxHalfPoints = 3276;    // 1638 pt, the largest size word processors offer
// \li, \ri, \fi, \sb and \sa are clamped to plus or minus this before BlockFormat divides by
// kTwipsPerPixel; for example 1440 twips give 96 pixels.
constexpr int kMaxTwips = 31680;        // 22 inches
constexpr double kTwipsPerPixel = 15.0; // 1440 twips per inch, 96 pixels per inch

const QString kNotRtf = QStringLiteral("The file is not a rich-text (RTF) document.");

// Where the current group's content goes: Text is inserted into the document, the two table
// destinations feed CommitFont and CommitColor, and UprAnsi drops everything.
enum class TDest : std::uint8_t {
    Text, // shown
    FontTable,
    ColorTable,
    UprAnsi, // the ANSI half of \upr, shown only by readers without Unicode
};

// Character format of the current group; equality compares every field, so BeginRun can tell when
// a new run with its own format must start.
struct TCharProps {
    int Font = -1;       // font table number; -1: the document's default font
    int HalfPoints = 24; // RTF's default size, 12 pt
    int Foreground = -1; // colour table index; -1: automatic
    int Background = -1;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    bool Hidden = false;
    std::uint8_t VAlign = 0; // 0 normal, 1 superscript, 2 subscript
    std::uint8_t Caps = 0;   // 0 as typed, 1 all capitals, 2 small capitals
    bool operator==(const TCharProps &) const = default;
};

// Paragraph format in twips; \pard resets it, and EndParagraph and Finish apply it to a block
// through BlockFormat.
struct TParaProps {
    Qt::Alignment Align = Qt::AlignLeft;
    int LeftTwips = 0;
    int RightTwips = 0;
    int FirstTwips = 0;
    int BeforeTwips = 0;
    int AfterTwips = 0;
};

// Everything a close brace restores: GroupOpen pushes a copy and GroupClose pops it, so a \b
// inside {...} ends at the brace.
struct TGroupState {
    TCharProps Chars;
    TParaProps Para;
    int UnicodeSkip = 1; // \ucN: fallback characters after each \uN
    TDest Dest = TDest::Text;
    TDest UprOuter = TDest::Text; // where \ud returns to inside \upr
};

// One font table entry; CodePage comes from \fcharset through CodePageForCharset and decides how
// the bytes of runs in this font are decoded.
struct TFont {
    QString Name;
    int CodePage = 0; // 0: the document's code page
};

// What the parser does with a known control word; several RTF words share one value, for example
// \row and \sect act as \par and \cell as \tab.
enum class TWord : std::uint8_t {
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCpg,
    Deff,
    Uc,
    U,
    Upr,
    Ud,
    FontTable,
    ColorTable,
    Skip,
    // tables
    Fcharset,
    Red,
    Green,
    Blue,
    // character formatting
    Plain,
    F,
    Fs,
    B,
    I,
    Ul,
    UlNone,
    Strike,
    Super,
    Sub,
    NoSuperSub,
    Caps,
    SmallCaps,
    Hidden,
    Cf,
    Cb,
    // paragraph formatting
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    // breaks and characters
    Par,
    Line,
    Tab,
    Char,
};

struct TWordInfo {
    TWord Word;
    char16_t Char = 0; // for TWord::Char
};

// The control words the reader acts on.
constexpr std::pair<std::string_view, TWordInfo> kWords[] = {
    {"ansi", {TWord::Ansi}},
    {"mac", {TWord::Mac}},
    {"pc", {TWord::Pc}},
    {"pca", {TWord::Pca}},
    {"ansicpg", {TWord::AnsiCpg}},
    {"deff", {TWord::Deff}},
    {"uc", {TWord::Uc}},
    {"u", {TWord::U}},
    {"upr", {TWord::Upr}},
    {"ud", {TWord::Ud}},
    {"fonttbl", {TWord::FontTable}},
    {"colortbl", {TWord::ColorTable}},
    {"fcharset", {TWord::Fcharset}},
    {"red", {TWord::Red}},
    {"green", {TWord::Green}},
    {"blue", {TWord::Blue}},
    {"plain", {TWord::Plain}},
    {"f", {TWord::F}},
    {"fs", {TWord::Fs}},
    {"b", {TWord::B}},
    {"i", {TWord::I}},
    {"ulnone", {TWord::UlNone}},
    {"strike", {TWord::Strike}},
    {"striked", {TWord::Strike}},
    {"super", {TWord::Super}},
    {"sub", {TWord::Sub}},
    {"nosupersub", {TWord::NoSuperSub}},
    {"caps", {TWord::Caps}},
    {"scaps", {TWord::SmallCaps}},
    {"v", {TWord::Hidden}},
    {"cf", {TWord::Cf}},
    {"cb", {TWord::Cb}},
    {"highlight", {TWord::Cb}},
    {"chcbpat", {TWord::Cb}},
    {"pard", {TWord::Pard}},
    {"ql", {TWord::Ql}},
    {"qc", {TWord::Qc}},
    {"qr", {TWord::Qr}},
    {"qj", {TWord::Qj}},
    {"qd", {TWord::Qj}},
    {"li", {TWord::Li}},
    {"ri", {TWord::Ri}},
    {"fi", {TWord::Fi}},
    {"sb", {TWord::Sb}},
    {"sa", {TWord::Sa}},
    // Table rows and section ends also end paragraphs; cells become tabs.
    {"par", {TWord::Par}},
    {"row", {TWord::Par}},
    {"nestrow", {TWord::Par}},
    {"sect", {TWord::Par}},
    {"line", {TWord::Line}},
    {"tab", {TWord::Tab}},
    {"cell", {TWord::Tab}},
    {"nestcell", {TWord::Tab}},
    {"emdash", {TWord::Char, 0x2014}},
    {"endash", {TWord::Char, 0x2013}},
    {"emspace", {TWord::Char, 0x2003}},
    {"enspace", {TWord::Char, 0x2002}},
    {"qmspace", {TWord::Char, 0x2005}},
    {"bullet", {TWord::Char, 0x2022}},
    {"lquote", {TWord::Char, 0x2018}},
    {"rquote", {TWord::Char, 0x2019}},
    {"ldblquote", {TWord::Char, 0x201C}},
    {"rdblquote", {TWord::Char, 0x201D}},
    {"zwj", {TWord::Char, 0x200D}},
    {"zwnj", {TWord::Char, 0x200C}},
    {"ltrmark", {TWord::Char, 0x200E}},
    {"rtlmark", {TWord::Char, 0x200F}},
};

// Every underline style reads as underlined.
constexpr std::string_view kUnderlineWords[] = {
    "ul",    "uld",      "uldash",    "uldashd",    "uldashdd",  "uldb",       "ulhwave", "ulldash", "ulth",
    "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",     "ulwave"};

// Destinations that are not shown: tables read elsewhere, document data, pictures,
// headers and footers, notes, field instructions (their results are shown), and
// the alternatives written for older readers.
constexpr std::string_view kSkippedDestinations[] = {"stylesheet",
                                                     "info",
                                                     "pict",
                                                     "header",
                                                     "headerl",
                                                     "headerr",
                                                     "headerf",
                                                     "footer",
                                                     "footerl",
                                                     "footerr",
                                                     "footerf",
                                                     "footnote",
                                                     "fldinst",
                                                     "nonshppict",
                                                     "shp",
                                                     "shprslt",
                                                     "xe",
                                                     "tc",
                                                     "txe",
                                                     "rxe",
                                                     "template",
                                                     "ftnsep",
                                                     "ftnsepc",
                                                     "ftncn",
                                                     "aftnsep",
                                                     "aftnsepc",
                                                     "aftncn",
                                                     "annotation",
                                                     "atnauthor",
                                                     "atndate",
                                                     "atnicn",
                                                     "atnid",
                                                     "atnparent",
                                                     "atnref",
                                                     "atntime",
                                                     "atrfend",
                                                     "atrfstart",
                                                     "bkmkstart",
                                                     "bkmkend",
                                                     "pn",
                                                     "pntxta",
                                                     "pntxtb",
                                                     "listtable",
                                                     "listoverridetable",
                                                     "revtbl",
                                                     "rsidtbl",
                                                     "filetbl",
                                                     "generator",
                                                     "pgdsctbl",
                                                     "do",
                                                     "objdata",
                                                     "objclass",
                                                     "objname",
                                                     "comment",
                                                     "author",
                                                     "operator",
                                                     "title",
                                                     "subject",
                                                     "keywords",
                                                     "doccomm",
                                                     "creatim",
                                                     "revtim",
                                                     "printim",
                                                     "buptim",
                                                     "company",
                                                     "manager",
                                                     "category",
                                                     "hlinkbase",
                                                     "userprops",
                                                     "docvar",
                                                     "datafield",
                                                     "themedata",
                                                     "colorschememapping",
                                                     "latentstyles",
                                                     "datastore",
                                                     "xmlnstbl",
                                                     "panose",
                                                     "falt",
                                                     "fontemb",
                                                     "fontfile",
                                                     "private"};

// Builds the lookup once, on the first call: kWords first, then the underline styles, then the
// skipped destinations. emplace keeps an existing entry, so a name listed earlier wins over a
// later list.
const std::unordered_map<std::string_view, TWordInfo> &Words()
{
    static const std::unordered_map<std::string_view, TWordInfo> words = [] {
        std::unordered_map<std::string_view, TWordInfo> w(std::begin(kWords), std::end(kWords));
        for (const std::string_view name : kUnderlineWords)
            w.emplace(name, TWordInfo{TWord::Ul});
        for (const std::string_view name : kSkippedDestinations)
            w.emplace(name, TWordInfo{TWord::Skip});
        return w;
    }();
    return words;
}

// \fcharsetN to a Windows code page; 0 means the document's own.
int CodePageForCharset(int charset)
{
    // Charsets not listed, the default 0 among them, give 0, and callers then use the document's
    // own code page.
    switch (charset) {
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

// The converter name for the code pages documents use. Only these are looked up, so a
// document cannot make us open converters without end.
const char *ConverterName(int codePage)
{
    // Code pages with no name here give nullptr, and Decode then uses Windows-1252 for them.
    switch (codePage) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 852: return "IBM852";
    case 866: return "IBM866";
    case 874: return "windows-874";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 1250: return "windows-1250";
    case 1251: return "windows-1251";
    case 1253: return "windows-1253";
    case 1254: return "windows-1254";
    case 1255: return "windows-1255";
    case 1256: return "windows-1256";
    case 1257: return "windows-1257";
    case 1258: return "windows-1258";
    case 1361: return "johab";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Valid only for characters IsHexDigit accepts; OR with 0x20 lowercases A-F, so 'B' gives 'b' -
// 'a' + 10 = 11.
int HexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Printable ASCII that is plain text in RTF.
bool IsPlainText(char c) { return c >= 0x20 && c <= 0x7E && c != '\\' && c != '{' && c != '}'; }

// Characters a QTextDocument keeps for its own structure, or cannot hold alone, are
// replaced or left out, so the document built is always sound.
void Sanitize(QString &text)
{
    // True for control characters other than tab, for any surrogate (valid pairs are let through
    // below), for the paragraph separator and for the other listed code points.
    const auto needsWork = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t') || c.isSurrogate() || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC
               || u == 0xFFFE || u == 0xFFFF;
    };
    // Most runs need no change and are kept as they are, without building a copy.
    if (std::none_of(text.cbegin(), text.cend(), needsWork))
        return;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!needsWork(c)) {
            out += c;
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.unicode() == 0x2029) {
            out += QChar::LineSeparator; // paragraphs come from \par only
        } else if (c.unicode() >= 0x20 || c.isSurrogate()) {
            out += QChar::ReplacementCharacter;
        }
    }
    text = std::move(out);
}

// One forward pass over the bytes: P only moves ahead, and each token handler advances it past
// what it consumed. ReadRtf builds one per document and calls Run once; all tables and counters
// start empty for that pass.
class TRtfParser {
public:
    TRtfParser(QByteArrayView data, QTextDocument &document)
        : P(data.data()), End(data.data() + data.size()), Cursor(&document)
    {}

    void Run();

private:
    // tokens
    void GroupOpen();
    bool GroupClose(); // false once the document's outer group has closed
    void ControlWord();
    void ControlSymbol(char c);
    void HexByte();
    void TextBytes();

    void Apply(const TWordInfo &info, bool hasParam, int param);
    void ApplyText(TWord word, const TWordInfo &info, bool hasParam, int param);
    // Records the current depth; everything until that group's close brace is then ignored, nested
    // braces being only counted.
    void SkipGroup() { SkipDepth = Depth; }
    bool TakeFallback();

    // text
    void AddByte(char byte);
    void AddChar(char32_t c);
    void BeginRun();
    void StartPendingBlock();
    void DecodeRunBytes();
    void FlushRun();
    void EndParagraph();
    void Finish();

    // tables
    void CommitFont();
    void CommitColor();

    QString Decode(const QByteArray &bytes, int codePage);
    int CodePageOf(const TCharProps &chars) const;
    QTextCharFormat CharFormat(const TCharProps &chars) const;
    QTextBlockFormat BlockFormat(const TParaProps &para) const;
    std::optional<QColor> Color(int index) const;

    const char *P;
    const char *End;
    QTextCursor Cursor;

    TGroupState State;
    std::vector<TGroupState> Stack;
    int Depth = 0;        // open groups
    int Overflow = 0;     // open groups beyond kMaxDepth, which share one state
    int SkipDepth = 0;    // while not 0: everything up to the close of that group is skipped
    int Fallback = 0;     // fallback characters of a \uN still to be skipped
    bool Starred = false; // \* seen: the next control word names an ignorable destination

    // Code page for the bytes of runs whose font names none; set by \ansi, \mac, \pc, \pca and
    // \ansicpgN.
    int AnsiCodePage = 1252;
    // Font number used when a run's Font is -1; set by \deffN.
    int DefaultFont = 0;
    // Keyed by font number; once kMaxFonts numbers are stored, CommitFont only replaces existing
    // ones.
    std::map<int, TFont> Fonts;
    // Indexed by position in the colour table; nullopt is the automatic colour, which Color also
    // gives for indices outside the table.
    std::vector<std::optional<QColor>> Colors;
    // One decoder per code page, made on first use; a null entry records a converter the platform
    // lacks, so it is not tried again.
    std::map<int, std::unique_ptr<QStringDecoder>> Decoders;

    // the font table entry being read
    int FontNumber = -1;
    int FontDepth = 0; // the group the entry began in
    int FontCharset = 0;
    QByteArray FontBytes;
    QString FontName;

    // the colour table entry being read
    int Red = 0, Green = 0, Blue = 0;
    // Any of \red, \green or \blue seen in this entry; without one the entry is the automatic
    // colour.
    bool ColorGiven = false;

    // the run of text in one format not yet inserted
    TCharProps RunProps;
    QByteArray RunBytes; // code page bytes, decoded in one go so double-byte pairs hold
    QString RunText;
    bool BreakPending = false; // a \par ended the block; the next one starts on demand
    // Blocks in the document, counting the one a cleared document already holds; EndParagraph
    // compares it with kMaxBlocks.
    int Blocks = 1;
    bool LinePending = false; // the same for a \par turned into a line break
};

// Each branch consumes one token; a close of the outermost group stops reading even when bytes
// follow, and bare CR and LF bytes are not text.
void TRtfParser::Run()
{
    // Groups all inserts into one edit operation, which endEditBlock ends after Finish has written
    // the last run.
    Cursor.beginEditBlock();
    while (P < End) {
        const char c = *P;
        if (c == '{') {
            ++P;
            GroupOpen();
        } else if (c == '}') {
            ++P;
            if (!GroupClose())
                break;
        } else if (c == '\\') {
            ++P;
            // A backslash as the very last byte ends reading.
            if (P == End)
                break;
            // A letter starts a control word; any other byte is a one-character control symbol,
            // consumed here.
            if (IsLetter(*P))
                ControlWord();
            else
                ControlSymbol(*P++);
        } else if (c == '\r' || c == '\n') {
            ++P;
        } else {
            TextBytes();
        }
    }
    Finish();
    Cursor.endEditBlock();
}

void TRtfParser::GroupOpen()
{
    Fallback = 0;
    Starred = false;
    ++Depth;
    // Inside a skipped group only Depth is counted, so its matching close can be found; no state
    // is pushed, and GroupClose pops none for these.
    if (SkipDepth != 0)
        return;
    if (static_cast<int>(Stack.size()) < kMaxDepth)
        Stack.push_back(State);
    else
        ++Overflow;
}

bool TRtfParser::GroupClose()
{
    Fallback = 0;
    Starred = false;
    if (SkipDepth != 0) {
        // Groups nested in the skipped one only unwind the count.
        if (Depth > SkipDepth) {
            --Depth;
            return true;
        }
        // This brace closes the skipped group itself: skipping ends and the state saved when it
        // opened is restored below.
        SkipDepth = 0;
    }
    // Depth 1 is the {\rtf group; returning false makes Run stop. A stray close at depth 0 stops
    // it too.
    if (Depth <= 1)
        return false; // the document's group: whatever follows is not part of it
    // The group of the current font entry is closing, so the entry is committed while the state
    // still has the font table destination.
    if (State.Dest == TDest::FontTable && Depth == FontDepth)
        CommitFont(); // an entry without its semicolon
    --Depth;
    // A close that matches an unsaved open only lowers Overflow; the state stays as the deeper
    // group left it.
    if (Overflow > 0) {
        --Overflow;
    } else {
        State = Stack.back();
        Stack.pop_back();
    }
    return true;
}

bool TRtfParser::TakeFallback()
{
    if (Fallback == 0)
        return false;
    --Fallback;
    return true;
}

void TRtfParser::ControlWord()
{
    char name[kMaxNameLength];
    int length = 0;
    bool tooLong = false;
    // Letters beyond kMaxNameLength are consumed but not kept.
    while (P < End && IsLetter(*P)) {
        if (length < kMaxNameLength)
            name[length++] = *P;
        else
            tooLong = true;
        ++P;
    }
    bool hasParam = false;
    bool negative = false;
    std::int64_t value = 0;
    // A '-' counts as a sign only when a digit follows; otherwise it stays for the text.
    if (P + 1 < End && *P == '-' && IsDigit(P[1])) {
        negative = true;
        ++P;
    }
    while (P < End && IsDigit(*P)) {
        hasParam = true;
        // The value saturates at INT_MAX, so a long digit string cannot overflow; \fs99999999999
        // gives INT_MAX, which Fs then clamps to kMaxHalfPoints.
        value = std::min<std::int64_t>(value * 10 + (*P - '0'), INT_MAX);
        ++P;
    }
    // One space after a control word is its delimiter and is not text.
    if (P < End && *P == ' ')
        ++P;
    const int param = static_cast<int>(negative ? -value : value);
    const std::string_view word(name, static_cast<std::size_t>(length));

    // Binary data is skipped whatever the state, so its bytes are never read as RTF.
    if (word == "bin" && !tooLong) {
        const std::int64_t count = hasParam ? std::max(param, 0) : 0;
        P += std::min<std::int64_t>(count, End - P);
        TakeFallback();
        return;
    }
    if (SkipDepth != 0 || TakeFallback())
        return;
    const auto &words = Words();
    const auto it = tooLong ? words.end() : words.find(word);
    if (Starred) {
        Starred = false;
        if (it != words.end() && it->second.Word == TWord::Ud && State.Dest == TDest::UprAnsi) {
            State.Dest = State.UprOuter;
            return;
        }
        SkipGroup();
        return;
    }
    // Unknown words without \* are ignored, and the text of their group is still read.
    if (it != words.end())
        Apply(it->second, hasParam, param);
}

void TRtfParser::ControlSymbol(char c)
{
    // In skipped groups symbols are dropped; \' goes to HexByte before TakeFallback because its
    // digits must be consumed either way.
    if (SkipDepth != 0)
        return;
    if (c == '\'') {
        HexByte();
        return;
    }
    if (TakeFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    // Escaped braces and backslashes are literal bytes of the current code page.
    case '}': AddByte(c); break;
    case '~': AddChar(0x00A0); break;
    case '-': AddChar(0x00AD); break;
    case '_': AddChar(0x2011); break;
    case '*': Starred = true; break;
    // A backslash followed by a line break is a paragraph mark, but only in shown text.
    case '\r':
    case '\n':
        if (State.Dest == TDest::Text)
            EndParagraph();
        break;
    default: break;
    }
}

// Reads one or two hex digits, so \'e9 gives the byte 0xE9, decoded later with the run's code
// page; \' with no hex digit adds nothing.
void TRtfParser::HexByte()
{
    if (P == End || !IsHexDigit(*P))
        return;
    int value = HexValue(*P++);
    if (P < End && IsHexDigit(*P))
        value = value * 16 + HexValue(*P++);
    // The digits are consumed before the skip checks, so they are never read as text.
    if (SkipDepth != 0 || TakeFallback())
        return;
    AddByte(static_cast<char>(value));
}

void TRtfParser::TextBytes()
{
    // Runs of plain ASCII go in as one piece: the common case and the fast one.
    if (SkipDepth == 0 && Fallback == 0 && State.Dest == TDest::Text && !State.Chars.Hidden && IsPlainText(*P)) {
        BeginRun();
        const char *start = P;
        while (P < End && IsPlainText(*P))
            ++P;
        // Once code-page bytes wait in RunBytes, ASCII goes there too to keep the order; otherwise
        // it goes straight to RunText as Latin-1, which matches ASCII.
        if (RunBytes.isEmpty())
            RunText += QLatin1StringView(start, P - start);
        else
            RunBytes.append(start, P - start);
        return;
    }
    // One byte at a time, so table names receive their bytes and fallback counting sees each byte.
    const char c = *P++;
    if (SkipDepth != 0 || TakeFallback())
        return;
    // Tab is kept, other bytes below 0x20 are dropped, and bytes from 0x80 go to AddByte for
    // decoding.
    if (c == '\t')
        AddChar(u'\t');
    else if (static_cast<unsigned char>(c) >= 0x20)
        AddByte(c);
}

void TRtfParser::Apply(const TWordInfo &info, bool hasParam, int param)
{
    const auto clamp = [](int v, int lo, int hi) { return std::clamp(v, lo, hi); };
    const TWord word = info.Word;
    // Words that mean the same in every destination.
    switch (word) {
    case TWord::Ansi: AnsiCodePage = 1252; return;
    case TWord::Mac: AnsiCodePage = 10000; return;
    case TWord::Pc: AnsiCodePage = 437; return;
    case TWord::Pca: AnsiCodePage = 850; return;
    // \ansicpg without a number gives 0; Decode then finds no converter and uses Windows-1252.
    case TWord::AnsiCpg: AnsiCodePage = param; return;
    case TWord::Deff: DefaultFont = param; return;
    case TWord::Uc: State.UnicodeSkip = clamp(param, 0, kMaxUnicodeSkip); return;
    case TWord::Skip: SkipGroup(); return;
    case TWord::FontTable:
        State.Dest = TDest::FontTable;
        // No entry is open until an \f word; AddByte drops bytes before it.
        FontNumber = -1;
        return;
    case TWord::ColorTable:
        State.Dest = TDest::ColorTable;
        // A new colour table replaces any earlier one.
        Colors.clear();
        ColorGiven = false;
        return;
    case TWord::Upr:
        State.UprOuter = State.Dest;
        State.Dest = TDest::UprAnsi;
        return;
    case TWord::Ud:
        if (State.Dest == TDest::UprAnsi)
            State.Dest = State.UprOuter;
        return;
    case TWord::U: {
        // Signed 16-bit by the format; some writers put the unsigned value or a code point.
        const int c = param < 0 ? param + 0x10000 : param;
        if (State.Dest != TDest::UprAnsi && c >= 0 && c <= 0x10FFFF)
            AddChar(static_cast<char32_t>(c));
        Fallback = State.UnicodeSkip;
        return;
    }
    default: break;
    }

    // Table destinations react only to their own words; other words there are ignored.
    switch (State.Dest) {
    case TDest::FontTable:
        // Each \f starts a new entry, committing the previous one first in case its semicolon was
        // missing.
        if (word == TWord::F) {
            CommitFont();
            FontNumber = param;
            FontDepth = Depth;
            FontCharset = 0;
        } else if (word == TWord::Fcharset) {
            FontCharset = param;
        }
        return;
    case TDest::ColorTable:
        if (word == TWord::Red)
            Red = clamp(param, 0, 255), ColorGiven = true;
        else if (word == TWord::Green)
            Green = clamp(param, 0, 255), ColorGiven = true;
        else if (word == TWord::Blue)
            Blue = clamp(param, 0, 255), ColorGiven = true;
        return;
    case TDest::UprAnsi: return;
    case TDest::Text: break;
    }
    ApplyText(word, info, hasParam, param);
}

void TRtfParser::ApplyText(TWord word, const TWordInfo &info, bool hasParam, int param)
{
    const bool on = !hasParam || param != 0; // \b on, \b0 off
    TCharProps &chars = State.Chars;
    TParaProps &para = State.Para;
    const auto twips = [param] { return std::clamp(param, -kMaxTwips, kMaxTwips); };
    switch (word) {
    // \plain resets every character property, the font to -1, the document's default.
    case TWord::Plain: chars = TCharProps{}; break;
    case TWord::F: chars.Font = param; break;
    // \fs alone restores 12 pt; \fs20 gives 10 pt once CharFormat halves it.
    case TWord::Fs: chars.HalfPoints = hasParam ? std::clamp(param, 1, kMaxHalfPoints) : 24; break;
    case TWord::B: chars.Bold = on; break;
    case TWord::I: chars.Italic = on; break;
    case TWord::Ul: chars.Underline = on; break;
    case TWord::UlNone: chars.Underline = false; break;
    case TWord::Strike: chars.Strike = on; break;
    // \super and \sub overwrite each other, and \super0 or \sub0 clears either.
    case TWord::Super: chars.VAlign = on ? 1 : 0; break;
    case TWord::Sub: chars.VAlign = on ? 2 : 0; break;
    case TWord::NoSuperSub: chars.VAlign = 0; break;
    case TWord::Caps: chars.Caps = on ? 1 : 0; break;
    case TWord::SmallCaps: chars.Caps = on ? 2 : 0; break;
    case TWord::Hidden: chars.Hidden = on; break;
    // Indices are kept as given; Color ignores ones outside the table.
    case TWord::Cf: chars.Foreground = param; break;
    case TWord::Cb: chars.Background = param; break;
    case TWord::Pard: para = TParaProps{}; break;
    case TWord::Ql: para.Align = Qt::AlignLeft; break;
    case TWord::Qc: para.Align = Qt::AlignHCenter; break;
    case TWord::Qr: para.Align = Qt::AlignRight; break;
    case TWord::Qj: para.Align = Qt::AlignJustify; break;
    case TWord::Li: para.LeftTwips = twips(); break;
    case TWord::Ri: para.RightTwips = twips(); break;
    case TWord::Fi: para.FirstTwips = twips(); break;
    case TWord::Sb: para.BeforeTwips = twips(); break;
    case TWord::Sa: para.AfterTwips = twips(); break;
    case TWord::Par: EndParagraph(); break;
    case TWord::Line: AddChar(QChar::LineSeparator); break;
    case TWord::Tab: AddChar(u'\t'); break;
    case TWord::Char: AddChar(info.Char); break;
    default: break;
    }
}

void TRtfParser::AddByte(char byte)
{
    switch (State.Dest) {
    case TDest::Text:
        // Hidden text is dropped here and in AddChar.
        if (State.Chars.Hidden)
            return;
        BeginRun();
        // ASCII goes straight into RunText while no bytes wait; anything else queues in RunBytes,
        // so a lead byte and its trail byte of a double-byte code page are decoded together.
        if (RunBytes.isEmpty() && static_cast<unsigned char>(byte) < 0x80)
            RunText += QLatin1Char(byte);
        else
            RunBytes += byte;
        return;
    case TDest::FontTable:
        // Bytes before the entry's \f are ignored.
        if (FontNumber < 0)
            return;
        // A semicolon ends the entry; name bytes beyond kMaxFontNameLength are dropped.
        if (byte == ';')
            CommitFont();
        else if (FontBytes.size() < kMaxFontNameLength) {
            FontBytes += byte;
        }
        return;
    case TDest::ColorTable:
        // Only the semicolons count here; digits and other text in the colour table are ignored.
        if (byte == ';')
            CommitColor();
        return;
    case TDest::UprAnsi: return;
    }
}

void TRtfParser::AddChar(char32_t c)
{
    switch (State.Dest) {
    case TDest::Text:
        if (State.Chars.Hidden)
            return;
        BeginRun();
        // Waiting bytes are decoded first, so the character lands after them.
        DecodeRunBytes();
        // Characters above U+FFFF become a surrogate pair, U+1F600 as 0xD83D 0xDE00.
        if (c > 0xFFFF) {
            RunText += QChar(QChar::highSurrogate(c));
            RunText += QChar(QChar::lowSurrogate(c));
        } else {
            RunText += QChar(static_cast<char16_t>(c));
        }
        return;
    case TDest::FontTable:
        // Decoded bytes go into the name before the character to keep the order; characters above
        // U+FFFF are left out of font names.
        if (FontNumber >= 0 && FontName.size() < kMaxFontNameLength && c <= 0xFFFF) {
            FontName += Decode(FontBytes, CodePageForCharset(FontCharset));
            FontBytes.clear();
            FontName += QChar(static_cast<char16_t>(c));
        }
        return;
    case TDest::ColorTable:
    case TDest::UprAnsi: return;
    }
}

// Text about to be added: start a new block if a \par asked for one, and a new run if the
// format changed.
void TRtfParser::StartPendingBlock()
{
    // The block deferred by the last \par is inserted only now that content follows, and counted
    // in Blocks.
    if (BreakPending) {
        BreakPending = false;
        Cursor.insertBlock();
        ++Blocks;
    }
}

// Runs before any text goes in: opens a deferred block, writes the run when the format changed,
// and adds a pending line break in the new format.
void TRtfParser::BeginRun()
{
    StartPendingBlock();
    // A change of format writes out the run so far with its own format before the new one starts.
    if (!(State.Chars == RunProps)) {
        FlushRun();
        RunProps = State.Chars;
    }
    // A \par turned into a line break beyond the block limit joins the run that follows, in that
    // run's format.
    if (LinePending) {
        LinePending = false;
        DecodeRunBytes();
        RunText += QChar::LineSeparator;
    }
}

// Decodes with the code page of RunProps' font, under which the bytes were collected, not the
// current state's.
void TRtfParser::DecodeRunBytes()
{
    if (RunBytes.isEmpty())
        return;
    RunText += Decode(RunBytes, CodePageOf(RunProps));
    RunBytes.clear();
}

// Inserts the run at the cursor in its own format; an empty run inserts nothing, and Sanitize runs
// once over the whole run.
void TRtfParser::FlushRun()
{
    DecodeRunBytes();
    if (RunText.isEmpty())
        return;
    Sanitize(RunText);
    Cursor.insertText(RunText, CharFormat(RunProps));
    RunText.clear();
}

void TRtfParser::EndParagraph()
{
    // The block a pending break would open counts too; at the limit a \par becomes a line break
    // instead, so with Blocks at 99,999 and a break pending the next \par is turned.
    if (Blocks + (BreakPending ? 1 : 0) >= kMaxBlocks) {
        // Two such breaks with no text between: the earlier one is written before the new one is
        // set pending.
        if (LinePending)
            BeginRun(); // puts in the line break pending before this one
        LinePending = true;
        return;
    }
    // The run is written and any deferred block opened first, so the format set next belongs to
    // the paragraph this \par ends.
    FlushRun();
    StartPendingBlock();
    // The paragraph takes the group's paragraph format as it stands at the \par.
    Cursor.setBlockFormat(BlockFormat(State.Para));
    // An empty paragraph's height comes from its block's character format.
    if (Cursor.block().length() <= 1)
        Cursor.setBlockCharFormat(CharFormat(State.Chars));
    // The next block waits until text arrives, so a final \par adds no empty block.
    BreakPending = true;
}

void TRtfParser::Finish()
{
    FlushRun();
    // Text after the last \par is one more paragraph; a last \par with nothing after it
    // only closes the paragraph before, as word processors read it.
    if (!BreakPending)
        Cursor.setBlockFormat(BlockFormat(State.Para));
}

// Ends the current font entry: decodes what is left with the entry's charset, trims the name and
// stores it. Entries without a number or with an empty name are dropped. It is called at ';', at
// the next \f and at the close of the entry's group; a second call finds FontNumber -1 and stores
// nothing.
void TRtfParser::CommitFont()
{
    const int number = std::exchange(FontNumber, -1);
    const int codePage = CodePageForCharset(FontCharset);
    FontName += Decode(FontBytes, codePage);
    FontBytes.clear();
    const QString name = FontName.trimmed();
    FontName.clear();
    if (number < 0 || name.isEmpty())
        return;
    // Past kMaxFonts numbers a new font is dropped, but an existing number can still be replaced.
    if (static_cast<int>(Fonts.size()) < kMaxFonts || Fonts.count(number) != 0)
        Fonts[number] = TFont{name, codePage};
}

// Appends one entry per semicolon, so {\colortbl;\red255\green0\blue0;} gives index 0 automatic
// and index 1 red. Past kMaxColors entries are dropped, but the channels still reset for the next
// one.
void TRtfParser::CommitColor()
{
    if (static_cast<int>(Colors.size()) < kMaxColors) {
        if (ColorGiven)
            Colors.emplace_back(QColor(Red, Green, Blue));
        else
            Colors.emplace_back(std::nullopt); // the automatic colour
    }
    Red = Green = Blue = 0;
    ColorGiven = false;
}

// A run whose font has a charset uses that code page; otherwise, and for an unknown font, the
// document's.
int TRtfParser::CodePageOf(const TCharProps &chars) const
{
    const auto it = Fonts.find(chars.Font < 0 ? DefaultFont : chars.Font);
    if (it != Fonts.end() && it->second.CodePage != 0)
        return it->second.CodePage;
    return AnsiCodePage;
}

QString TRtfParser::Decode(const QByteArray &bytes, int codePage)
{
    if (bytes.isEmpty())
        return {};
    // 0 stands for the document's code page, as in TFont.
    if (codePage == 0)
        codePage = AnsiCodePage;
    // Decoders exist only for the listed code pages and are reused; Stateless makes each call
    // decode its bytes alone, carrying nothing from the previous call.
    if (const char *name = ConverterName(codePage)) {
        auto it = Decoders.find(codePage);
        if (it == Decoders.end()) {
            auto decoder = std::make_unique<QStringDecoder>(name, QStringConverter::Flag::Stateless);
            if (!decoder->isValid())
                decoder.reset(); // the platform lacks it: fall back to 1252
            it = Decoders.emplace(codePage, std::move(decoder)).first;
        }
        if (it->second)
            return it->second->decode(bytes);
    }
    // Unlisted code pages and converters the platform lacks decode as Windows-1252.
    return DecodeWindows1252(bytes);
}

std::optional<QColor> TRtfParser::Color(int index) const
{
    if (index < 0 || index >= static_cast<int>(Colors.size()))
        return std::nullopt;
    return Colors[static_cast<std::size_t>(index)];
}

QTextCharFormat TRtfParser::CharFormat(const TCharProps &chars) const
{
    QTextCharFormat format;
    // An unknown font number leaves the family unset, so the document's default font shows.
    const auto font = Fonts.find(chars.Font < 0 ? DefaultFont : chars.Font);
    if (font != Fonts.end())
        format.setFontFamilies(QStringList{font->second.Name});
    // Qt draws super- and subscripts at two thirds of the whole point size, which must
    // stay above zero.
    const int minHalfPoints = chars.VAlign != 0 ? 4 : 1;
    // For example \fs1\super is raised to 4 half points, 2 pt.
    format.setFontPointSize(std::max(chars.HalfPoints, minHalfPoints) / 2.0);
    if (chars.Bold)
        format.setFontWeight(QFont::Bold);
    if (chars.Italic)
        format.setFontItalic(true);
    if (chars.Underline)
        format.setFontUnderline(true);
    if (chars.Strike)
        format.setFontStrikeOut(true);
    if (chars.VAlign == 1)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (chars.VAlign == 2)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (chars.Caps == 1)
        format.setFontCapitalization(QFont::AllUppercase);
    else if (chars.Caps == 2)
        format.setFontCapitalization(QFont::SmallCaps);
    if (const auto color = Color(chars.Foreground))
        format.setForeground(*color);
    if (const auto color = Color(chars.Background))
        format.setBackground(*color);
    return format;
}

// Twips become pixels at 15 to one, so \li720 gives a 48-pixel left margin; \fi sets the
// first-line indent, which may be negative.
QTextBlockFormat TRtfParser::BlockFormat(const TParaProps &para) const
{
    QTextBlockFormat format;
    format.setAlignment(para.Align);
    format.setLeftMargin(para.LeftTwips / kTwipsPerPixel);
    format.setRightMargin(para.RightTwips / kTwipsPerPixel);
    format.setTextIndent(para.FirstTwips / kTwipsPerPixel);
    format.setTopMargin(para.BeforeTwips / kTwipsPerPixel);
    format.setBottomMargin(para.AfterTwips / kTwipsPerPixel);
    return format;
}

} // namespace

// Rejects input over kMaxInputBytes and anything not starting with {\rtf after an optional UTF-8
// BOM and leading whitespace; otherwise clears the document and fills it, and reports Ok, since
// any bytes after the header are parsed somehow.
TRtfReadResult ReadRtf(const QByteArray &data, QTextDocument &document)
{
    TRtfReadResult result;
    if (data.size() > kMaxInputBytes) {
        result.Error = QStringLiteral("The file is larger than %1.").arg(ByteSizeText(kMaxInputBytes));
        return result;
    }
    QByteArrayView rtf = WithoutUtf8Bom(data);
    const auto isSpace = [](char c) { return std::string_view(" \t\r\n\f\v").find(c) != std::string_view::npos; };
    while (!rtf.isEmpty() && isSpace(rtf.front()))
        rtf = rtf.sliced(1);
    // Only this prefix is checked; any version number after it passes.
    if (!rtf.startsWith("{\\rtf")) {
        result.Error = kNotRtf;
        return result;
    }

    // Undo history is of no use for a loaded document and would double the memory.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    // The document is cleared only after both checks pass, so a rejected file leaves it as it was.
    document.clear();
    TRtfParser(rtf, document).Run();
    // The caller's undo setting is put back after the parse.
    document.setUndoRedoEnabled(undo);
    result.Ok = true;
    return result;
}

} // namespace sp
