#include "app/ui/picview.h"

#include <QBuffer>
#include <QImageReader>
#include <QVBoxLayout>
#include <filesystem>

#include "app/ui/app_icon.h"
#include "app/windows_messages.h"
#include "platform/atomic_file.h"
#include "platform/ui/qt_text.h"

namespace pk {

namespace {

// Pictures beyond this are refused before reading: a cover is far smaller.
constexpr uintmax_t kMaxPictureBytes = 64u * 1024 * 1024;

constexpr std::string_view kViewName = "Bild";

// The picture in the file, read by its path as given (names need not be UTF-8); null when
// the file is missing, no regular file, too large or no picture Qt can decode.
QImage readPicture(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {};
    auto size = std::filesystem::file_size(path, ec);
    std::string data;
    if (ec || size > kMaxPictureBytes || !readWholeFile(path, data, nullptr))
        return {};
    QByteArray bytes = QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

std::string fileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

Tpicview::Tpicview(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Tpicview"));
    setWindowIcon(plattenkisteIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new QLabel(this);
    view_->setObjectName(QStringLiteral("picture"));
    view_->setAccessibleName(qtText(kViewName));
    view_->setAlignment(Qt::AlignCenter);
    view_->setWordWrap(true);
    view_->setTextFormat(Qt::PlainText);
    view_->setMinimumSize(1, 1);  // the scaled pixmap must not hold the window at its size
    layout->addWidget(view_);
    resize(480, 480);
}

bool Tpicview::showPicture(const std::string& path) {
    setWindowTitle(qtText(fileNameOf(path)));
    QImage image = readPicture(path);
    picture_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    if (picture_.isNull())
        view_->setText(qtText(std::string(msg::kPictureUnreadable) + "\n" + path));
    fitPicture();
    show();
    raise();
    return !picture_.isNull();
}

void Tpicview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPicture();
}

void Tpicview::fitPicture() {
    if (picture_.isNull())
        return;
    view_->setPixmap(picture_.scaled(view_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace pk
