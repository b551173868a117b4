// What the kit asks of the host stand-in, watched without changing it. The basic suite handed to
// the kit forwards every call to the host's own and notes which suites are acquired and
// released, in order. The few operations whose calls a test counts reach the host through a
// copy of their suite whose entry notes the call, then makes it; every other entry is the
// host's. One lives at a time.
#pragma once

#include "sdk/ADMSuites.h"
#include "sdk/AIApplicationSuites.h"
#include "sdk/SPBasic.h"

#include <string>
#include <utility>
#include <vector>

namespace kittest {

class HostTraffic {
public:
    explicit HostTraffic(const SPBasicSuite* host);
    ~HostTraffic();
    HostTraffic(const HostTraffic&) = delete;
    HostTraffic& operator=(const HostTraffic&) = delete;

    // What the kit is given as the basic suite.
    const SPBasicSuite* basic() const { return &mBasic; }

    std::vector<std::string> acquired; // suite names, in order
    std::vector<std::string> released;
    // AI Unicode String Suite ConvertFromEncoding: the encodings asked for.
    std::vector<int32_t> conversionEncodings;
    // AI File Path Suite Exists: the paths asked about and whether links were followed.
    std::vector<std::pair<std::string, ASBoolean>> existsQueries;
    // ADM Dialog Suite DefaultDraw and DefaultNotify calls, and DefaultTrack's answers.
    int defaultDraws = 0;
    int defaultNotifies = 0;
    std::vector<ASBoolean> defaultTrackAnswers;

private:
    friend struct Watch;

    const SPBasicSuite* mHost;
    SPBasicSuite mBasic{};
    const AIUnicodeStringSuite* mHostUnicodeString = nullptr;
    const AIFilePathSuite* mHostFilePath = nullptr;
    const ADMDialogSuite* mHostDialog = nullptr;
    AIUnicodeStringSuite mUnicodeString{};
    AIFilePathSuite mFilePath{};
    ADMDialogSuite mDialog{};
};

} // namespace kittest
