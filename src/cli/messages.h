// What the tool tells the user on standard error, and its standard output, which must take
// everything or say that it did not.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace sp {

/// Writes `message` and a line feed to `err`. Control characters (escape sequences, NULs)
/// that came from the input are shown as \xNN; line feeds stay.
void PrintMessage(std::FILE *err, std::string_view message);

/// Message texts carry carriage returns for the window's dialogs; a terminal wants line feeds.
std::string ForTerminal(std::string text);

/// The output of one run. Remembers why the first write failed (a full disk, a closed
/// descriptor): stdio forgets that by the time it is asked, and a later write may succeed.
class TOutput {
public:
    explicit TOutput(std::FILE *file) : m_file(file) {}

    /// Writes `bytes`; after a failure writes nothing more.
    void Write(std::string_view bytes);
    /// Whether a write has failed (a run may stop early then: nothing more gets through).
    bool Failed() const { return m_error != 0; }
    /// Flushes; returns `status` when everything was written, otherwise says on `err`
    /// "sectionprops-cli: cannot write the output: REASON" and returns 1 (a usage error keeps 2).
    int Finish(std::FILE *err, int status);

private:
    void Fail();

    std::FILE *m_file;
    int m_error = 0; // errno of the first failure
};

} // namespace sp
