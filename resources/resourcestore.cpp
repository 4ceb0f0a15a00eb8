#include "resources/resourcestore.h"

#include <QFile>
#include <QHash>

namespace {

QString bitmapPath(const QString &name) {
    return QStringLiteral(":/bitmap/") + name.toUpper();
}

QHash<int, QString> readStringTable() {
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const int id = line.left(tab).toInt(&ok);
        if (ok)
            table.insert(id, QString::fromUtf8(line.mid(tab + 1)).trimmed());
    }
    return table;
}

} // namespace

QImage LoadBitmapResource(const QString &name) {
    return QImage(bitmapPath(name));
}

QString LoadResourceString(int id) {
    static const QHash<int, QString> table = readStringTable();
    return table.value(id);
}

QString WaveResourcePath(const QString &name) {
    return QStringLiteral(":/wave/") + name.toUpper();
}
