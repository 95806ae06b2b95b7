#pragma once
// How an upload runs; handed by the publish dialog to the upload unchanged.
struct CInetUploadOptions {
    bool unattended = false;
    // Send only files whose content changed since the last upload.
    bool incremental = true;
    // Remove from the server files the last upload sent that this one no
    // longer has (never files this program did not publish).
    bool deleteUnused = false;
    // Compare with the server's copy of the upload list, not the local one.
    bool checkRemote = true;
};
