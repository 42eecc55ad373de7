// Answers what the rules ask of the screen with real windows, each built on first use.

#pragma once

#include <QWidget>

#include "core/rules/game.h"

namespace velmora {

class CharacterPicker;
class MessageBox;
class SelectionList;
class Stage;

class WindowPresenter : public QObject, public Presenter {
    Q_OBJECT

public:
    /// Neither the game nor the stage is looked at before the first request: they may still be under
    /// construction.
    WindowPresenter(Game* game, QWidget* mainWindow, const Stage* stage)
        : game_(game), mainWindow_(mainWindow), stage_(stage) {}

    void ShowMessageBox(const std::string& message, const std::string& caption) override;
    bool AskYesNo(const std::string& message, const std::string& caption) override;
    std::string AskText(const std::string& message, const std::string& caption) override;
    std::optional<int> SelectFromListKeepingBlanks(const std::vector<Choice>& choices,
                                                   const std::string& prompt) override;
    std::optional<int> SelectPartyMember(ItemPreview preview) override;
    std::optional<int> PickCharacter(PickerMode mode) override;
    void DrawPartyPanel() override { emit PartyChanged(); }
    void DrawHitPoints(int position, const std::string& text) override {
        emit HitPointsChanged(position, text);
    }
    void DrawMazeView() override { emit ViewChanged(); }

signals:
    void PartyChanged();
    void HitPointsChanged(int position, const std::string& text);
    void ViewChanged();
    /// From the character picker, which stays open underneath.
    void InspectRequested(int rosterIndex);

private:
    MessageBox& Box();
    SelectionList& List();

    Game* game_;
    QWidget* mainWindow_;
    const Stage* stage_;
    MessageBox* dlgInpBox = nullptr;
    SelectionList* frmSelectBox = nullptr;
    CharacterPicker* frmCharacterList = nullptr;
};

} // namespace velmora
