#pragma once
// The file a page publishes to, kept apart from every other page's: two
// pages of one name would overwrite each other when the site is published.
#include <set>
#include <string>

class KendrelDoc;
class Spread;

// `name` itself when no page but `except` publishes to it and `taken` does
// not hold it; else "<base><n>.<extension>" with the first such n from 0,
// every candidate made from `name`.
std::wstring UniquePageFileName(const KendrelDoc& document, const std::wstring& name, const Spread* except,
                                const std::set<std::wstring>& taken = {});
