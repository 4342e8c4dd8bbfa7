/*
 * Writes messages to standard error through AppendEscaped, and keeps the first write error on
 * standard output in TOutput so that Finish can report it and turn the exit status into a failure.
 */
#include "cli/messages.h"

#include "run/quoted.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace sp {

void PrintMessage(std::FILE *err, std::string_view message)
{
    std::string text;
    text.reserve(message.size() + 1);
    AppendEscaped(text, message, true);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), err);
}

std::string ForTerminal(std::string text)
{
    for (char &c : text)
        if (c == '\r')
            c = '\n';
    return text;
}

void TOutput::Fail()
{
    // Only the first failure is kept; when errno was left unset the failure is recorded as EIO, so
    // that Failed() still turns true.
    if (m_error == 0)
        m_error = errno != 0 ? errno : EIO;
}

void TOutput::Write(std::string_view bytes)
{
    if (m_error != 0 || bytes.empty())
        return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
        Fail();
}

int TOutput::Finish(std::FILE *err, int status)
{
    errno = 0;
    if (std::fflush(m_file) != 0)
        Fail();
    if (std::ferror(m_file)) // written past this class
        Fail();
    if (m_error == 0)
        return status;
    PrintMessage(err, std::string("sectionprops-cli: cannot write the output: ") + std::strerror(m_error));
    // A status of 2 stays 2; a status of 0 or 1 becomes 1.
    return status == 2 ? 2 : 1;
}

} // namespace sp
