// Core Foundation strings and URLs: immutable, reference-counted objects. A Create call hands
// out one reference that the caller gives back with CFRelease; a Get call hands out none.
#pragma once

#include "macos/MacTypes.h"

typedef const struct OpaqueCFString* CFStringRef;
typedef const struct OpaqueCFURL* CFURLRef;
typedef const struct OpaqueCFAllocator* CFAllocatorRef;
typedef const void* CFTypeRef;
typedef long CFIndex;
typedef UInt32 CFStringEncoding;

struct CFRange {
    CFIndex location;
    CFIndex length;
};

inline CFRange CFRangeMake(CFIndex location, CFIndex length) {
    return CFRange{location, length};
}

// Only the default allocator exists; every Create call accepts it (NULL).
inline constexpr CFAllocatorRef kCFAllocatorDefault = nullptr;

enum : CFStringEncoding {
    kCFStringEncodingISOLatin1 = 0x0201,
    kCFStringEncodingASCII = 0x0600,
    kCFStringEncodingUTF8 = 0x08000100
};

// A string of the 0-terminated text in `encoding` (UTF-8, ASCII or ISO 8859-1); NULL when the
// text is NULL, not valid in that encoding, or the encoding is another one.
CFStringRef CFStringCreateWithCString(CFAllocatorRef allocator, const char* text,
                                      CFStringEncoding encoding);
// A string of `count` UTF-16 units copied from `units`; NULL for a negative count or NULL units
// with a positive count.
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar* units,
                                         CFIndex count);
// The length in UTF-16 units; 0 for NULL.
CFIndex CFStringGetLength(CFStringRef string);
// Copies the units of `range` into `buffer`. Units of the range that lie outside the string are
// not written (never past the string's end).
void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer);

// A URL of the string's text; NULL when the text is not a well-formed URL (empty, a blank or a
// character outside printable ASCII, a "%" not followed by two hex digits). Resolving against a
// base URL is not supported: a non-NULL base yields NULL.
CFURLRef CFURLCreateWithString(CFAllocatorRef allocator, CFStringRef string, CFURLRef base);

// Adds or gives back one reference; the object is freed with its last reference. NULL is
// ignored (the real system would crash on it).
CFTypeRef CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);
