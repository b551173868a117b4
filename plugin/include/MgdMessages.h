// Every text the plug-in shows a person as a message: alerts, prompts, questions, tool tips and
// the names of its dialogs. They are the system's own wording and are kept exactly, typos
// included ("Canot", "dupulicate", "anymore actions to this files history").
#pragma once

// Names of the dialogs, each also the tool tip of its confirming button.
inline constexpr const char* kMgdSetNewDialogName = "Create a new set";
inline constexpr const char* kMgdSetEditDialogName = "Edit set";
inline constexpr const char* kMgdSetRenameDialogName = "Rename set";
inline constexpr const char* kMgdPrintLayoutDialogName = "Print settings";
inline constexpr const char* kMgdAboutDialogName = "About Marigold";
inline constexpr const char* kMgdWebDialogName = "Web Access Confirmation";

// Texts inside the dialogs.
inline constexpr const char* kMgdVersionText = "Marigold Plugin Ver. 1.04";
inline constexpr const char* kMgdWebQuestionText = "Visit the Marigold website?";
inline constexpr const char* kMgdPrintLayoutToolTip = "Print with current settings";
inline constexpr const char* kMgdEyeToolTip = "Toggle Visibility";

// Names typed past the length the plug-in keeps.
inline constexpr const char* kMgdSetNameTooLongText =
    "The set name is too long and will not be used";
inline constexpr const char* kMgdPresetNameTooLongText =
    "The print preset name given is too long and will not be used";

// Limits of the set list and its history.
inline constexpr const char* kMgdSetLimitText = "Cannot create any more sets";
inline constexpr const char* kMgdLayerLimitText = "Canot create any more layers";
inline constexpr const char* kMgdDuplicateNameTooLongText =
    "Cannot create a dupulicate because set name is too long";
inline constexpr const char* kMgdNoUniqueSetNameText = "Failed to allocate a unique set name";
inline constexpr const char* kMgdNoHistoryRecordText =
    "Cannot save anymore actions to this files history";

// The set list found in a state no command leaves it in.
inline constexpr const char* kMgdBusyRefreshText = "Error: mEventBusy is true!";
inline constexpr const char* kMgdNotOneSelectedText = "Error: Not ONE selected in HierarchyList";
inline constexpr const char* kMgdNoneSelectedText = "Error: no selected in HierarchyList";
inline constexpr const char* kMgdNoSetText = "Error: no Set in HierarchyList";

// The sets stored in a document.
inline constexpr const char* kMgdNotClearedText = "Error: seemed not cleared";
inline constexpr const char* kMgdUnknownCommandText = "Error: unknown command menu id!";
inline constexpr const char* kMgdUnknownVersionText = "Error: unknown document version!";
inline constexpr const char* kMgdDamagedSetsText =
    "The sets stored in this document are damaged: only the sets that could be read are shown. "
    "The document keeps them as they are until you next change the sets, which stores the sets "
    "shown in their place.";

// Export. The texts that name a file or folder are followed by its name in parentheses; the
// ones that end in ':' by the code of the failure.
inline constexpr const char* kMgdChooserPrompt = "Please select a folder to save the set to";
inline constexpr const char* kMgdNoFolderText = "A folder was not selected";
inline constexpr const char* kMgdChooserErrorText = "Error: Other error at Directory Dialog";
inline constexpr const char* kMgdFormatText = "That file format is not supported for exporting";
inline constexpr const char* kMgdMasterExistsText =
    "Could not create master file because one by the same name already exists.";
inline constexpr const char* kMgdFolderExistsText =
    "Could not create set folder because one by the same name already exists.";
inline constexpr const char* kMgdFileExistsText =
    "Could not save file because one by the same name already exists.";
inline constexpr const char* kMgdMoveErrorText = "move file error:";
inline constexpr const char* kMgdMkDirErrorText = "mkdir error:";
inline constexpr const char* kMgdCopyErrorText = "copy file error:";
inline constexpr const char* kMgdNoUniqueLinkNameText = "Failed to allocate a unique link name";

// Print.
inline constexpr const char* kMgdPrintErrorText = "There was a printing error.";
inline constexpr const char* kMgdPrintParameterErrorText =
    "There was a printing error. (parameter error)";

// The file operations, each followed by the name it was given.
inline constexpr const char* kMgdNoDestinationText = "Error: Could not create destString for ";
inline constexpr const char* kMgdNameLengthErrorText = "Error: at CFStringGetLength()";
inline constexpr const char* kMgdFolderNameTooLongText = "Error: folder name too long: ";

// A maker's page whose address the bundle lacks: the setting's name stands between the two.
inline constexpr const char* kMgdMissingSettingText = "Error: the setting ";
inline constexpr const char* kMgdMissingSettingEnd = " is missing from the plug-in's resources";
