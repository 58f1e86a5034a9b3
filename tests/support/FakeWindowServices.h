#pragma once

#include <functional>

#include "dictionary/WindowServices.h"

namespace orv::test {

// Stand-ins for the windows other parts of the program provide, each running
// the test's own step; installed into a run's services as the program
// installs the real ones.
class FakeQuizWindow final : public QuizWindow {
public:
    explicit FakeQuizWindow(std::function<void()> show = {}) : show_(std::move(show)) {}
    void showQuizForm() override {
        if (show_) show_();
    }

private:
    std::function<void()> show_;
};

class FakePadOpener final : public PadOpener {
public:
    explicit FakePadOpener(std::function<void(const QString&)> open = {}) : open_(std::move(open)) {}
    void openKeyboardPad(const QString& padClass) override {
        if (open_) open_(padClass);
    }

private:
    std::function<void(const QString&)> open_;
};

class FakeEntryEditor final : public EntryEditor {
public:
    std::function<void(EntryEditMode)> onOpen;
    std::function<void(const UpdateDataRequest&)> onUpdateData;

    void openEntryEditor(EntryEditMode mode) override {
        if (onOpen) onOpen(mode);
    }
    void showUpdateForUpdate(const UpdateDataRequest& request) override {
        if (onUpdateData) onUpdateData(request);
    }
};

}  // namespace orv::test
