#pragma once
// Translation of user-interface texts. The program can collect every text it
// shows, by category, into a folder for translators, and can load translated
// texts from such a folder. Without a loaded translation every text is kept
// as it is. Safe to call from any thread.

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

class OCTranslate {
public:
    // Categories of texts kept in documents.
    enum Category : int {
        LABEL_TEXT = 10,  // an object's label
        ANCHOR_NAME = 16, // the name of an anchor on an object
    };

    // The folder used when none is given: "translation" in the program's
    // folder under the user's data folder.
    static std::filesystem::path DefaultFolder();
    // The file inside a translation folder.
    static std::filesystem::path FileIn(const std::filesystem::path& folder);

    // Starts collecting the texts passed to Translate.
    static void InitTranslationExport(const std::filesystem::path& folder);
    // Loads translated texts from the folder; false when it holds none that can be read.
    static bool InitTranslation(const std::filesystem::path& folder);
    // Writes the collected texts; each starts out translated as itself.
    // The previous file stays intact when the write fails.
    static bool ExportTranslation(const std::filesystem::path& folder);

    // Replaces `text` by its translation in `category`; true when replaced.
    static bool Translate(int category, std::wstring& text);

    // Forgets the loaded and collected texts.
    static void Reset();

private:
    static OCTranslate& Instance();

    std::mutex m_lock;
    bool m_collecting = false;
    std::set<std::pair<int, std::wstring>> m_collected;
    std::map<std::pair<int, std::wstring>, std::wstring> m_translations;
};
