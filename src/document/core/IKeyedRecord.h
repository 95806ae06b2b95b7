#pragma once
// A record the document keeps under a key of its bag: told its document and
// key when the document makes it (a new document, or a file without it) and
// when it reads it, so that one class can serve several keys and a record
// can reach its document.
#include <string>

class KendrelDoc;

class IKeyedRecord {
public:
    virtual ~IKeyedRecord() = default;
    // `made`: a new record, not one read from a file.
    virtual void OnAttached(KendrelDoc& document, const std::wstring& key, bool made) = 0;
};
