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

private:
    void Create();

    Frame* fraProvingGrounds = AddMenuFrame("fraProvingGrounds", "訓練場");
    Menu* lstProvingGrounds = fraProvingGrounds->Add<Menu>("lstProvingGrounds");
};

} // namespace velmora
