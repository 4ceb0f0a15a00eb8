/*
 * Gives the player a hint on the H key. HintKeyPress snapshots the table into a solver query with
 * HintQuery and hands it to THintSearch, which answers later through HintAnswered. HintAnswered
 * writes the verdict into status panel 3 and frames the pile where the first winning step starts.
 * PlayerActs voids any pending search, outline and hint text, so a hint never outlives the
 * position it was asked about.
 */
#include "mainwindow/mainform.h"

#include "mainwindow/clientarea.h"
#include "mainwindow/hintoutline.h"
#include "mainwindow/hintsearch.h"
#include "mainwindow/hinttext.h"
#include "mainwindow/statuspanels.h"
#include "platform/guarded.h"
#include "settings/settingkeys.h"

#include <QShortcut>

namespace {
constexpr int HintPanel = 3;
} // namespace

void TMainForm::CreateHint() {
    HintSearch = new THintSearch(this);
    HintOutline = new THintOutline(Client);
    connect(HintSearch, &THintSearch::Answered, this, &TMainForm::HintAnswered);
    // No menu item and no button: the key alone, told of in the help.
    auto *key = new QShortcut(QKeySequence(Qt::Key_H), this);
    connect(key, &QShortcut::activated, this, &TMainForm::HintKeyPress);
}

solver::Query TMainForm::HintQuery() const {
    solver::Query query;
    for (int f = 0; f < FAN_COUNT; ++f) {
        std::vector<rules::Card> cards;
        for (const TCard *card : Fan(f)->CardPile->Cards)
            cards.push_back(static_cast<rules::Card>(card->CardNumber));
        query.position.SetFan(f, cards);
    }
    for (int j = 0; j < FOUNDATION_COUNT; ++j) {
        const TCard *top = Foundation(j)->CardPile->CardAt(PILE_TOP);
        // An empty foundation is sent as rules::NO_CARD, so the solver sees every foundation even
        // before its first card.
        query.position.SetFoundation(j, top ? static_cast<rules::Card>(top->CardNumber)
                                            : rules::NO_CARD);
    }
    query.shufflesLeft = shufflesLeft;
    query.drawsLeft = drawsLeft;
    query.generator = TheGenerator();
    // The Draw and Options dialogs reseed the generator: the shuffles after
    // that come out at random, so no certain win may count on them.
    query.reseeded = GeneratorSeedCount() != dealSeeds;
    query.autoMove = ReadSetting(Setting::AutoMove);
    query.nodeBudget = solver::HINT_NODE_BUDGET;
    return query;
}

void TMainForm::HintKeyPress() {
    solver::Query query;
    bool read = false;
    RunGuarded(this, [&] {
        query = HintQuery();
        read = true;
    });
    // read is set only when the guarded query building runs to its end; otherwise no search starts
    // and any earlier outline stays.
    if (!read)
        return;
    HintOutline->Clear();
    // Kept from the request, so the answer text written later matches the query it answers.
    hintLimited = query.reseeded;
    StatusBar->SetPanelText(HintPanel, HintSearchingText(hintLimited));
    HintSearch->Start(query);
}

void TMainForm::HintAnswered(const solver::Result &result) {
    StatusBar->SetPanelText(HintPanel, HintAnswerText(result, hintLimited));
    // Only a winnable verdict with at least one step outlines a pile; the text is written in every
    // case.
    if (result.verdict != solver::Verdict::Winnable || result.line.empty())
        return;
    const solver::Action &first = result.line.front();
    switch (first.kind) {
    case solver::Action::Kind::Shuffle:
        HintOutline->Outline(deck);
        break;
    case solver::Action::Kind::ClickFoundation:
        HintOutline->Outline(Foundation(first.pile));
        break;
    case solver::Action::Kind::ClickFan:
    // A draw takes place in a fan, so it outlines that fan, just as a click there does.
    case solver::Action::Kind::Draw:
        HintOutline->Outline(Fan(first.pile));
        break;
    }
}

void TMainForm::PlayerActs() {
    HintSearch->Cancel();
    HintOutline->Clear();
    StatusBar->SetPanelText(HintPanel, QString());
}
