#pragma once

// Makes the process meet every file system as one that makes no file without a name and cannot exchange two names
// (as some network and older ones): from now on, and in every thread started after, opening with O_TMPFILE fails
// with EOPNOTSUPP, and renameat2 with RENAME_EXCHANGE with EINVAL. It cannot be undone, so a test process calls it
// first, before any thread starts. False where the system does not let it.
bool RefuseUnnamedFilesAndExchanges();
