// Copy, move and folder creation on the File Manager. Names are single path components; the
// File Manager refuses names that would reach outside the folder they are given with.
#include "MgdFileOperations.h"
#include "MgdMessages.h"
#include "MgdRefusal.h"

#include "kit/Suites.h"
#include "macos/Files.h"

#include "sdk/ErrorCodes.h"
#include <string>

namespace {
// Room for the name's UTF-16 units in MgdMkDir: a name of up to 256 units fits, and a longer one
// is refused before anything is copied.
constexpr CFIndex kNameBufferUnits = 256;
} // namespace

// A nonzero `copy` copies and zero moves. Both paths become FSRefs first, and the first conversion
// error is answered unchanged. An empty newName passes no name to the File Manager. The answer is
// otherwise the File Manager's status, or kMgdRefused after an alert.
int32_t MgdFileOperate(uint8_t copy, ai::FilePath* source, ai::FilePath* destination,
                       ai::FilePath* newName, uint32_t options) {
    FSRef sourceRef;
    ASErr error = source->GetAsFSRef(sourceRef);
    if (error != kNoErr) {
        return error;
    }
    FSRef destinationRef;
    error = destination->GetAsFSRef(destinationRef);
    if (error != kNoErr) {
        return error;
    }
    CFStringRef name = nullptr;
    if (!newName->IsEmpty()) {
        name = newName->GetAsCFString();
        // A non-empty name that yields no CFString is refused with an alert that names it, so the
        // object is never copied or moved under some other name.
        if (name == nullptr) {
            const std::string text = std::string(kMgdNoDestinationText) + newName->GetUTF8();
            sADMBasic->ErrorAlert(text.c_str());
            return kMgdRefused;
        }
    }
    FSRef target;
    const OSStatus result =
        copy != 0 ? FSCopyObjectSync(&sourceRef, &destinationRef, name, &target, options)
                  : FSMoveObjectSync(&sourceRef, &destinationRef, name, &target, options);
    // The name is released whether the copy or move succeeded or failed; the FSRef of the result
    // is not handed back.
    if (name != nullptr) {
        CFRelease(name);
    }
    return result;
}

int32_t MgdCopyFile(ai::FilePath* source, ai::FilePath* destination, ai::FilePath* newName,
                    uint32_t options) {
    return MgdFileOperate(1, source, destination, newName, options);
}

int32_t MgdMoveFile(ai::FilePath* source, ai::FilePath* destination, ai::FilePath* newName,
                    uint32_t options) {
    return MgdFileOperate(0, source, destination, newName, options);
}

// Creates the folder `name` inside `parent`. It answers the parent's conversion error, kMgdRefused
// after an alert for an empty or too long name, or the File Manager's OSErr.
int32_t MgdMkDir(ai::FilePath* parent, ai::FilePath* name) {
    FSRef parentRef;
    const ASErr error = parent->GetAsFSRef(parentRef);
    if (error != kNoErr) {
        return error;
    }
    CFStringRef text = name->GetAsCFString();
    const CFIndex length = CFStringGetLength(text);
    // An empty name is refused with an alert, releasing the string first when there is one.
    if (length == 0) {
        if (text != nullptr) {
            CFRelease(text);
        }
        sADMBasic->ErrorAlert(kMgdNameLengthErrorText);
        return kMgdRefused;
    }
    // The name is copied into a fixed buffer; a longer one is refused rather than cut.
    if (length > kNameBufferUnits) {
        CFRelease(text);
        const std::string message = std::string(kMgdFolderNameTooLongText) + name->GetUTF8();
        sADMBasic->ErrorAlert(message.c_str());
        return kMgdRefused;
    }
    UniChar units[kNameBufferUnits];
    // Exactly `length` units are copied and passed on: a 10-unit name fills units[0..9] and is
    // created with the count 10.
    CFStringGetCharacters(text, CFRangeMake(0, length), units);
    CFRelease(text);
    FSRef created;
    const OSErr result =
        FSCreateDirectoryUnicode(&parentRef, static_cast<UniCharCount>(length), units,
                                 kFSCatInfoNone, nullptr, &created, nullptr, nullptr);
    return static_cast<int32_t>(result);
}
