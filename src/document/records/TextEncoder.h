#pragma once
// Small text routines of the document code.
#include <string>

// Enciphers the text with the key (block cipher XXTEA over the UTF-16 form,
// text and key padded with spaces to whole 4-character groups) and replaces
// it by the lower-case hexadecimal of the result. The export uses it for
// pages delivered through a decoding script: the key travels with the page,
// so this only keeps the source from being read at a glance; it is no
// protection. A key shorter than 16 bytes is filled with zero bytes.
void EncodeTextHex(std::wstring& text, const std::string& key);

// Order in which runs of digits count by their value and letters compare
// without regard to case ("file2" before "file10"); -1, 0 or 1.
int NaturalCompare(const wchar_t* a, const wchar_t* b);
