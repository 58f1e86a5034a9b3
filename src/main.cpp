#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include "app/ProgramFolder.h"
#include "app/StartLockWait.h"
#include "dictionary/AppContext.h"
#include "dictionary/DataEnvironment.h"
#include "dictionary/Forms.h"
#include "mainwindow/MainState.h"
#include "editing/Update.h"
#include "mainwindow/frmSplash.h"
#include "keyboards/KeyboardPads.h"
#include "media/DIALOG_FORM.h"
#include "platform/AudioDevice.h"
#include "app/Termination.h"
#include "platform/GuardedApplication.h"
#include "platform/Processes.h"
#include "platform/TerminationWatcher.h"
#include "platform/Ui.h"
#include "translation/DESC_SELECTOR.h"
#include "translation/TranslationWindowPrompts.h"

int main(int argc, char** argv) {
    orv::GuardedApplication qapp(argc, argv);
    orv::nameApplication();

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Language tutor and translator for English, Yoruba, Igbo and Hausa."));
    cli.addHelpOption();
    cli.addVersionOption();
    const QCommandLineOption dataOpt(QStringLiteral("data"),
                                     QStringLiteral("The program folder with the dictionary, recordings and media."),
                                     QStringLiteral("DIR"));
    cli.addOption(dataOpt);
    cli.process(qapp);

    // Another copy's shut-down ends this one: during the start's messages
    // the start ends there, later the way the user's Exit does.
    orv::TerminationRequests ends;
    const orv::TerminationWatcher onTerm([&ends] { ends.requested(); });

    const QString folder = cli.isSet(dataOpt) ? QDir(cli.value(dataOpt)).absolutePath() : orv::defaultProgramFolder();
    orv::AppContext context(folder, orv::Settings::load(orv::Settings::defaultPath()));
    orv::SplashStart splash(context.data(), context.processes());
    orv::FolderCheck check;
    {
        // Another program that holds the dictionary keeps the start waiting
        // for it (five seconds at most): the splash shows meanwhile, and a
        // request to end ends the wait, and the start, at once.
        const orv::StartLockWait whileHeld(ends, [&splash] { splash.waitingForTheDictionary(); });
        check = orv::prepareProgramFolder(folder);
    }
    // A request that came while the folder was made ready (an upgrade's
    // progress window lets it in) is not kept waiting behind a message.
    const auto tell = [&ends](const QString& text, int style) {
        if (!ends.endedAtStart()) orv::startupMessage(text, style);
    };
    if (!check.ok) {
        tell(check.message, orv::mb::Critical);
        return ends.endedAtStart() ? 0 : 1;
    }
    if (!check.notice.isEmpty()) tell(check.notice, orv::mb::Information);
    if (ends.endedAtStart()) return 0;

    context.data().awaitPageCheck(check.pages);
    // A run without a screen has no one to listen: keep the null device there.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) context.setAudio(orv::makeSystemAudioDevice());
    // The windows each part provides to the others, installed once.
    orv::WindowServices& services = context.services();
    // The main window's public variables, made before anything asks for a
    // part of them: each layer below it is handed, or asks the run for, only
    // its part of this one object.
    orv::MainState& main = context.state<orv::MainState>();
    orv::installTranslationPrompts(services, main, main);
    orv::installEntryEditor(services);
    orv::keyboards::installKeyboardServices(services, main, main);
    orv::installFileSelectionWindow(main, context.programFolder());
    orv::installDescriptionSelector(main, context.data());
    ends.runBegun();
    orv::form<orv::frmSplash>().show();
    const int status = qapp.exec();
    return context.processes().startFailed() ? 1 : status;
}
