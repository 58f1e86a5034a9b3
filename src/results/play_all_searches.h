#pragma once

#include <QDialog>

#include "app/Forms.h"

namespace orv {

// The search result window: shows one found entry with all its translations
// and media, and tells the search loop whether to go on through
// MainState::FindNext ("YES" for the next hit, "END" to stop).
class play_all_searches : public QDialog, public FormRoutines {
    Q_OBJECT
public:
    play_all_searches();
    void Form_Load();
};

}  // namespace orv
