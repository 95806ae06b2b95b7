#pragma once
// Gives documents the pass that tells their text layouts the compose target
// of a new document mode.
void InstallDocModeChange();
