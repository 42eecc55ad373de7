/*
 * Leads the player through a character's creation, from the name to the Finished signal. The state
 * lives in creation_, to which the widgets pass answers and from which they are redrawn. The class
 * step shows the bonus frame and the class list together, and the other steps share one list. Open
 * has to come first, since it fills the creation_ that the handlers use.
 */
#include "town/ui/creation_screen.h"

#include <QEvent>

namespace velmora {

CreationScreen::CreationScreen(Stage& stage) : TownScreen(stage) {
    lstClass->SetHeightInRows(BonusFrame::HeightInRows);
    lstClass->installEventFilter(this);

    connect(lstMaking, &ListBox::Chosen, this, &CreationScreen::Answer);
    connect(lstClass, &ListBox::Chosen, this, &CreationScreen::Answer);
    connect(fraBounas, &BonusFrame::RaiseRequested, this, [this](Attribute attribute) {
        creation_->Raise(attribute);
        DrawPoints();
    });
    connect(fraBounas, &BonusFrame::LowerRequested, this, [this](Attribute attribute) {
        creation_->Lower(attribute);
        DrawPoints();
    });
    connect(fraBounas, &BonusFrame::Entered, this, [this] {
        // Enter does nothing until a class can be chosen.
        if (creation_->CanChooseClass()) {
            lstClass->Ask();
        }
    });
}

void CreationScreen::Open(const std::string& name) {
    // Replaces any earlier creation, so nothing of it carries over.
    creation_.emplace(game_, name);
    Present();
    ShowStep();
}

/// The class list may get the keyboard by a click or by Tab as well, and then too has a selection.
bool CreationScreen::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !lstClass->SelectedRow()) {
        lstClass->SelectRow(0);
    }
    // The event is only watched, and still reaches the list.
    return false;
}

void CreationScreen::Answer(int value) {
    creation_->Answer(value);
    // The end is checked first, because ShowStep would take it for one more question.
    if (creation_->Step() == CreationStep::Finished) {
        emit Finished();
    } else {
        ShowStep();
    }
}

void CreationScreen::ShowStep() {
    const bool spreading = creation_->Step() == CreationStep::Class;
    fraMaking->setVisible(!spreading);
    fraBounas->setVisible(spreading);
    fraClass->setVisible(spreading);
    if (spreading) {
        fraBounas->SetCaption(creation_->Question());
        DrawPoints();
        fraBounas->Ask();
    } else {
        FillMakingList();
    }
}

void CreationScreen::FillMakingList() {
    fraMaking->SetCaption(creation_->Question());
    lstMaking->SetRows(creation_->Choices());
    lstMaking->Ask();
}

void CreationScreen::DrawPoints() {
    fraBounas->Draw(creation_->NewStats(), creation_->BonusPoints());
    lstClass->SetRows(creation_->Choices());
    // Until a class can be chosen, neither Tab nor a click gives the list the keyboard. This is
    // set anew after every change of the points.
    lstClass->setFocusPolicy(creation_->CanChooseClass() ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace velmora
