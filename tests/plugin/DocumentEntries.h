// A document's "Marigold_Key_" entries as the tests put them in and take them out, over the
// fixtures' writer of the stored sets (fixtures/StoredSetsWriter.h); its strict reader is
// fixtures/StoredSetsReader.h.
#pragma once

#include "fixtures/StoredSetsWriter.h"
#include "host/Documents.h"

#include <string>
#include <vector>

namespace fixtures {
class DocumentBuilder;
}

namespace marigold_test {

using fixtures::BigEndian;
using fixtures::Bytes;
using fixtures::LayerRecords;
using fixtures::LayersOf;
using fixtures::NameSlots;
using fixtures::SetRecords;
using fixtures::StoredEntries;
using fixtures::StoredLayer;
using fixtures::StoredSet;
using fixtures::StoreSets;

// Puts the entries into the document that the builder makes.
void AddEntries(fixtures::DocumentBuilder& builder, const StoredEntries& entries);
// The document's entries whose keys begin with "Marigold_Key_".
StoredEntries EntriesOf(const host::Document& document);
// Sets without layers under these names, eyes off and collapsed, the last one alone selected:
// the list a New dialog a name leaves behind, made without a gesture each.
std::vector<StoredSet> EmptySets(const std::vector<std::string>& names);

} // namespace marigold_test
