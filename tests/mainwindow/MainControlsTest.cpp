/*
 * Checks that the main window's controls can be looked up by object name and class, with exactly
 * one hit for each. One helper does the counting, and the single test calls it once per control
 * class with that class's names. The window and its children come from SearchFixture; nothing is
 * clicked or changed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "mainwindow/SearchFixture.h"
#include "media/PictureBox.h"
#include "platform/AudioMci.h"
#include "support/Controls.h"

using namespace orv;
using namespace orv::test;

namespace {

// The main window's controls are reached by the names the system gives them,
// by other windows and by the tests alike: each name must lead to exactly
// one control of its kind.
class MainControlsTest : public SearchFixture {
protected:
    // findChildren searches the whole tree below the window and accepts T and its subclasses. A
    // count of 1 therefore rules out a missing name (0), a duplicate (2 or more) and a control of
    // an unrelated class, which also counts as 0.
    template <class T>
    void expectNamed(std::initializer_list<const char*> names) {
        // EXPECT lets the loop go on after a failure, so one run reports all the wrong names, each
        // printed with its count.
        for (const char* name : names) EXPECT_EQ(main->findChildren<T*>(QString::fromLatin1(name)).size(), 1) << name;
    }
};

TEST_F(MainControlsTest, EveryControlIsFoundByItsNameOnce) {
    expectNamed<QLineEdit>({"txtEnglish", "txtYoruba", "txtIbo", "txtHausa", "txtMylang", "txtLession_Category3",
                            "txtEnglish_desc", "txtCat_order", "TextBox1", "Text3", "Text1", "Text2"});
    expectNamed<QPushButton>({"Command4",  "Command9",        "Command10",      "Command11", "Command27", "Command30",
                              "Command14", "Command28",       "Command26",      "Command23", "Command24", "Command25",
                              "Command3",  "Command5",        "Command6",       "Command15", "Command1",  "Command2",
                              "Command29", "Command7",        "Command12",      "Command8",  "Command20", "Command21",
                              "Command22", "CommandButton14", "Command13",      "Command16", "Command17", "Command18",
                              "Command19", "Command31",       "CommandButton1", "MemoKey"});
    expectNamed<QToolButton>({"Option1", "Option2", "Option3", "Option13", "Option6", "Option7", "Option8", "Option15",
                              "Option5", "Option9", "Option10", "Option11", "Option12", "Option14"});
    // Option4 is the one radio button among Option1 to Option15; the other fourteen are tool
    // buttons, and neither class derives from the other.
    expectNamed<QRadioButton>({"Option4"});
    expectNamed<QListView>({"DataList1", "DataList2"});
    expectNamed<QComboBox>({"DataCombo1"});
    expectNamed<QLabel>({"Label9"});
    // An action is found only if its parent chain leads up to the main window; being shown in a
    // menu is not enough.
    expectNamed<QAction>({"ExitMenu",
                          "CopyMenu",
                          "Paste",
                          "Ibo_no_Audio_Menu",
                          "Yoruba_no_Audio_Menu",
                          "Hausa_no_Audio_Menu",
                          "English_no_Audio_Menu",
                          "Ibo_no_Dialogue_Audio_Menu",
                          "Yoruba_no_Dialogue_Audio_Menu",
                          "Hausa_no_Dialogue_Audio_Menu",
                          "English_no_Dialogue_Audio_Menu",
                          "Ibo_no_Multimedia_Data_Menu",
                          "Yoruba_no_Multimedia_Data_Menu",
                          "Hausa_no_Multimedia_Data_Menu",
                          "English_no_Multimedia_Data_Menu",
                          "MemoKey99",
                          "DALU_Searching",
                          "DALU_UPDATE",
                          "DALU_Add",
                          "DALU_Translation",
                          "QUIZ_MODE_TUT",
                          "DALU_Lifestyle",
                          "Velmorax_website2",
                          "Help",
                          "UserManual",
                          "HelpAboutmenu",
                          "Velmorax_website"});
    expectNamed<QMenu>({"FileMenu", "EditMenu", "AdminMenu", "Audio_Menu", "Dialogue_Menu", "MultiMedia_Menu",
                        "DALU_Video", "HelpMenu"});
    expectNamed<PictureBox>({"Picture1"});
    expectNamed<MciDevice>({"mmcAudio"});
    // makeAvailabilityBoxes yields only numbers 1 to 3 and 7 to 15, so boxes 4 to 6 must come from
    // elsewhere in the window.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(main->findChildren<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n)).size(), 1) << n;
}

}  // namespace
