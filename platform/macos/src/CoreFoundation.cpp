/*
 * Creates Core Foundation strings as OpaqueCFString objects that hold UTF-16 units, and URLs as
 * OpaqueCFURL objects that hold a retained string. Each Create call checks its input and returns
 * NULL on failure. A new object starts with one reference; CFRetain and CFRelease adjust the count
 * kept in the CFObject base. The last CFRelease deletes the object through its virtual destructor,
 * which for a URL also releases its string.
 */
#include "macos/CoreFoundation.h"

#include "CFObjects.h"
#include "utf/Conversion.h"

#include <cstring>
#include <string>

namespace {

bool isHexDigit(UniChar unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f') ||
           (unit >= 'A' && unit <= 'F');
}

// Printable ASCII without the characters a URL may never hold literally.
bool isURLCharacter(UniChar unit) {
    // Rejects the blank, every control character, DEL and everything outside ASCII.
    if (unit <= 0x20 || unit >= 0x7F) {
        return false;
    }
    // The listed characters may appear in a URL only in percent-encoded form.
    return std::strchr("\"<>\\^`{|}", static_cast<char>(unit)) == nullptr;
}

bool isWellFormedURL(const std::vector<UniChar>& units) {
    if (units.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!isURLCharacter(units[i])) {
            return false;
        }
        // A "%" needs two hex digits after it: in "a%2" (size 3) the "%" is at 1 and 1 + 2 >= 3,
        // so the text is refused, while "%41" passes. Escapes are checked but not decoded.
        if (units[i] == '%' &&
            (i + 2 >= units.size() || !isHexDigit(units[i + 1]) || !isHexDigit(units[i + 2]))) {
            return false;
        }
    }
    return true;
}

} // namespace

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding) {
    if (text == nullptr) {
        return nullptr;
    }
    const std::size_t byteCount = std::strlen(text);
    std::vector<UniChar> units;
    switch (encoding) {
    case kCFStringEncodingUTF8: {
        // A mended text would be another string than the caller gave: refused instead.
        bool wellFormed = false;
        const std::u16string decoded = utf::toUtf16(std::string_view(text, byteCount), &wellFormed);
        if (!wellFormed) {
            return nullptr;
        }
        units.assign(decoded.begin(), decoded.end());
        break;
    }
    case kCFStringEncodingASCII:
    case kCFStringEncodingISOLatin1:
        // Each byte becomes the unit with the same value, so 0xE9 is U+00E9 under ISO 8859-1;
        // under ASCII the same byte makes the whole call return NULL.
        for (std::size_t i = 0; i < byteCount; ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (encoding == kCFStringEncodingASCII && byte >= 0x80) {
                return nullptr;
            }
            units.push_back(byte);
        }
        break;
    default:
        return nullptr;
    }
    // The new object's one reference belongs to the caller.
    auto* string = new OpaqueCFString;
    string->units = std::move(units);
    return string;
}

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* units, CFIndex count) {
    if (count < 0 || (count > 0 && units == nullptr)) {
        return nullptr;
    }
    auto* string = new OpaqueCFString;
    // A count of 0 gives an empty string, even with NULL units.
    string->units.assign(units, units + count);
    return string;
}

CFIndex CFStringGetLength(CFStringRef string) {
    return string == nullptr ? 0 : static_cast<CFIndex>(string->units.size());
}

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar* buffer) {
    if (string == nullptr || buffer == nullptr || range.location < 0 || range.length <= 0) {
        return;
    }
    const auto size = static_cast<CFIndex>(string->units.size());
    // Stops at the string's end and leaves the rest of the buffer untouched: for size 4, location
    // 3 and length 3, only buffer[0] is written.
    for (CFIndex i = 0; i < range.length && range.location + i < size; ++i) {
        buffer[i] = string->units[static_cast<std::size_t>(range.location + i)];
    }
}

CFURLRef CFURLCreateWithString(CFAllocatorRef, CFStringRef string, CFURLRef base) {
    if (string == nullptr || base != nullptr || !isWellFormedURL(string->units)) {
        return nullptr;
    }
    auto* url = new OpaqueCFURL;
    // The URL takes its own reference to the string, which ~OpaqueCFURL gives back. The caller's
    // reference is unaffected.
    url->string = static_cast<CFStringRef>(CFRetain(string));
    return url;
}

CFTypeRef CFRetain(CFTypeRef object) {
    if (object != nullptr) {
        // The references are const pointers, but the count is changed in place in the shared
        // CFObject base.
        ++const_cast<macos::CFObject*>(static_cast<const macos::CFObject*>(object))->references;
    }
    return object;
}

void CFRelease(CFTypeRef object) {
    if (object == nullptr) {
        return;
    }
    auto* cf = const_cast<macos::CFObject*>(static_cast<const macos::CFObject*>(object));
    // Deleted through the virtual destructor, so a URL's last release also releases its string.
    if (--cf->references == 0) {
        delete cf;
    }
}
