// The plug-in's notifiers: registration order is the order of MgdPlugin::mNotifiers.
#pragma once

#include "sdk/Messages.h"

// Each value is a position both here and in kMgdNotifierTypes, so a new notifier must go at the
// same place in the enum and in the array.
enum MgdNotifierIndex {
    kMgdDocumentOpenedNotifier = 0,
    kMgdDocumentChangedNotifier,
    kMgdDocumentAboutToCloseNotifier,
    kMgdDocumentWritePreprocessNotifier,
    kMgdLayerListChangedNotifier,
    kMgdCurrentLayerNotifier,
    kMgdLayerDeletionNotifier,
    kMgdLayerSetNotifier,
    kMgdLayerOptionsNotifier,
    kMgdAllPluginsStartedNotifier
};

// The types are listed in enum order; for example, kMgdLayerSetNotifier is 7, and
// kMgdNotifierTypes[7] is the layer-set notifier's type.
inline constexpr const char* kMgdNotifierTypes[] = {
    sdk::kAIDocumentOpenedNotifier,       sdk::kAIDocumentChangedNotifier,
    sdk::kAIDocumentAboutToCloseNotifier, sdk::kAIDocumentWritePreprocessNotifier,
    sdk::kAILayerListChangedNotifier,     sdk::kAICurrentLayerNotifier,
    sdk::kAILayerDeletionNotifier,        sdk::kAILayerSetNotifier,
    sdk::kAILayerOptionsNotifier,         sdk::kAIAllPluginStartedNotifier};

// Every notifier is registered under this owner name.
inline constexpr const char* kMgdNotifierOwner = "MarigoldPlugin";
