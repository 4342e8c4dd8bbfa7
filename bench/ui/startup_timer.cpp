// startup_timer RUNS PROGRAM [ARGS]: starts PROGRAM RUNS times and prints the median time
// from just before exec to the monotonic time the program prints at its first paint [ms],
// and the median resident memory it prints beside that time [MB].
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct TRun {
    double Ms = -1; ///< to the first paint; negative on failure
    double Mb = 0;  ///< resident memory then
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

TRun RunOnce(char **argv)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const long long start = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(argv[0], argv);
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long paintNs = 0;
    long rssKb = 0;
    if (std::sscanf(out.c_str(), "%lld %ld", &paintNs, &rssKb) != 2 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {static_cast<double>(paintNs - start) / 1e6, static_cast<double>(rssKb) / 1024};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_timer RUNS PROGRAM [ARGS]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> times, sizes;
    RunOnce(argv + 2); // warm the file cache
    for (int i = 0; i < runs; ++i) {
        const TRun run = RunOnce(argv + 2);
        if (run.Ms < 0) {
            std::fprintf(stderr, "startup_timer: %s failed\n", argv[2]);
            return 1;
        }
        times.push_back(run.Ms);
        sizes.push_back(run.Mb);
    }
    std::printf("%.1f %.1f\n", Median(times), Median(sizes));
    return 0;
}
