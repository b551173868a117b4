/*
 * Builds the C tables of error codes and message texts by expanding SeparateSpellings.inc twice,
 * once with each macro emitting entries while the other emits nothing.
 */
#include "CSpellings.h"

#include "sdk/ErrorCodes.h"
#include "sdk/Messages.h"

#define ERROR_CODE(name) {#name, name},
#define MESSAGE_TEXT(name)
const NamedCode kCErrorCodes[] = {
#include "SeparateSpellings.inc"
};
#undef ERROR_CODE
#undef MESSAGE_TEXT
const size_t kCErrorCodeCount = sizeof kCErrorCodes / sizeof kCErrorCodes[0];

#define ERROR_CODE(name)
#define MESSAGE_TEXT(name) {#name, name},
const NamedText kCMessageTexts[] = {
#include "SeparateSpellings.inc"
};
#undef ERROR_CODE
#undef MESSAGE_TEXT
const size_t kCMessageTextCount = sizeof kCMessageTexts / sizeof kCMessageTexts[0];
