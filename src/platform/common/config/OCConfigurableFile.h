#pragma once
// A configurable kept in a file of its own (a property file): galleries and
// option sets. The deriving class is also the object's IPropHandler; it names
// the file and builds the contents to use when nothing is stored.

#include "platform/common/config/OCConfigurable.h"

#include <filesystem>

class IPropHandler;

class OCConfigurableFile : public OCConfigurable {
public:
    virtual std::filesystem::path GetConfigurationFile() const = 0;
    virtual void BuildDefaultConfiguration() = 0;

    // Reads the file; without a readable one, builds the defaults. True when
    // the file was read.
    bool LoadDefaultConfiguration() override;
    // Writes the file; the old one stays when writing fails.
    bool SaveDefaultConfiguration() override;
    // The key is the file here.
    std::wstring GetDefaultKey() const override { return {}; }
    bool LoadConfiguration(const std::wstring&) override { return LoadDefaultConfiguration(); }
    bool SaveConfiguration(const std::wstring&) override { return SaveDefaultConfiguration(); }

private:
    IPropHandler* Handler();
};
