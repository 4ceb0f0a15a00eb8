#pragma once

#include <QHash>
#include <QString>

class QSoundEffect;

// The compiled-in wave effects, each loaded once on first use. Starting one
// stops whichever is still playing, as a single sound channel would.
class SoundBank {
public:
    static SoundBank &instance();
    void play(const QString &name);

private:
    QSoundEffect *effect(const QString &name);

    QHash<QString, QSoundEffect *> effects;
    QSoundEffect *playing = nullptr;
};
