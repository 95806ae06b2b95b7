#pragma once
// Finds the file of a language among proofing data files named
// <prefix><language><suffix> ("en_US.aff", "hyph_de_DE.dic", "th_fr_FR_v2.idx"):
// the exact language ("en-US" as "en_US"), then the language's main country
// ("de" as "de_DE"), the bare language, and then any country's form of it.

#include <filesystem>
#include <string>
#include <vector>

std::filesystem::path FindLanguageFile(const std::vector<std::filesystem::path>& folders,
                                       const std::wstring& language, const std::wstring& prefix,
                                       const std::wstring& suffix);
