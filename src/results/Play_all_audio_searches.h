#pragma once

#include "results/AudioWindowBase.h"

namespace orv {

// "Find and Play Audio": steps through the entries whose English text matches
// the main window's search box and opens each one's recording in the chosen
// language in the sound recorder. Shown without waiting.
class Play_all_audio_searches : public results::AudioWindowBase {
    Q_OBJECT
public:
    Play_all_audio_searches();
    explicit Play_all_audio_searches(const entryview::ResultContext& ctx);
    static const QString kCaption;

private:
    void Option5_Click() override;
    void Option6_Click() override;
    void Option7_Click() override;
    void Option8_Click() override;
    void languageSearch(Lang lang);
};

}  // namespace orv
