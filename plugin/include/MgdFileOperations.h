// What the plug-in needs of the file system and the system's URL handler: copy or move an
// object into a folder under an optional new name, make a folder, open an address. Every
// failure is a result code, never an exception: 0 success, -1 the plug-in's own refusal
// (shown in an error alert), else the path conversion's or the File Manager's code passed on
// (-48: an object of that name is already there and replacing was not asked for).
#pragma once

#include "kit/FilePath.h"
#include "macos/CoreFoundation.h"

#include <cstdint>

// Option bits of the copy and move: 0 never replaces, 1 replaces an object of the same name.
inline constexpr uint32_t kMgdNeverReplace = 0;
inline constexpr uint32_t kMgdReplaceExisting = 1;

// Copies (copy 1) or moves (copy 0) `source` into the folder `destination`, under `newName`
// or, when it is empty, under its own name. A move within one folder renames in place.
int32_t MgdFileOperate(uint8_t copy, ai::FilePath* source, ai::FilePath* destination,
                       ai::FilePath* newName, uint32_t options);
int32_t MgdCopyFile(ai::FilePath* source, ai::FilePath* destination, ai::FilePath* newName,
                    uint32_t options);
int32_t MgdMoveFile(ai::FilePath* source, ai::FilePath* destination, ai::FilePath* newName,
                    uint32_t options);

// Makes the folder `name` (a bare name) in `parent`; -48 when anything of that name exists.
int32_t MgdMkDir(ai::FilePath* parent, ai::FilePath* name);

// Opens the address in the user's browser; answers Launch Services' result.
int32_t OpenURL(CFStringRef url);
