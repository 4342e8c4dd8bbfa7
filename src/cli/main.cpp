#include "cli/cli.h"
#include "document/atomicfile.h"

#include <csignal>
#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    sp::IgnoreFileSizeSignal();
    // A reader that leaves early (| head) makes writes fail with EPIPE, which the output
    // reports as any other write failure, instead of the signal ending the program unheard.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    return sp::RunCli(args, std::cin, stdout, stderr);
}
