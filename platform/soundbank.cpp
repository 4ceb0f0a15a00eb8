/*
 * Holds one process-wide bank of effects from the wave resources. Each effect is created on its
 * first request and kept, and playing one stops any other still sounding.
 */
#include "platform/soundbank.h"

#include <QSoundEffect>
#include <QUrl>

SoundBank &SoundBank::instance() {
    static SoundBank bank;
    return bank;
}

QSoundEffect *SoundBank::effect(const QString &name) {
    auto found = effects.constFind(name);
    if (found != effects.constEnd())
        return *found;
    // A created effect stays in the hash for the bank's lifetime, so each name is set up at most
    // once.
    auto *created = new QSoundEffect;
    created->setSource(QUrl(QStringLiteral("qrc:/wave/%1").arg(name)));
    created->setLoopCount(1);
    effects.insert(name, created);
    return created;
}

void SoundBank::play(const QString &name) {
    QSoundEffect *next = effect(name);
    if (playing && playing != next)
        playing->stop();
    next->play();
    playing = next;
}
