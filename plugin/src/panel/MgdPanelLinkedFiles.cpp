// Linked files of an export copy: every placed or raster art whose file exists outside the
// copy's folder gets a copy of that file beside the copy, under a name free there, and is
// relinked to it. Arts linking one file share one copy. Hidden and locked layers are opened
// for the walk, and the art's attribute bits cleared while it is handled; both are put back
// whichever way the walk ends.
#include "MgdPanel.h"

#include "MgdFileOperations.h"
#include "MgdMessages.h"
#include "MgdNamedMessage.h"
#include "MgdPanelBusy.h"
#include "MgdPanelEntries.h"

#include "kit/Error.h"
#include "kit/Suites.h"
#include "sdk/AIDocumentSuites.h"
#include "sdk/ErrorCodes.h"

#include <string>

namespace {

constexpr int32_t kHiddenAttribute = 4;
constexpr int32_t kLockedAttribute = 2;
constexpr int kLastNumber = 999;

ai::UnicodeString Text(const std::string& utf8) {
    return ai::UnicodeString(utf8.c_str(), kAIPlatformCharacterEncoding);
}

// A layer shown and unlocked for the walk, hidden and locked again when it goes.
class OpenedLayer {
public:
    explicit OpenedLayer(AILayerHandle layer) : mLayer(layer) {}
    ~OpenedLayer() {
        if (mUnlocked) {
            sAILayer->SetLayerEditable(mLayer, 0);
        }
        if (mShown) {
            sAILayer->SetLayerVisible(mLayer, 0);
        }
    }
    OpenedLayer(const OpenedLayer&) = delete;
    OpenedLayer& operator=(const OpenedLayer&) = delete;

    ASErr Open() {
        ASBoolean visible = 1;
        ASErr error = sAILayer->GetLayerVisible(mLayer, &visible);
        if (error == kNoErr && visible == 0) {
            error = sAILayer->SetLayerVisible(mLayer, 1);
            mShown = error == kNoErr;
        }
        ASBoolean editable = 1;
        if (error == kNoErr) {
            error = sAILayer->GetLayerEditable(mLayer, &editable);
        }
        if (error == kNoErr && editable == 0) {
            error = sAILayer->SetLayerEditable(mLayer, 1);
            mUnlocked = error == kNoErr;
        }
        return error;
    }

private:
    AILayerHandle mLayer;
    bool mShown = false;
    bool mUnlocked = false;
};

// The art's hidden and locked bits cleared while it is handled, each set again when it goes
// if it was set.
class ClearedAttributes {
public:
    explicit ClearedAttributes(AIArtHandle art) : mArt(art) {}
    ~ClearedAttributes() {
        if ((mCleared & kLockedAttribute) != 0) {
            sAIArt->SetArtUserAttr(mArt, kLockedAttribute, kLockedAttribute);
        }
        if ((mCleared & kHiddenAttribute) != 0) {
            sAIArt->SetArtUserAttr(mArt, kHiddenAttribute, kHiddenAttribute);
        }
    }
    ClearedAttributes(const ClearedAttributes&) = delete;
    ClearedAttributes& operator=(const ClearedAttributes&) = delete;

    ASErr Clear() {
        int32_t attributes = 0;
        ASErr error =
            sAIArt->GetArtUserAttr(mArt, kHiddenAttribute | kLockedAttribute, &attributes);
        for (const int32_t bit : {kHiddenAttribute, kLockedAttribute}) {
            if (error == kNoErr && (attributes & bit) != 0) {
                error = sAIArt->SetArtUserAttr(mArt, bit, 0);
                if (error == kNoErr) {
                    mCleared |= bit;
                }
            }
        }
        return error;
    }

private:
    AIArtHandle mArt;
    int32_t mCleared = 0;
};

bool Exists(const ai::FilePath& path) {
    return !path.IsEmpty() && path.Exists(true);
}

ASErr LinkedFile(AIArtHandle art, int16_t type, ai::FilePath* file) {
    const char* path = nullptr;
    const ASErr error = type == kPlacedArt ? sAIPlaced->GetPlacedFilePath(art, &path)
                                           : sAIRaster->GetRasterFilePath(art, &path);
    if (error != kNoErr || path == nullptr) {
        file->MakeEmpty();
    } else {
        *file = ai::FilePath::FromUTF8(path);
    }
    return error;
}

ASErr Relink(AIArtHandle art, int16_t type, const ai::FilePath& file) {
    const std::string path = file.GetUTF8();
    return type == kPlacedArt ? sAIPlaced->SetPlacedFilePath(art, path.c_str())
                              : sAIRaster->SetRasterFilePath(art, path.c_str());
}

// Placed or raster art: copied and relinked when its file lies elsewhere.
ASErr HandleLinkedArt(MgdPanel& panel, AIArtHandle art, int16_t type, ai::FilePath* folder,
                      uint32_t options, std::vector<MgdLinkInfo>* records) {
    ai::FilePath source;
    LinkedFile(art, type, &source); // a link that cannot be read is left as no link
    if (!Exists(source)) {
        return kNoErr;
    }
    ai::FilePath copy;
    const ai::UnicodeString sourceText = source.GetFullPath();
    bool reused = false;
    for (const MgdLinkInfo& record : *records) {
        if (record.art != art && record.source.GetFullPath().compare(sourceText) == 0) {
            copy = record.copy;
            reused = true;
            break;
        }
    }
    if (!reused) {
        if (source.GetDirectory().compare(folder->GetDirectory()) == 0) {
            return kNoErr; // already beside the document
        }
        const ASErr error = MgdPanel::GetUniqueFileName(folder, &source, &copy);
        if (error != kNoErr) {
            MgdShowUserMessage(panel, kMgdNoUniqueLinkNameText);
            return error;
        }
    }
    ai::FilePath name(copy.GetFileName());
    ASErr error = MgdCopyFile(&source, folder, &name, options);
    if (error != kNoErr) {
        // A name free in the folder can still be one the file system refuses (too long).
        MgdShowNamedMessage(panel, MgdCodeText(kMgdCopyErrorText, error), name.GetFullPath());
        return error;
    }
    error = Relink(art, type, copy);
    if (error == kNoErr && !reused) {
        records->push_back(MgdLinkInfo{art, source, copy});
    }
    return error;
}

} // namespace

