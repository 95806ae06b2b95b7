#pragma once
// The table dialogs' start-up wiring: the formats editor opened by the
// create-table and auto-format dialogs' "Edit".
void InstallTableDialogs();
