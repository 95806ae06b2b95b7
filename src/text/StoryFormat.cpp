#include "text/StoryFormat.h"

#include "platform/common/OCResString.h"

#include <array>

namespace {

constexpr unsigned kTextDescription = 5010;       // the program's own text
constexpr unsigned kOlderTextDescription = 5011;  // the older product's text
constexpr unsigned kTextExtensions = 25289;

using K = StoryFormat::Kind;

// Newest native archive first, so that a paste takes the richest form offered.
constexpr std::array kImport{
    StoryFormat{K::NamedProperties, 0, 0, 0},
    StoryFormat{K::Native, kTextDescription, 1644, kTextExtensions},
    StoryFormat{K::Native, kTextDescription, 1643, kTextExtensions},
    StoryFormat{K::Native, kTextDescription, 1642, kTextExtensions},
    StoryFormat{K::Native, kOlderTextDescription, 1645, 0},
    StoryFormat{K::EngineDefaults, 0, 0, 0},
};

constexpr std::array kExport{
    StoryFormat{K::NamedProperties, 0, 0, 0},
    StoryFormat{K::EngineDefaults, 0, 0, 0},
    StoryFormat{K::ObjectStyles, 0, 0, 0},
};

std::wstring Text(unsigned id)
{
    return id ? OCResString(id).AsCString() : std::wstring();
}

} // namespace

std::wstring StoryFormat::GetDescription() const
{
    return Text(descriptionId);
}

std::wstring StoryFormat::GetClipboardName() const
{
    return Text(clipboardNameId);
}

std::wstring StoryFormat::GetExtensions() const
{
    return Text(extensionsId);
}

std::span<const StoryFormat> StoryFormat::ImportFormats()
{
    return kImport;
}

std::span<const StoryFormat> StoryFormat::ExportFormats()
{
    return kExport;
}
