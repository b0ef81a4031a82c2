/*
 * Drops the note hook first, then forgets the samples path.
 */
#include "files/files_reset.h"

#include "files/file_notes.h"
#include "files/installed_samples.h"

void resetFiles() {
    setFileNoteHook(nullptr);
    resetInstalledSamples();
}
