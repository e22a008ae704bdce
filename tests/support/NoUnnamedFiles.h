#pragma once

// Makes the process meet every file system as one that makes no file without a name (as some network and older
// ones do): from now on, and in every thread started after, opening with O_TMPFILE fails with EOPNOTSUPP. It cannot
// be undone, so a test process calls it first, before any thread starts. False where the system does not let it.
bool RefuseUnnamedFiles();
