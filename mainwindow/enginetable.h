#pragma once

#include "rules/cards.h"

class TMainForm;

// The window's table as the rules of play read it.
class TTableReader {
public:
    explicit TTableReader(const TMainForm &form) : window(form) {}
    rules::Card FanTop(int fan) const;
    rules::Card FoundationTop(int foundation) const;
    int FanCount(int fan) const;

private:
    const TMainForm &window;
};

// The window's table as the rules of play move on it. The rules decide; each
// step they take comes back here to be done the window's way, with its
// repaints, sounds and pauses in the order the rules take the steps.
class TEngineTable : public TTableReader {
public:
    explicit TEngineTable(TMainForm &mainForm) : TTableReader(mainForm), form(mainForm) {}
    void MoveToTableau(int fromFan, int toFan);
    void MoveToFoundation(int fromFan, int foundation);
    void CardPlayed();
    void FoundationGained(int foundation);
    void Pause();

protected:
    TMainForm &form;
};
