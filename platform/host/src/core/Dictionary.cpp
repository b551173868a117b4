// Document dictionaries and the AI Dictionary Suite over them.
#include "core/Application.h"
#include "host/Documents.h"
#include "sdk/AIDocumentSuites.h"

#include <cstring>

namespace host {

bool Dictionary::has(std::string_view key) const {
    return mEntries.find(key) != mEntries.end();
}

const Dictionary::Value* Dictionary::find(std::string_view key) const {
    const auto found = mEntries.find(key);
    return found != mEntries.end() ? &found->second : nullptr;
}

// insert_or_assign replaces an existing entry, even one of the other kind, so an integer can
// overwrite a byte block.
void Dictionary::set(std::string key, Value value) {
    mEntries.insert_or_assign(std::move(key), std::move(value));
}

// Erasing an absent key does nothing.
void Dictionary::erase(std::string_view key) {
    const auto found = mEntries.find(key);
    if (found != mEntries.end()) {
        mEntries.erase(found);
    }
}

namespace {

// The dictionary a reference stands for and the key's name; null when either is unknown (the
// misuse is recorded).
Dictionary* resolve(AIDictionaryRef ref, AIDictKey key, const char* operation, std::string* name) {
    // Three checks, in this order: the reference must still be held, its document must still be
    // open, and the key must be one keyOf gave out. The name is written only when all three pass.
    Host* host = Host::current();
    if (host == nullptr) {
        return nullptr;
    }
    auto& app = host->application();
    const auto held = app.dictionaryRefs.find(serialOf(ref));
    if (held == app.dictionaryRefs.end()) {
        refuse(operation, "unknown or released dictionary reference");
        return nullptr;
    }
    Document* document = host->documents().find(held->second);
    if (document == nullptr) {
        refuse(operation, "the dictionary's document is closed");
        return nullptr;
    }
    const auto keyName = app.dictKeyNames.find(serialOf(key));
    if (keyName == app.dictKeyNames.end()) {
        refuse(operation, "unknown dictionary key");
        return nullptr;
    }
    *name = keyName->second;
    return &document->dictionary;
}

// Interns key names: the same name always returns the same handle. A new name gets a fresh serial
// recorded in both directions, so resolve can turn the handle back into the name. A null name
// gives a null key.
AIDictKey keyOf(const char* name) {
    Host::Application* app = liveApplication();
    if (app == nullptr || name == nullptr) {
        return nullptr;
    }
    const auto found = app->dictKeys.find(std::string_view(name));
    if (found != app->dictKeys.end()) {
        return makeHandle<AIDictKey>(found->second);
    }
    const uintptr_t serial = app->newSerial();
    app->dictKeys.emplace(name, serial);
    app->dictKeyNames.emplace(serial, name);
    return makeHandle<AIDictKey>(serial);
}

ASBoolean isKnown(AIDictionaryRef ref, AIDictKey key) {
    std::string name;
    Dictionary* dictionary = resolve(ref, key, "AIDictionarySuite.IsKnown", &name);
    // An unresolvable reference or key answers 0, with the misuse already recorded by resolve.
    return dictionary != nullptr && dictionary->has(name) ? 1 : 0;
}

ASErr deleteEntry(AIDictionaryRef ref, AIDictKey key) {
    std::string name;
    Dictionary* dictionary = resolve(ref, key, "AIDictionarySuite.DeleteEntry", &name);
    if (dictionary == nullptr) {
        return kBadParameterErr;
    }
    dictionary->erase(name);
    return kNoErr;
}

// A missing entry gives kNotFoundErr; an entry of the other kind gives kBadParameterErr.
ASErr getIntegerEntry(AIDictionaryRef ref, AIDictKey key, int32_t* value) {
    std::string name;
    Dictionary* dictionary = resolve(ref, key, "AIDictionarySuite.GetIntegerEntry", &name);
    if (dictionary == nullptr || value == nullptr) {
        return kBadParameterErr;
    }
    const Dictionary::Value* entry = dictionary->find(name);
    if (entry == nullptr) {
        return kNotFoundErr;
    }
    // An entry of the other kind is an answer, not a misuse: the caller may be asking what a
    // stored entry is.
    if (!std::holds_alternative<int32_t>(*entry)) {
        return kBadParameterErr;
    }
    *value = std::get<int32_t>(*entry);
    return kNoErr;
}

ASErr setIntegerEntry(AIDictionaryRef ref, AIDictKey key, int32_t value) {
    if (ASErr code = kNoErr; armedToFail("AIDictionarySuite.SetIntegerEntry", &code)) {
        return code;
    }
    std::string name;
    Dictionary* dictionary = resolve(ref, key, "AIDictionarySuite.SetIntegerEntry", &name);
    if (dictionary == nullptr) {
        return kBadParameterErr;
    }
    dictionary->set(name, value);
    return kNoErr;
}

// *size is the buffer's capacity on entry and the entry's length on return, even when the entry
// does not fit. With a 10-byte entry and *size 4, *size becomes 10, nothing is copied and
// kBadParameterErr is returned. A null buffer with *size 0 therefore asks for the length.
ASErr getBinaryEntry(AIDictionaryRef ref, AIDictKey key, void* buffer, int32_t* size) {
    std::string name;
    Dictionary* dictionary = resolve(ref, key, "AIDictionarySuite.GetBinaryEntry", &name);
    if (dictionary == nullptr || size == nullptr || *size < 0 || (buffer == nullptr && *size > 0)) {
        return kBadParameterErr;
    }
    const Dictionary::Value* entry = dictionary->find(name);
    if (entry == nullptr) {
        return kNotFoundErr;
    }
    if (!std::holds_alternative<Dictionary::Bytes>(*entry)) {
        return kBadParameterErr;
    }
    const auto& bytes = std::get<Dictionary::Bytes>(*entry);
    const bool fits = bytes.size() <= static_cast<std::size_t>(*size);
    *size = static_cast<int32_t>(bytes.size());
    if (!fits) {
        return kBadParameterErr;
    }
    // An empty entry copies nothing, so a null buffer is accepted for it.
    if (!bytes.empty()) {
        std::memcpy(buffer, bytes.data(), bytes.size());
    }
    return kNoErr;
}

ASErr setBinaryEntry(AIDictionaryRef ref, AIDictKey key, const void* data, int32_t size) {
    // The armed failure comes before the reference is checked, so it fires even for a bad
    // reference.
    if (ASErr code = kNoErr; armedToFail("AIDictionarySuite.SetBinaryEntry", &code)) {
        return code;
    }
    std::string name;
    Dictionary* dictionary = resolve(ref, key, "AIDictionarySuite.SetBinaryEntry", &name);
    if (dictionary == nullptr || size < 0 || (data == nullptr && size > 0)) {
        return kBadParameterErr;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    // The bytes are copied into the dictionary; a size of 0 with null data stores an empty block.
    dictionary->set(name, Dictionary::Bytes(bytes, bytes + size));
    return kNoErr;
}

// Each reference from GetDictionary is released once; a second release is refused. Releasing a
// reference leaves the document's entries as they are.
ASErr release(AIDictionaryRef ref) {
    Host::Application* app = liveApplication();
    if (app == nullptr) {
        return kBadParameterErr;
    }
    if (app->dictionaryRefs.erase(serialOf(ref)) == 0) {
        return refuse("AIDictionarySuite.Release",
                      "unknown or already released dictionary reference");
    }
    return kNoErr;
}

// Positional initialisation: the functions must stay in the order of AIDictionarySuite's members.
const AIDictionarySuite kDictionary{keyOf,           isKnown,         deleteEntry,
                                    getIntegerEntry, setIntegerEntry, getBinaryEntry,
                                    setBinaryEntry,  release};

} // namespace

void registerDictionarySuite(Host& host) {
    host.registerSuite(sdk::kAIDictionarySuite, &kDictionary);
}

} // namespace host
