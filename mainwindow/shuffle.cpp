#include "mainwindow/mainform.h"

#include "platform/guarded.h"
#include "sound/sound.h"

void TMainForm::DeckClick() {
    if (shufflesLeft <= 0) {
        PlayErrorSound();
        return;
    }
    TCardPile &cards = *deck->CardPile;
    for (int f = 0; f < FAN_COUNT; ++f) {
        TCardPile &fan = *Fan(f)->CardPile;
        for (int n = fan.GetCardCount(); n > 0; --n) {
            TCard *card = fan.CardAt(PILE_TOP);
            fan.RemoveCard(card);
            card->Flip();
            cards.AddCard(card);
            Fan(f)->Repaint();
            if (cards.GetCardCount() < 3)
                deck->Repaint();
            PlayCardUpSound();
        }
    }
    deck->Repaint();
    cards.Shuffle();
    for (int f = 0; f < FAN_COUNT; ++f) {
        for (int i = 0; i < 3 && cards.GetCardCount() > 0; ++i) {
            TCard *card = cards.CardAt(PILE_TOP);
            cards.RemoveCard(card);
            card->Flip();
            Fan(f)->CardPile->AddCard(card);
            Fan(f)->Repaint();
            PlayCardDownSound();
        }
    }
    deck->Repaint();
    deck->setToolTip(QString::number(cards.GetCardCount()));
    --shufflesLeft;
    ShowShufflesLeft();
}
