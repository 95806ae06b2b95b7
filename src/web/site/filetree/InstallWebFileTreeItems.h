#pragma once
// Makes the site file walk report items that answer the file tree's
// questions (description, icon, rename, move, edit). Called at start-up.
void InstallWebFileTreeItems();
