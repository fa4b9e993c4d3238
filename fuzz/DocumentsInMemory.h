#pragma once

#include "Ecoform/TFileSystem.h"
#include "testsupport/TMemoryFileSystem.h"

namespace Fuzz {

// While it lives, the documents are read and written in memory, so that
// fuzzed names and contents never reach the disk.
class TDocumentsInMemory {
public:
    TDocumentsInMemory() { Ecoform::SetDocumentFileSystem(&fileSystem); }
    ~TDocumentsInMemory() { Ecoform::SetDocumentFileSystem(nullptr); }
    TDocumentsInMemory(const TDocumentsInMemory &) = delete;
    TDocumentsInMemory &operator=(const TDocumentsInMemory &) = delete;

    Ecoform::TMemoryFileSystem fileSystem;
};

} // namespace Fuzz
