#pragma once
// Importers of word-processor files into a piece of story: Rich Text Format
// and Word 2007 documents (DOCX), with their paragraph and character styles
// (made in the style sheet given), bold, italic, underline, type size and
// face, alignment, tabs and breaks. What the engine cannot hold is left out:
// tables come in as their cells' paragraphs, pictures and embedded objects
// are dropped. Nothing in a file makes the importer read another file: linked
// pictures, included files and objects of other programs are never opened.
// Damaged files are refused with a message.

#include "platform/story/CImportFormat.h"
#include "platform/story/CStory.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Story {

class CStyleSheet;

namespace TextImport {

// Budgets that keep a hostile file from taking the machine: the text it may
// give, and how deep its groups may nest.
constexpr size_t kMaxCharacters = 32u << 20;
constexpr size_t kMaxDepth = 512;

// False, with the reason in error (when given), for data that is not a
// document of the kind or is damaged. Styles go into the sheet when one is given.
bool ImportRtf(const std::string& data, CStory::Fragment& piece, CStyleSheet* sheet, std::wstring* error);
bool ImportDocx(const std::string& data, CStory::Fragment& piece, CStyleSheet* sheet, std::wstring* error);
// A file by what it holds (a Rich Text Format header, a zip package) or,
// failing that, as plain text; files over kMaxFileSize are refused.
constexpr uint64_t kMaxFileSize = 256u << 20;
bool ImportFile(const std::filesystem::path& path, CStory::Fragment& piece, CStyleSheet* sheet, std::wstring* error);

// Plain text's characters: UTF-8 (a byte-order mark is dropped) or UTF-16
// with its mark; what does not decode reads as U+FFFD.
std::wstring DecodePlain(const std::string& data);

} // namespace TextImport

class CImportFormatRtf : public CImportFormat {
public:
    CImportFormatRtf() : CImportFormat("Rich Text Format", L"Rich Text Format", L"*.rtf") {}
    bool Import(const std::string& data, CStory::Fragment& piece) const override
    {
        return TextImport::ImportRtf(data, piece, nullptr, nullptr);
    }
};

class CImportFormatDocx : public CImportFormat {
public:
    CImportFormatDocx() : CImportFormat("Word 2007 Format", L"Word 2007 Format", L"*.docx") {}
    bool Import(const std::string& data, CStory::Fragment& piece) const override
    {
        return TextImport::ImportDocx(data, piece, nullptr, nullptr);
    }
};

} // namespace Story
