#pragma once
// The open documents recorded at the end of a desktop session under
// "Restart data" in the user's settings, and reopened at the next start:
// modified ones from copies under their own names and titles.
#include <filesystem>
#include <functional>

class IRestartSession;
class OCRegistry;

class RestartData {
public:
    static constexpr const wchar_t* kSection = L"Restart data";
    // Temporary names for the copies; by default new names in the temporary folder.
    using TempNameMaker = std::function<std::filesystem::path(const wchar_t* extension)>;

    explicit RestartData(OCRegistry& registry, TempNameMaker tempNames = {});

    void SaveRestartDocuments(IRestartSession& session);
    // True when at least one entry led to an open attempt. The list is gone afterwards.
    bool RecoverRestartDocuments(IRestartSession& session);
    void DeleteRestartData();

private:
    std::filesystem::path NewTempName(const wchar_t* extension);

    OCRegistry& m_registry;
    TempNameMaker m_tempNames;
};
