#pragma once
// The formats in which stories are copied, pasted, imported and exported, in
// the order the importer and exporter try them. Texts are string-table ids;
// 0 means the engine's own for that format, or none.

#include <span>
#include <string>

struct StoryFormat {
    enum class Kind {
        NamedProperties, // the stories' property-tree form
        Native,          // the text engine's archive of a related product
        EngineDefaults,  // the formats the engine adds itself
        ObjectStyles,    // object styles of the text (export only)
    };

    Kind kind;
    unsigned descriptionId;
    unsigned clipboardNameId;
    unsigned extensionsId;

    // The string-table texts; empty for 0.
    std::wstring GetDescription() const;
    std::wstring GetClipboardName() const;
    std::wstring GetExtensions() const;

    static std::span<const StoryFormat> ImportFormats();
    static std::span<const StoryFormat> ExportFormats();
};
