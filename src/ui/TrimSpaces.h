#pragma once
// A name typed into a dialog without the white space around it.
#include <string>

std::wstring TrimSpaces(std::wstring text);
