#pragma once
// What the application's file dialog for documents and templates proposes:
// its folders, filters and default name, and the folder it remembers per
// file extension once the user has chosen.

#include <filesystem>
#include <string>
#include <vector>

class OCRegistry;

struct FileNameFilter {
    std::wstring text;    // "Veltora Document (*.vtp)"
    std::wstring pattern; // "*.vtp"
    bool operator==(const FileNameFilter&) const = default;
};

class FileNamePrompt {
public:
    struct Request {
        std::wstring fileName;                    // proposed name, with or without folder or extension
        bool addTemplateFilter = false;
        bool wizardMode = false;                  // template authoring adds zip archives
        std::vector<FileNameFilter> typeFilters;  // the document types' own; empty entries are skipped
    };
    struct Plan {
        std::wstring defaultExt;                  // without the dot
        std::wstring defaultFile;                 // the proposed name without its folder
        std::filesystem::path initialFolder;      // empty when there is none
        std::filesystem::path documentFolder;
        std::filesystem::path templateFolder;
        std::vector<FileNameFilter> filters;
        std::wstring selectedPattern;             // "*.<ext>"
    };

    // `user` holds the remembered folders (section "Directories", one value
    // per extension); `documents` and `myTemplates` are the fall-backs.
    static Plan Make(const Request& request, const OCRegistry* user, const std::filesystem::path& documents,
                     const std::filesystem::path& myTemplates);

    // Remembers the chosen file's folder for the chosen file's extension.
    static bool Remember(OCRegistry& user, const std::filesystem::path& chosen);
};
