#pragma once
// The questions the resource manager asks about a missing linked file.
// The program answers with message boxes and a file dialog; tests answer in code.
#include <filesystem>
#include <string>

class IResourcePrompt {
public:
    // Answers of AskMissing: yes, no, yes to all, no to all.
    enum Answer { kYes = 0, kNo = 1, kYesToAll = 2, kNoToAll = 3 };

    virtual ~IResourcePrompt() = default;
    virtual Answer AskMissing(const std::wstring& message) = 0;
    // A replacement file chosen by the user; false when cancelled.
    virtual bool ChooseReplacement(const std::wstring& title, const std::filesystem::path& missing,
                                   std::filesystem::path& chosen) = 0;
    // A warning the user reads (zero-length files).
    virtual void Warn(const std::wstring& message) = 0;
};
