#include "model/pilemarks.h"

#include "model/card.h"
#include "model/imagelist.h"
#include "resources/resourcestore.h"

TImageList *PileBitmaps = nullptr;

void LoadPileBitmaps() {
    if (PileBitmaps)
        return;
    const QSize size(TCard::CardWidth(), TCard::CardHeight());
    PileBitmaps = new TImageList(size);
    const char *format = TCard::GetCardSize() == FS_LARGE ? "FSCARD%d" : "sFSCARD%d";
    for (int i = 0; i <= 4; ++i) {
        const QString name = QString::asprintf(format, 156 + i);
        QImage image = LoadBitmapResource(name);
        // Only the first mark is cut to the card size; the others are kept as stored.
        if (i == 0)
            image = image.copy(0, 0, size.width(), size.height());
        PileBitmaps->AddMasked(image, QColor(255, 0, 255), name);
    }
}

void FreePileBitmaps() {
    delete PileBitmaps;
    PileBitmaps = nullptr;
}
