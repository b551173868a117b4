/*
 * Opens a URL string through Launch Services and answers its status, releasing the CFURL made on
 * the way.
 */
#include "MgdFileOperations.h"

#include "macos/LaunchServices.h"

int32_t OpenURL(CFStringRef url) {
    CFURLRef address = CFURLCreateWithString(kCFAllocatorDefault, url, nullptr);
    const OSStatus result = LSOpenCFURLRef(address, nullptr);
    if (address != nullptr) {
        CFRelease(address);
    }
    return result;
}
