#pragma once
// The grammar engine the proof reader drives: sessions (16-bit ids, one per
// language) that check one sentence at a time and report its problems one
// by one, each with a rule (category) number, its place in the sentence, a
// description and replacements. The rules are phrases of a pattern file and
// a few checks of the engine's own (doubled words, a sentence that starts
// in lower case). Text is wide, so offsets count characters of any script.
//
// Pattern file: UTF-8 lines "rule<TAB>phrase<TAB>replacements<TAB>description";
// replacements are separated by " -OR- "; '#' starts a comment line. A
// phrase matches whole words, ignoring case.

#include <cstdint>
#include <filesystem>
#include <string>

namespace GrammarEngine {

// Rules the engine checks itself.
constexpr int kCapitalisationRule = 21;
constexpr int kDoubledWordRule = 29;

// A new session when the part-of-speech file exists (the second file is
// optional); -1 otherwise.
int16_t OpenSession(const std::filesystem::path& posP, const std::filesystem::path& posM);
void CloseSession(int16_t session);
bool IsOpen(int16_t session);
// False when the file cannot be read or holds no valid line.
bool LoadPatternFile(int16_t session, const std::filesystem::path& patterns);

void ResetIgnoreList(int16_t session);
void IgnoreProblem(int16_t session, int rule, bool ignore);

// The sentence to check; problems are reported from its start again.
void SetText(int16_t session, const std::wstring& text);
// Replaces `length` characters at `start` with `text`; problems before the
// change stay reported, those from it on are found again.
void SubstituteText(int16_t session, size_t start, size_t length, const std::wstring& text);

// The next problem not ignored: 1 with its handle, information (rule in
// bits 24 to 31), offset and length; 0 when there is none.
int Run(int16_t session, int& handle, uint32_t& info, size_t& offset, size_t& length);
// Text of a reported problem, cut to `capacity` characters (less one).
std::wstring GetProblemReplacement(int16_t session, int handle, size_t capacity);
std::wstring GetProblemDescription(int16_t session, int handle, size_t capacity);

} // namespace GrammarEngine
