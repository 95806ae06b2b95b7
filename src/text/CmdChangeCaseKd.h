#pragma once
// Change of case whose title case leaves alone the words of a per-language
// exceptions file ("a", "of", "the"...): a UTF-16 text of words, with "//"
// comments to the end of the line. Each language's list is read when its
// first word is met.

#include "platform/story/CCmdChangeCase.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CmdChangeCaseKd : public Story::CCmdChangeCase {
public:
    // The exceptions file of a language (its BCP 47 code); empty for none.
    using ExceptionsFile = std::function<std::filesystem::path(const std::wstring& language)>;

    CmdChangeCaseKd(Story::CStory* story, Story::CSelection* selection, size_t from, size_t to, Type type,
                    ExceptionsFile files);

    // The words of a file's text, lower-cased and sorted.
    static std::vector<std::wstring> ParseExceptions(std::wstring_view text);
    // A file that is not UTF-16 text (odd size, or no signature and no
    // little-endian text) gives no words.
    static std::vector<std::wstring> LoadExceptions(const std::filesystem::path& file);

protected:
    bool IsTitleCaseException(const std::wstring& word, const Story::CGlyphAttsDelta& atts) const override;

private:
    ExceptionsFile m_files;
    mutable std::wstring m_language;
    mutable bool m_loaded = false;
    mutable std::vector<std::wstring> m_words;
};
