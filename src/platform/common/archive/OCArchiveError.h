#pragma once
// Error codes of the compressed archive and the interface through which its
// errors reach the user. The GUI installs a reporter; without one, errors go
// to the standard error stream.

#include <string>

enum class OCArchiveError : int {
    None = 0,
    NotOpen,        // no archive is open
    AlreadyOpen,    // an archive is open already
    FileNotFound,   // the file does not exist
    NotArchive,     // the file is not a compressed archive
    Corrupt,        // truncated or damaged archive or entry
    EntryNotFound,  // no entry of that name
    UnsafeName,     // entry name with "..", an absolute path or a link
    DuplicateName,  // two entries share one name
    TooLarge,       // an entry is larger than the limit
    ReadOnly,       // writing to an archive opened for reading
    Unsupported,    // encrypted entry or unknown compression
    ReadFailed,     // the file could not be read
    WriteFailed,    // the file could not be written
    FileExists,     // creating without overwrite over an existing file
};

class IOCArchiveErrorReporter {
public:
    virtual ~IOCArchiveErrorReporter() = default;
    virtual void ReportArchiveError(OCArchiveError code, const std::wstring& text) = 0;
};
