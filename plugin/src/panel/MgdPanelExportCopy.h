// An export copy as it opens. The stored sets' reader has kept the sets the copy's command
// names; here the copy is made to hold just those: the layers no kept set holds are deleted,
// for the exports with linked files the files are copied beside it (MgdPanelLinkedFiles.cpp),
// its eyes follow what it now shows, and the kept sets are written into it.
#pragma once

#include "storage/MgdExportCommand.h"

#include "kit/ADMWrappers.h"
#include "sdk/Types.h"

// 0 or the first error; a linked file that could not be copied is answered after the sets
// were written. *rewritten is set when the kept sets were written.
ASErr MgdPrepareExportCopy(IADMItem item, const MgdExportFilter& filter, bool* rewritten);
