#pragma once
// Gives documents the text's field walk: when pages are inserted or removed,
// or the document's path changes, the fields that show page numbers and the
// document's name are laid out again.
void InstallPageFieldRelayout();
