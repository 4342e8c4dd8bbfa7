// The input file reader on arbitrary bytes. Besides not crashing, it checks that what was
// read, written into those same bytes (as Save does into an existing file), reads back
// unchanged, and that the text layer gives back every text it decoded.
#include "document/inputfile.h"
#include "document/textencoding.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const sp::TInputFileReadResult read = sp::ReadInputFileBytes(bytes);
    if (!read.Ok || read.Data.Comments.size() > sp::kMaxCommentLines)
        std::abort();

    const QByteArray written = sp::WriteInputFileBytes(bytes, read.Data);
    const sp::TInputFileReadResult reread = sp::ReadInputFileBytes(written);
    if (!reread.IdentityOk || !(reread.Data == read.Data))
        std::abort();

    const QString text = sp::DecodeText(bytes);
    if (sp::DecodeText(sp::EncodeText(text)) != text)
        std::abort();
    return 0;
}
