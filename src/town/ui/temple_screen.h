// The temple: a patient is chosen from its list, and then the payer in the party panel.

#pragma once

#include "town/ui/town_screen.h"

namespace velmora {

class TempleScreen : public TownScreen {
    Q_OBJECT

public:
    explicit TempleScreen(Stage& stage);

    /// With nobody to help, only says so.
    void Open();

private:
    /// Whether there is anybody to help.
    bool FillTempleList();
    void AskForPatient(const std::string& wayOut);
    void AskForPayer(int patient);
    void Treat(CharacterRecord& patient, CharacterRecord& payer);

    ListBox* lstTemple = AddBareList("lstTemple");
};

} // namespace velmora
