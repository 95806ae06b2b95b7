#pragma once
// The order of the rows under one folder of the site file tree, and the
// name a new folder is offered under.
#include <functional>
#include <string>

class WebFileTreeItem;

// Natural order: runs of digits compare as numbers and before any other
// character, other characters one by one without regard to case, and a
// text that begins the other comes first. <0, 0 or >0.
int CompareNatural(const std::wstring& a, const std::wstring& b);
// The root folder first, then the images folder, the scripts folder, other
// folders, then files; the same rank by name (natural order), then by
// description. <0 when `a` comes first.
int CompareFileTreeItems(const WebFileTreeItem& a, const WebFileTreeItem& b);
// "new folder", else "new folder (1)" ... "new folder (999)": the first
// that `isFree` accepts (the last when none is).
std::wstring MakeNewFolderName(const std::function<bool(const std::wstring&)>& isFree);
