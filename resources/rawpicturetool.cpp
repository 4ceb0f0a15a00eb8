// Run by the build: stores a PNG picture as raw pixels (rawpicture.h).
//   corvale_rawpicture IN.png OUT

#include "resources/rawpicture.h"

#include <QColorSpace>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: corvale_rawpicture IN.png OUT\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]), "PNG");
    // A colour profile would be lost on the way; none of ours has one.
    const QByteArray bytes =
        picture.colorSpace().isValid() ? QByteArray() : RawPictureBytes(picture);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() ||
        !out.flush()) {
        std::fprintf(stderr, "corvale_rawpicture: cannot store %s as %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
