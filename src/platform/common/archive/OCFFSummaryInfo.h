#pragma once
// Summary information of a document: title, author and the other fields a
// file manager or the document properties show. Read from legacy compound
// files; new documents start from CreateDefault.

#include <cstdint>
#include <ctime>
#include <string>

class OCFFSummaryInfo {
public:
    std::wstring title;
    std::wstring subject;
    std::wstring author;
    std::wstring keywords;
    std::wstring comments;
    std::wstring templateName;
    std::wstring lastAuthor;
    std::wstring appName;
    std::int64_t revision = 0;
    std::time_t created = 0;   // 0 when unknown
    std::time_t modified = 0;
    std::int64_t pageCount = 0;
    std::int64_t wordCount = 0;
    std::int64_t charCount = 0;
    std::string thumbnail;     // raw clipboard-format bytes, empty when none

    void SetAppName(std::wstring name) { appName = std::move(name); }

    // A summary for a new document: the author is the user's full name from
    // the account database, else the login name.
    static OCFFSummaryInfo CreateDefault();
    static std::wstring DefaultAuthor();
};
