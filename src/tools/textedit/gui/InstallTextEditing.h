#pragma once
// Start-up of in-place text editing in the program: the text tools by
// class name, and copied and pasted text through the system clipboard.
void InstallTextEditing();
