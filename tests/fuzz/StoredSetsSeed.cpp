// Turns documents written by the host (with sets the plug-in stored) into seed inputs of the
// stored-sets fuzz target: stored_sets_seed DOCUMENT.ai OUTPUT [LAYERS [KEPT-INDEX]].
#include "StoredSetsInput.h"

#include "host/DocumentFiles.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: stored_sets_seed DOCUMENT.ai OUTPUT [LAYERS [KEPT-INDEX]]\n");
        return 2;
    }
    const auto document = host::readDocumentFile(argv[1]);
    stored_sets_input::Input input;
    input.layers = argc > 3 ? std::atoi(argv[3]) : static_cast<int32_t>(document->layers.size());
    input.keepSetIndex = argc > 4 ? std::atoi(argv[4]) : -1;
    input.dictionary = document->dictionary;
    const std::vector<uint8_t> bytes = stored_sets_input::Encode(input);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
