#pragma once
// The engine's own story formats, each readable and writable:
//  - the named-property form (XML of the story's properties), which
//    carries every attribute the program's classes write;
//  - the native form, the story's archive record, under the clipboard
//    name the host gives it;
//  - plain text (UTF-8), without attributes.

#include "platform/story/CExportFormat.h"
#include "platform/story/CImportFormat.h"

namespace Story {

// The clipboard names of the engine's own forms.
inline constexpr char kPropertyFormatName[] = "StoryKit Story Properties";
inline constexpr char kPlainFormatName[] = "text/plain;charset=utf-8";
inline constexpr char kNativeFormatName[] = "StoryKit Story";

class CImportFormatIClassProperty : public CImportFormat {
public:
    CImportFormatIClassProperty() : CImportFormat(kPropertyFormatName, L"Story", L"") {}
    bool Import(const std::string& data, CStory::Fragment& piece) const override;
};

class CExportFormatIClassProperty : public CExportFormat {
public:
    CExportFormatIClassProperty() : CExportFormat(kPropertyFormatName, L"Story", L"") {}
    bool Export(const CStory& story, size_t from, size_t to, std::string& data) const override;
};

class CImportFormatNative : public CImportFormat {
public:
    using CImportFormat::CImportFormat;
    bool Import(const std::string& data, CStory::Fragment& piece) const override;
};

class CExportFormatNative : public CExportFormat {
public:
    using CExportFormat::CExportFormat;
    bool Export(const CStory& story, size_t from, size_t to, std::string& data) const override;
};

class CImportFormatPlain : public CImportFormat {
public:
    CImportFormatPlain() : CImportFormat(kPlainFormatName, L"Text", L"*.txt") {}
    bool IsPlain() const override { return true; }
    // Invalid UTF-8 sequences read as U+FFFD.
    bool Import(const std::string& data, CStory::Fragment& piece) const override;
};

class CExportFormatPlain : public CExportFormat {
public:
    CExportFormatPlain() : CExportFormat(kPlainFormatName, L"Text", L"*.txt") {}
    bool IsPlain() const override { return true; }
    // Paragraph ends are written as line feeds.
    bool Export(const CStory& story, size_t from, size_t to, std::string& data) const override;
};

} // namespace Story
