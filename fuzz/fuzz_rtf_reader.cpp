// libFuzzer target: any byte sequence given to the RTF reader must neither crash nor hang.
#include "document/rtfreader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

// Font matching keeps fontconfig objects that LeakSanitizer cannot see Qt's caches hold.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Text documents need fonts, so a (window-less) GUI application.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    const sp::TRtfReadResult result = sp::ReadRtf(bytes, document);
    if (result.Ok == !result.Error.isEmpty())
        std::abort(); // exactly one of the two
    // Laying the document out walks every block and format the reader made.
    document.setTextWidth(400);
    (void)document.size();
    (void)document.toPlainText();
    return 0;
}
