#include "platform/ui/clipboard_files.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>

namespace pk {

namespace {

// The path as the file system's name decoding reads it.
QString fileName(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace

QMimeData* fileListMimeData(const std::vector<std::string>& paths) {
    QByteArray uriList;
    QByteArray copied("copy");
    QByteArray plain;
    for (size_t i = 0; i < paths.size(); ++i) {
        QString name = fileName(paths[i]);
        QByteArray url = QUrl::fromLocalFile(name).toEncoded();
        uriList += url + "\r\n";  // each line ends with CR LF in a URI list
        copied += "\n" + url;
        if (i > 0)
            plain += '\n';
        plain += name.toUtf8();
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/uri-list"), uriList);
    data->setData(QStringLiteral("x-special/gnome-copied-files"), copied);
    data->setData(QStringLiteral("text/plain"), plain);
    return data;
}

void copyFilesToClipboard(const std::vector<std::string>& paths) {
    QGuiApplication::clipboard()->setMimeData(fileListMimeData(paths));
}

}  // namespace pk