ASErr MgdPanel::CopyLinkUpdateLayer(IADMItem item) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    const char* documentPath = nullptr;
    ASErr error = sAIDocument->GetDocumentFilePath(&documentPath);
    if (error != kNoErr) {
        return error;
    }
    ai::FilePath folder(ai::FilePath::FromUTF8(documentPath).GetDirectory());
    std::vector<MgdLinkInfo> records;
    const MgdPanelBusy busy(*panel);

    AILayerHandle layer = nullptr;
    error = sAILayer->GetFirstLayer(&layer);
    while (error == kNoErr && layer != nullptr) {
        ASBoolean hasArt = 0;
        error = sAILayer->HasArt(layer, &hasArt);
        if (error == kNoErr && hasArt != 0) {
            OpenedLayer opened(layer);
            error = opened.Open();
            AIArtHandle art = nullptr;
            if (error == kNoErr) {
                error = sAIArt->GetFirstArtOfLayer(layer, &art);
            }
            if (error == kNoErr && art != nullptr) {
                error = SearchArtRecursive(item, art, &folder, kMgdReplaceExisting, &records);
            }
        }
        if (error == kNoErr) {
            error = sAILayer->GetNextLayer(layer, &layer);
        }
    }
    return error;
}

ASErr MgdPanel::SearchArtRecursive(IADMItem item, AIArtHandle art, ai::FilePath* folder,
                                   uint32_t options, std::vector<MgdLinkInfo>* records) {
    MgdPanel* panel = GetThisPointer(item.GetRef());
    try {
        while (art != nullptr) {
            ClearedAttributes cleared(art);
            ASErr error = cleared.Clear();
            int16_t type = 0;
            if (error == kNoErr) {
                error = sAIArt->GetArtType(art, &type);
            }
            if (error == kNoErr && (type == kPlacedArt || type == kRasterArt)) {
                error = HandleLinkedArt(*panel, art, type, folder, options, records);
            }
            if (error == kNoErr && type == kGroupArt) {
                AIArtHandle child = nullptr;
                error = sAIArt->GetArtFirstChild(art, &child);
                if (error == kNoErr && child != nullptr) {
                    error = SearchArtRecursive(item, child, folder, options, records);
                }
            }
            if (error == kNoErr) {
                error = sAIArt->GetArtSibling(art, &art);
            }
            if (error != kNoErr) {
                return error;
            }
        }
    } catch (const ai::Error& error) {
        // The host failed to say whether a linked file exists.
        return error.code();
    }
    return kNoErr;
}

ASErr MgdPanel::GetUniqueFileName(ai::FilePath* folder, ai::FilePath* source,
                                  ai::FilePath* candidate) {
    ai::UnicodeString base = folder->GetDirectory();
    base.append(source->GetFileNameNoExt());
    const ai::UnicodeString extension = source->GetFileExtension();
    // A file without an extension keeps having none.
    const ai::UnicodeString dotExtension =
        extension.empty() ? ai::UnicodeString() : Text("." + extension.as_UTF8());
    try {
        for (int number = 1; number <= kLastNumber; ++number) {
            ai::UnicodeString name = base;
            if (number > 1) {
                name.append(Text("_" + std::to_string(number)));
            }
            name.append(dotExtension);
            candidate->Set(name);
            if (!candidate->Exists(true)) {
                return kNoErr;
            }
        }
    } catch (const ai::Error& error) {
        return error.code();
    }
    return kMgdRefused;
}
