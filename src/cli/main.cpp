#include "cli/cli.h"
#include "document/atomicfile.h"

#include <iostream>

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    sp::IgnoreFileSizeSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    return sp::RunCli(args, std::cin, stdout, stderr);
}
