#pragma once
// An exported file: its text is converted to the site's code page and
// written under a temporary name, then renamed into place when closed, so
// an interrupted export never leaves a half-written file.
#include "web/export/engine/HTMLExportTarget.h"

#include <filesystem>
#include <string>

class HTMLExportFile : public HTMLExportTarget {
public:
    HTMLExportFile(std::filesystem::path path, int codePage, bool byteOrderMark = false);
    // Writes the file (folders made as needed); false with a reason when it
    // cannot be written, and whatever was there stays.
    bool Close(std::string* error = nullptr);

protected:
    void WriteRaw(std::wstring_view text) override { m_text += text; }

private:
    std::filesystem::path m_path;
    int m_codePage;
    bool m_byteOrderMark;
    std::wstring m_text;
};
