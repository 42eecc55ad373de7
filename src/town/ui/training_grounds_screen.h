// The menu of the training grounds, where the roster is looked after.

#pragma once

#include <string>

#include "town/ui/town_screen.h"

namespace velmora {

class TrainingGroundsScreen : public TownScreen {
    Q_OBJECT

public:
    explicit TrainingGroundsScreen(Stage& stage);

    void Open();

signals:
    /// With a name that nobody has yet.
    void CreationChosen(const std::string& name);
    /// The name typed for a new character is this one's.
    void InspectRequested(int rosterIndex);
    /// The roster could not be saved, and the player has given up trying.
    void SaveFailed();

private:
    void Create();
    void BringFromSibling();
    void OfferClasses();
    void AnswerClassList(int value);
    void CloseClassList();

    CharacterRecord* classChanger_ = nullptr;
    Frame* fraProvingGrounds = AddMenuFrame("fraProvingGrounds", "訓練場");
    Menu* lstProvingGrounds = fraProvingGrounds->Add<Menu>("lstProvingGrounds");
    Frame* fraClassChange = Place(new Frame("fraClassChange", this, "どの職業に就きますか？"),
                                  {.Left = 0.71, .Top = MenuPlacement.Top, .Width = 0.26});
    ListBox* lstClassChange = fraClassChange->Add<ListBox>("lstClassChange");
};

} // namespace velmora
