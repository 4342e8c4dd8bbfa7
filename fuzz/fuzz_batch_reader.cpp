// The --batch reader on arbitrary bytes (the first byte chooses whether the design check
// runs). Besides not crashing, it checks what the user would see: no control character from
// the input reaches standard error, no message runs long whatever a line holds, every row
// written is one whole line, and the exit status agrees with the messages (a warning about
// ignored columns aside).
#include "cli/batch.h"
#include "cli/messages.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace {

// Longer than any message: its fixed words, a line number and 60 quoted characters, each
// at most 4 bytes or escaped to 4.
constexpr std::size_t kMaxMessage = 1024;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// Printable text in lines: no control character but the line feed, and ending in one.
bool PlainLines(std::string_view text, std::size_t maxLine)
{
    std::size_t lineStart = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c == '\n') {
            if (k - lineStart > maxLine)
                return false;
            lineStart = k + 1;
        } else if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return lineStart == text.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    std::optional<sp::TDesignInputs> check;
    if (data[0] & 1)
        check.emplace();
    std::istringstream in(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));

    char *outText = nullptr, *errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE *out = open_memstream(&outText, &outSize);
    std::FILE *err = open_memstream(&errText, &errSize);
    sp::TOutput output(out);
    const int status = output.Finish(err, sp::RunBatch(in, output, err, check));
    std::fclose(out);
    std::fclose(err);
    const std::string_view written(outText, outSize), messages(errText, errSize);

    Check(status == 0 || status == 1);
    Check(PlainLines(messages, kMaxMessage));
    Check(PlainLines(written, 1 << 16));
    // Without the check, its columns are ignored with one warning first, which is no failure.
    constexpr std::string_view kIgnored = "sectionprops-cli: without --check these columns are ignored: ";
    const std::string_view problems =
        !check && messages.starts_with(kIgnored) ? messages.substr(messages.find('\n') + 1) : messages;
    Check((status == 0) == problems.empty());
    for (std::size_t at = 0; at < problems.size(); at = problems.find('\n', at) + 1)
        Check(problems.substr(at, 5) == "line ");
    // The column line, then a row for each line after the header at most.
    const auto lines = static_cast<std::size_t>(std::count(data + 1, data + size, '\n')) + 1;
    Check(static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n')) <= lines);
    std::free(outText);
    std::free(errText);
    return 0;
}
