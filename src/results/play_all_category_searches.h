#pragma once

#include "dictionary/HandBack.h"
#include "results/AudioWindowBase.h"

class QPushButton;

namespace orv {

// "Find Next Data": steps through the entries of the main window's
// category_data, plays each one's recording in the chosen language or offers
// to record a missing one; its second "Find Next" hands HandBack::Next back
// (handedBack(); FindNext "YES") and closes.
class play_all_category_searches : public results::AudioWindowBase {
    Q_OBJECT
public:
    play_all_category_searches();
    explicit play_all_category_searches(const entryview::ResultContext& ctx);
    static const QString kCaption;

Q_SIGNALS:
    void handedBack(orv::HandBack back);

private:
    void Option5_Click() override;
    void Option6_Click() override;
    void Option7_Click() override;
    void Option8_Click() override;
    void Command3_Click();  // "Find Next": hand "YES" back and close

    void PlayRecord_Yoruba_Sound();
    void PlayRecord_Ibo_Sound();
    void PlayRecord_Hausa_Sound();
    void PlayRecord_MyLang_Sound();

    void categorySearch(Lang lang);
    void focusNeutral();

    QPushButton* Command3 = nullptr;  // "Find Next"
};

}  // namespace orv
