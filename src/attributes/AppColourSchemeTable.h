#pragma once
// The application's library of colour schemes, kept in a per-user file
// (setting "ColourSchemes" of "Directories", "Data\ColourSchemes.zip" by
// default) and loaded on first use; without a file it holds the one default
// scheme. Older files' items (a name and colours under slot names) are read
// too.
#include "attributes/ColourSchemeTable.h"
#include "platform/common/config/OCConfigurableFile.h"

#include <filesystem>

class AppColourSchemeTable : public ColourSchemeTable, public OCConfigurableFile {
public:
    static AppColourSchemeTable& GetInstance();
    // The scheme of a new site and of a fresh installation: "Default".
    static Kernel::CPtr<ColourScheme> MakeDefaultColourScheme();

    std::filesystem::path GetConfigurationFile() const override;
    void BuildDefaultConfiguration() override;
    // Items of the file as "SchemeData"; an empty slot writes none.
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;

    // A table of its own, reading and writing the given file (for a second
    // library and for tests); GetInstance uses the per-user file.
    explicit AppColourSchemeTable(std::filesystem::path file = {}) : m_file(std::move(file)) {}

protected:
    void LoadContents() override;

private:
    std::filesystem::path m_file;
};
