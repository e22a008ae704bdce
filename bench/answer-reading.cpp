// How the update check's HTTP client finds the end of an answer's head as the bytes arrive: the CPU time to read a
// head that is one long line, fed a byte at a time, in 16-byte pieces and, as the reference, in one piece, at two
// sizes. Time that grows with the size grows 16 times from 64 KiB to 1 MiB; time that grows with its square, 256
// times. Run by bench/answer-reading; prints one table.

#include "platform/net/HttpMessage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::http::ResponseReader;

constexpr int kRounds = 11;

// A whole answer of exactly `size` bytes (at most the reader's limit): its status line, a length of 0, then one
// header line that fills the rest of the head.
std::string HeadOfOneLongLine(std::size_t size)
{
    const std::string start = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\nX-Long: ";
    const std::string end = "\r\n\r\n";
    return start + std::string(size - start.size() - end.size(), 'a') + end;
}

double CpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median CPU time of reading the answer fed in pieces of `piece` bytes; fails when the reader did not find the
// whole answer, so that nothing else is measured.
double ReadingMs(const std::string& answer, std::size_t piece)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        ResponseReader reader;
        const double start = CpuMs();
        for (std::size_t offset = 0; offset < answer.size(); offset += piece)
            reader.Add(std::string_view(answer).substr(offset, piece));
        times.push_back(CpuMs() - start);
        if (!reader.Complete() || reader.TooLarge() || reader.Status() != 200) {
            std::fprintf(stderr, "answer-reading: the reader did not read the head whole\n");
            std::exit(1);
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    // Memory is taken from the heap and kept there between rounds: otherwise each round of the 1 MiB answer, and not
    // of the small one, would get fresh pages from the kernel, whose zeroing would be counted and would drown the
    // reading measured here.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    constexpr std::size_t kSmall = 64 * 1024;
    constexpr std::size_t kLarge = ResponseReader::kLimit;
    const std::string small = HeadOfOneLongLine(kSmall);
    const std::string large = HeadOfOneLongLine(kLarge);
    const struct
    {
        const char* fed;
        std::size_t piece;
    } ways[] = { { "a byte at a time", 1 }, { "in 16-byte pieces", 16 }, { "in one piece (reference)", kLarge } };

    const double reference = ReadingMs(large, kLarge);
    std::printf("| head of one line, fed | 64 KiB | 1 MiB | 1 MiB / 64 KiB (16 linear, 256 square) | 1 MiB / "
                "reference |\n|---|---|---|---|---|\n");
    for (const auto& way : ways) {
        const double smallMs = ReadingMs(small, way.piece);
        const double largeMs = way.piece == kLarge ? reference : ReadingMs(large, way.piece);
        std::printf("| %s | %.3f ms | %.3f ms | %.1f | %.1f |\n", way.fed, smallMs, largeMs,
            largeMs / std::max(smallMs, 1e-3), largeMs / std::max(reference, 1e-3));
    }
    return 0;
}
