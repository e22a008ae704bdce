#include "tests/support/NoUnnamedFiles.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

bool RefuseUnnamedFilesAndExchanges()
{
#if defined(__x86_64__)
    // A system-call filter: open and openat with the unnamed-file flag fail, openat2 (whose flags it cannot read)
    // is not there, as on an older system, so that its callers fall back to openat, and renameat2 with the exchange
    // flag fails as where the file system cannot exchange; all else passes. The flags are an int, in the low half of
    // their argument.
    constexpr std::uint32_t kAllow = SECCOMP_RET_ALLOW;
    constexpr std::uint32_t kRefuse = SECCOMP_RET_ERRNO | EOPNOTSUPP;
    constexpr std::uint32_t kMissing = SECCOMP_RET_ERRNO | ENOSYS;
    constexpr std::uint32_t kCannotExchange = SECCOMP_RET_ERRNO | EINVAL;
    // The flag's own bit: O_TMPFILE also holds O_DIRECTORY, which opening a folder takes.
    constexpr std::uint32_t kUnnamed = O_TMPFILE & ~O_DIRECTORY;
    std::array<sock_filter, 17> program = { {
        /* 0 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        /* 1 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 11), // else to 13
        /* 2 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        /* 3 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 3, 0), // to 7
        /* 4 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 4, 0), // to 9
        /* 5 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat2, 9, 0), // to 15
        /* 6 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 4, 6), // to 11, else to 13
        /* 7 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        /* 8 */ BPF_STMT(BPF_JMP | BPF_JA, 1), // to 10
        /* 9 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[1])),
        /* 10 */ BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kUnnamed, 3, 2), // to 14, else to 13
        /* 11 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
        /* 12 */ BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_EXCHANGE, 3, 0), // to 16, else to 13
        /* 13 */ BPF_STMT(BPF_RET | BPF_K, kAllow),
        /* 14 */ BPF_STMT(BPF_RET | BPF_K, kRefuse),
        /* 15 */ BPF_STMT(BPF_RET | BPF_K, kMissing),
        /* 16 */ BPF_STMT(BPF_RET | BPF_K, kCannotExchange),
    } };
    const sock_fprog filter { static_cast<unsigned short>(program.size()), program.data() };
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
#else
    return false;
#endif
}
